// The key board's tables: where the slots and keys stand, the hint's path and
// the timings of a placement, a miss and the ending.
#pragma once

#include "engine/core/Math.h"

namespace keyboard {

using Vec2 = engine::Vec2;

/// Slot k takes only key k (1..8; 0 unused).
inline constexpr Vec2 kSlotPoints[9] = {{},
                                        {96.450546f, 439.200348f},
                                        {223.54921f, 441.600342f},
                                        {350.647858f, 445.200348f},
                                        {462.422546f, 439.200348f},
                                        {579.605652f, 436.800323f},
                                        {696.788879f, 438.000336f},
                                        {813.070557f, 440.40033f},
                                        {923.943848f, 436.800323f}};
inline constexpr Vec2 kKeyPoints[9] = {{},
                                       {811.2677f, 132.000214f},
                                       {220.844971f, 132.000214f},
                                       {100.957619f, 130.800186f},
                                       {699.493042f, 133.200241f},
                                       {930.253723f, 130.800186f},
                                       {350.647858f, 133.200241f},
                                       {576.901489f, 134.400192f},
                                       {462.422546f, 127.200233f}};

inline constexpr Vec2 kButtonsParked{2000, 2000};

/// The hint hand goes from key 3 to slot 3; the first hint is turned, the
/// ones after a miss are not.
inline constexpr Vec2 kHintFrom{90, 190};
inline constexpr Vec2 kHintTo{350, 500};
inline constexpr int kFirstHintRotation = -70;
/// The key whose being free brings the hint back after a miss.
inline constexpr int kHintKey = 3;

inline constexpr float kPlaceJumpSeconds = 1;
inline constexpr float kPlaceJumpHeight = 50;
inline constexpr float kPlaceLock = 1;
inline constexpr float kMissFlightSeconds = 0.5f;
inline constexpr float kMissLock = 0.6f;
inline constexpr float kFinalBurstDelay = 2;
inline constexpr float kBackToReception = 4;

}  // namespace keyboard
