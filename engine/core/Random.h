// Random: the world's random source. Seeded from the command line (--seed) or the clock;
// the same seed and the same inputs give the same game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }

    // Integer in the half-open range [min, max); min when the range is empty.
    int range(int min, int max) {
        if (max <= min) return min;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        // Rejection keeps every value equally likely.
        const uint64_t limit = (UINT64_MAX / span) * span;
        uint64_t v;
        do v = gen_();
        while (v >= limit);
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(v % span));
    }
    // Float in the closed range [min, max].
    float range(float min, float max) {
        if (max <= min) return min;
        const double unit = static_cast<double>(gen_() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
        return static_cast<float>(static_cast<double>(min) + unit * (static_cast<double>(max) - min));
    }
    float value() { return range(0.f, 1.f); }
    uint64_t raw() { return gen_(); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
