#pragma once

#include <cstdint>
#include <random>

// The program's one source of random draws. The windows hold one instance; tests hand in their
// own to fix every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer from 0 to n - 1 (n >= 1).
    virtual int Random(int n) = 0;
};

// Mersenne twister, seeded once (at start-up from the millisecond tick count).
class TwisterRandom final : public RandomSource {
public:
    explicit TwisterRandom(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};
