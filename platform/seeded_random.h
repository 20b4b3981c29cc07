#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "platform/random.h"

namespace chipstack {

// Random numbers from std::mt19937_64. The integer and fraction mappings are our own (not the standard
// distributions), so a seed gives the same sequence with every standard library.
class SeededRandom : public Random {
public:
    // Seeded from std::random_device when no seed is given; seed() tells which one was used.
    explicit SeededRandom(std::optional<std::uint64_t> seed = std::nullopt);

    int range(int lo, int hi) override;
    double fraction() override;

    std::uint64_t seed() const { return seed_; }

private:
    std::uint64_t seed_;
    std::mt19937_64 engine_;
};

}  // namespace chipstack
