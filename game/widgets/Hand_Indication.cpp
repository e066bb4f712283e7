/*
 * Hands one constant look to the TutorialHandLayer base and adds only creation and a destructor
 * that passes its own pointer to forgetDestroyedWidget.
 */
#include "game/widgets/Hand_Indication.h"
#include "game/app/Globals.h"
#include "game/widgets/SceneSupport.h"

namespace {
constexpr TutorialHandLayer::Look kLook{"Hand_Indication.png", "Round_indication.png", {0.5f, 0.1f}, -50, 50, 15};
}

Hand_Indication::Hand_Indication() : TutorialHandLayer(kLook) {}

Hand_Indication* Hand_Indication::create() { return initOrDelete(new Hand_Indication()); }

Hand_Indication::~Hand_Indication() { forgetDestroyedWidget(this); }
