#pragma once

namespace chipstack {

class Random {
public:
    virtual ~Random() = default;
    // An integer in [lo, hi); returns lo when hi <= lo.
    virtual int range(int lo, int hi) = 0;
    // A fraction in [0, 1), never 1.
    virtual double fraction() = 0;
};

}  // namespace chipstack
