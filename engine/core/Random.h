// The game's one source of randomness. Every random choice in the game comes
// from a single seedable engine held by the Director, so a seed replays the same
// game, and a failing test or bot run can be repeated from the seed it prints.
//
// The engine is PCG32 (the XSH-RR output of a 64-bit linear congruential state,
// as published by M. E. O'Neill), written out here rather than taken from the
// standard library: the standard engines are fixed, but the distributions that
// map their bits to ranges differ between library implementations. Ranges are
// mapped by our own rejection sampling, so a seed gives the same draws with any
// compiler and any standard library.
#pragma once

#include <cstdint>

namespace engine {

class RandomEngine {
public:
    /// The seed a fresh engine (and a reset director) starts from.
    static constexpr uint32_t kDefaultSeed = 1;

    RandomEngine() { seed(kDefaultSeed); }
    explicit RandomEngine(uint32_t seedValue) { seed(seedValue); }

    /// Restarts the sequence from `seedValue`; replaces all earlier state.
    void seed(uint32_t seedValue);
    /// Restarts the sequence from a full 64-bit start state and stream number,
    /// the two numbers of the published algorithm (different streams give
    /// unrelated sequences).
    void seed(uint64_t initialState, uint64_t stream);

    /// The next 32 raw bits.
    [[nodiscard]] uint32_t next();
    /// A uniform integer in [lo, hi], both ends included. Any pair of ints works,
    /// INT_MIN..INT_MAX included. lo > hi answers lo with a log line (and draws nothing).
    [[nodiscard]] int uniformInt(int lo, int hi);
    /// A uniform float in [lo, hi). lo == hi answers lo; lo > hi or a bound that
    /// is not finite answers lo (0 for NaN) with a log line.
    [[nodiscard]] float uniformReal(float lo, float hi);

private:
    /// A uniform value in [0, bound) for bound >= 1, without modulo bias.
    [[nodiscard]] uint32_t below(uint32_t bound);

    uint64_t m_state = 0;
    uint64_t m_increment = 1;
};

}  // namespace engine

// The game's randomness, drawn from the engine the Director holds.
namespace engine::random {

/// Restarts the Director's engine from `seedValue`. Hosts seed it at start-up;
/// a reset director starts from RandomEngine::kDefaultSeed.
void seed(uint32_t seedValue);
/// A uniform integer in [lo, hi], both ends included; lo > hi answers lo with a log line.
[[nodiscard]] int uniformInt(int lo, int hi);
/// A uniform float in [lo, hi); see RandomEngine::uniformReal.
[[nodiscard]] float uniformReal(float lo, float hi);
/// 32 random bits, standing in for the platform's arc4random().
[[nodiscard]] uint32_t arc4random();

}  // namespace engine::random
