#include "bots/DressupBot.h"

#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/Layout.h"

namespace bots {
namespace {

struct FamilyPictures {
    layout::NumberPattern slot;
    layout::NumberPattern thumbnail;
};

// By the scene's family numbers; index 0 is unused.
const FamilyPictures kFamilies[] = {
    {{}, {}},
    {"hair_%d", "h_thumb_000_hair%d.png"},
    {"earering_%d", "E_ring_thumb_000_%d.png"},
    {"dress_%d", "thumb_000_dress_%d.png"},
    {"shoue_%d", "s_thumb_000_shoue_%d.png"},
};

// The panel has at most three pages: down to the last and back up to the first
// takes fewer turns than this.
constexpr int kMostPageTurns = 12;

}  // namespace

GirlDressupView* DressupBot::scene() const { return shown<GirlDressupView>(); }

int DressupBot::worn(int family) const {
    GirlDressupView* view = scene();
    if (view == nullptr) {
        return 0;
    }
    int item = 0;
    for (int i = 1; i <= GirlDressupView::kItems; ++i) {
        const float alpha = view->Character->findSlot(layout::numbered(kFamilies[family].slot, i))->color.a;
        if (alpha == 1.0f) {
            item = item == 0 ? i : -1;
        } else if (alpha != 0.0f) {
            return 0;
        }
    }
    return item < 0 ? 0 : item;
}

bool DressupBot::ended() const {
    if (scene() == nullptr) {
        return false;
    }
    for (int family = 1; family <= GirlDressupView::kFamilies; ++family) {
        if (worn(family) != wanted[static_cast<size_t>(family)]) {
            return false;
        }
    }
    return true;
}

void DressupBot::waitUntilFree() {
    waitUntil([this] { return scene() == nullptr || scene()->busy == 0; }, 5, "the dress-up's panel to settle");
}

bool DressupBot::playNext() {
    const auto keep = keepAlive(scene());
    // On entry the panel is closed and the scene stays busy until an icon opens it.
    GirlDressupView* view = scene();
    if (failed() || !check(view != nullptr, "the dress-up left the screen")) {
        return false;
    }
    for (int family = 1; family <= GirlDressupView::kFamilies; ++family) {
        const int item = wanted[static_cast<size_t>(family)];
        if (worn(family) == item) {
            continue;
        }
        if (view->panelOpen == 0 || view->family != family) {
            // An open panel takes no icon while busy (a choice random input
            // made just now, say): wait for it first. A closed one is busy
            // until an icon opens it.
            if (view->panelOpen == 1) {
                waitUntilFree();
            }
            tap(layout::numbered("DUThumb_Icon%d.png", family));
            waitUntilFree();
            if (!check(scene() == view, "the dress-up left the screen") ||
                !check(view->panelOpen == 1 && view->family == family,
                       "icon " + std::to_string(family) + " did not open its page")) {
                return false;
            }
        }
        // A choice random input made just now locks the panel while the
        // character changes: a thumbnail or an arrow tapped before the lock
        // opens is not taken.
        waitUntilFree();
        if (!check(scene() == view, "the dress-up left the screen")) {
            return false;
        }
        const std::string thumbnail = layout::numbered(kFamilies[family].thumbnail, item);
        const auto thumbnails = m_host.findByPicture(thumbnail);
        if (!check(thumbnails.size() == 1, thumbnail + " is not in the panel")) {
            return false;
        }
        // Down to the last page, whose down arrow is hidden, then up: random
        // input may have paged past the thumbnail.
        bool up = false;
        for (int turn = 0; turn < kMostPageTurns && thumbnails[0]->getScale() != 1.0f; ++turn) {
            m_host.runUntil([this] { return find("downdressup.png") != nullptr || find("updressup.png") != nullptr; },
                            2);
            if (find(up ? "updressup.png" : "downdressup.png") == nullptr) {
                up = !up;
            }
            tap(up ? "updressup.png" : "downdressup.png");
            waitUntilFree();
            if (!check(scene() == view, "the dress-up left the screen")) {
                return false;
            }
        }
        if (!check(thumbnails[0]->getScale() == 1.0f, thumbnail + " is not on the shown page")) {
            return false;
        }
        tap(thumbnail);
        waitUntilFree();
        return check(scene() == view, "the dress-up left the screen") &&
               check(worn(family) == item, thumbnail + " was not put on");
    }
    return true;
}

bool DressupBot::leave() {
    if (!check(ended(), "the dress-up is not done")) {
        return false;
    }
    const int level = LEVELNO;
    tap("next_button.png");
    return waitForScene([this] { return shown<Loading_AD>() != nullptr; }, 1, "the ad break after the dress-up") &&
           check(LEVELNO == level + 1, "the dress-up's next button set level " + std::to_string(LEVELNO));
}

}  // namespace bots
