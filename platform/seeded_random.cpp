#include "platform/seeded_random.h"

namespace chipstack {
namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

SeededRandom::SeededRandom(std::optional<std::uint64_t> seed)
    : seed_(seed ? *seed : freshSeed()), engine_(seed_) {}

int SeededRandom::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Reject the low 2^64 mod span draws so every residue is equally likely. That bound is below span, so
    // its division is needed only for the rare draw below span.
    std::uint64_t x = engine_();
    if (x < span) {
        const std::uint64_t threshold = (0 - span) % span;
        while (x < threshold) x = engine_();
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % span));
}

double SeededRandom::fraction() {
    // 53 bits fill a double's mantissa exactly, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace chipstack
