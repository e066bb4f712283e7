// The dress-up's tables: the four outfit families, where their thumbnails
// stand, the first page each family pops in, and the page-turn rows.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/app/Globals.h"
#include "game/widgets/Layout.h"

namespace dressup {

struct FamilyInfo {
    layout::NumberPattern slotPattern;
    layout::NumberPattern thumbnailPattern;
    int32_t* global;
    const char* particleFile;
    engine::Vec2 particlePosition;
    int itemsOnFirstPage;
    float firstPageUnlock;  // when touchmanage runs after the first page pops in
};

// Index by family 1..4 (hair, earrings, dress, shoes); 0 unused.
inline const FamilyInfo kFamilies[5] = {
    {},
    {"hair_%d", "h_thumb_000_hair%d.png", &which_hair, "shoes_particle.plist", {604, 657}, 4, 2.0f},
    {"earering_%d", "E_ring_thumb_000_%d.png", &which_eyering, "Cavity.plist", {567, 601}, 5, 2.2f},
    {"dress_%d", "thumb_000_dress_%d.png", &which_dress, "Back_Level_Button.plist", {596, 420}, 2, 1.5f},
    {"shoue_%d", "s_thumb_000_shoue_%d.png", &which_shoes, "toolsParticle_3.plist", {566, 123}, 5, 2.2f},
};

constexpr engine::Vec2 kIconPositions[5] = {{}, {935, 540}, {935, 430}, {935, 320}, {935, 210}};

// The order the thumbnails are built and tested in: hair, earrings, shoes, dress.
constexpr int kThumbnailOrder[4] = {1, 2, 4, 3};

/// Where item `item` (1..10) of `family` stands on its page.
inline engine::Vec2 thumbnailSpot(int family, int item) {
    const int k = item - 1;
    switch (family) {
        case 1:
            return {948, 550.0f - 120.0f * static_cast<float>(k % 4)};
        case 2:
        case 4:
            return {948, 565.0f - 100.0f * static_cast<float>(k % 5)};
        default:
            return {948, item % 2 == 1 ? 465.0f : 230.0f};
    }
}

/// An arrow after a page turn: hidden, visible at once, or shown after a delay.
struct ArrowState {
    enum Kind { Hidden, Visible, ShownAfter } kind;
    float delay;
};
constexpr ArrowState kHidden{ArrowState::Hidden, 0};
constexpr ArrowState kVisible{ArrowState::Visible, 0};
constexpr ArrowState shownAfter(float seconds) { return {ArrowState::ShownAfter, seconds}; }

struct PageTurn {
    int direction;  // +1 down arrow, -1 up arrow
    int family;
    int page;  // the new page
    ArrowState down;
    ArrowState up;
    int firstItem;
    int itemCount;  // items firstItem.., popping 0.2 s apart
    float unlock;   // when touchmanage runs
};

constexpr PageTurn kPageTurns[] = {
    {+1, 1, 1, kVisible, shownAfter(1.0f), 5, 4, 1.0f}, {+1, 1, 2, kHidden, kVisible, 9, 2, 0.5f},
    {+1, 2, 1, kHidden, shownAfter(1.2f), 6, 5, 1.2f},  {+1, 4, 1, kHidden, shownAfter(1.2f), 6, 5, 1.2f},
    {+1, 3, 1, kVisible, shownAfter(0.5f), 3, 2, 0.5f}, {+1, 3, 2, kVisible, kVisible, 5, 2, 0.5f},
    {+1, 3, 3, kVisible, kVisible, 7, 2, 0.5f},         {+1, 3, 4, kHidden, kVisible, 9, 2, 0.5f},
    {-1, 1, 1, shownAfter(1.0f), kVisible, 5, 4, 1.0f}, {-1, 1, 0, kVisible, kHidden, 1, 4, 1.0f},
    {-1, 2, 0, shownAfter(1.2f), kHidden, 1, 5, 1.2f},  {-1, 4, 0, shownAfter(1.2f), kHidden, 1, 5, 1.2f},
    {-1, 3, 3, shownAfter(0.5f), kVisible, 7, 2, 0.5f}, {-1, 3, 2, kVisible, kVisible, 5, 2, 0.5f},
    {-1, 3, 1, kVisible, kVisible, 3, 2, 0.5f},         {-1, 3, 0, kVisible, kHidden, 1, 2, 0.5f},
};

// A choice's change animation lasts this long; so does the lock after it.
constexpr float kChangeSeconds = 0.84f;

}  // namespace dressup
