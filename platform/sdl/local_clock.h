#pragma once

#include "platform/clock.h"

namespace chipstack {

// The device's wall clock in its local time zone.
class LocalClock : public Clock {
public:
    LocalDateTime now() const override;
};

}  // namespace chipstack
