#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The multiplier of the published PCG32 generator.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// The stream used when only a 32-bit seed is given (the published default stream).
constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;
}  // namespace

void RandomEngine::seed(uint32_t seedValue) { seed(static_cast<uint64_t>(seedValue), kDefaultStream); }

void RandomEngine::seed(uint64_t initialState, uint64_t stream) {
    // The published seeding: pick an odd increment from the stream number, step
    // once from zero, mix in the start state, and step again.
    m_state = 0;
    m_increment = (stream << 1u) | 1u;
    (void)next();
    m_state += initialState;
    (void)next();
}

uint32_t RandomEngine::next() {
    const uint64_t old = m_state;
    m_state = old * kMultiplier + m_increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t RandomEngine::below(uint32_t bound) {
    // Raw values below `threshold` (which is 2^32 mod bound) are drawn again, so
    // every remainder is reached by the same number of raw values.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t raw = next();
        if (raw >= threshold) {
            return raw % bound;
        }
    }
}

int RandomEngine::uniformInt(int lo, int hi) {
    if (lo > hi) {
        log("random: uniformInt(%d, %d) has an empty range; answering %d", lo, hi, lo);
        return lo;
    }
    // The width as unsigned arithmetic: hi - lo fits in 32 bits for every pair.
    const uint32_t span = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo);
    const uint32_t offset = span == UINT32_MAX ? next() : below(span + 1u);
    // Unsigned wrap-around back into the signed range (well defined since C++20).
    return static_cast<int>(static_cast<uint32_t>(lo) + offset);
}

float RandomEngine::uniformReal(float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) {
        const float answer = std::isnan(lo) ? 0.0f : lo;
        log("random: uniformReal(%g, %g) has no usable range; answering %g", static_cast<double>(lo),
            static_cast<double>(hi), static_cast<double>(answer));
        return answer;
    }
    if (lo == hi) {
        return lo;
    }
    // 24 raw bits fill a float's mantissa: a uniform fraction in [0, 1). The
    // width is taken in double so that -FLT_MAX..FLT_MAX does not overflow.
    const double fraction = static_cast<double>(next() >> 8u) / 16777216.0;
    const double width = static_cast<double>(hi) - static_cast<double>(lo);
    const auto value = static_cast<float>(static_cast<double>(lo) + width * fraction);
    // Rounding to float may land on hi itself, which the range excludes.
    return value < hi ? value : std::nextafter(hi, lo);
}

}  // namespace engine

namespace engine::random {

void seed(uint32_t seedValue) { Director::getInstance()->getRandomEngine()->seed(seedValue); }

int uniformInt(int lo, int hi) { return Director::getInstance()->getRandomEngine()->uniformInt(lo, hi); }

float uniformReal(float lo, float hi) { return Director::getInstance()->getRandomEngine()->uniformReal(lo, hi); }

uint32_t arc4random() { return Director::getInstance()->getRandomEngine()->next(); }

}  // namespace engine::random
