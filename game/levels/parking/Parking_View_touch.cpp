// The parking area's touch handling: the three handlers, the held move by
// value of `currentTool` (a dispatch table), the pick-ups, the early-release
// rule as data, and the busy lock on `background`.
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"

using namespace parking;

namespace {
// The tag test makes a node answer only while it is armed, so retagging it is enough to stop
// further touches. The bounding box lies in the parent's space, so the point must be given in that
// same space.
bool holds(const engine::Node* node, Vec2 point) {
    return node->getTag() == kArmed && node->getBoundingBox().containsPoint(point);
}
}  // namespace

// What a held move does, by value of currentTool; tools without a job yet
// only carry the tool and its contact point.
const Parking_View::MoveBlock Parking_View::kMoveBlocks[] = {
    {1, &PV::moveLitter},
    {PV::kCableTool, &PV::moveCable},
};

// Tool 1 has no row because moveLitter calls Tool1_Action itself; moveTool looks up the others
// here after it has placed the tool.
const Parking_View::ToolAction Parking_View::kToolActions[] = {
    {2, &PV::Tool2_Action},   {3, &PV::Tool3_Action},   {4, &PV::Tool4_Action},   {5, &PV::Tool5_Action},
    {6, &PV::Tool6_Action},   {7, &PV::Tool7_Action},   {8, &PV::Tool8_Action},   {9, &PV::Tool9_Action},
    {10, &PV::Tool10_Action}, {11, &PV::Tool11_Action}, {12, &PV::Tool12_Action}, {13, &PV::Tool13_Action},
    {14, &PV::Tool14_Action}, {15, &PV::Tool15_Action}, {16, &PV::Tool16_Action}, {17, &PV::Tool17_Action},
    {18, &PV::Tool18_Action},
};

// What a tool let go early stops besides flying home.
const Parking_View::ReleaseRule Parking_View::kReleaseRules[7] = {
    {2, &PV::extinguisherSpray, false}, {4, nullptr, true},         {7, &PV::hoseSpray, false},
    {8, &PV::soapBubbles, false},       {9, &PV::hoseRinse, false}, {11, &PV::sprayMist, false},
    {12, &PV::waterSplash, false},
};

// The lock is simply any action running on background, so an unrelated action started on that node
// would also block pick-ups.
bool Parking_View::idle() const { return background->getNumberOfRunningActions() == 0; }

// Replaces the current lock instead of adding to it: with 2 s left, a call with 0.5 frees the
// scene after 0.5 s.
void Parking_View::lockFor(float seconds) {
    background->stopAllActions();
    background->runAction(engine::DelayTime::create(seconds));
}

// --- Touch-began ----------------------------------------------------------------------------

bool Parking_View::onTouchesBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    wheelTouch = wheelPopup->convertToNodeSpace(touch->getLocation());
    tapCar();
    tapButton();
    // Something is already held, for instance when a second finger lands during a drag. Taking
    // another item now would overwrite the state that the running drag depends on.
    if (isDragging) {
        return true;
    }
    takeCable();
    // takeCable reports a catch only through isDragging. Leaving here keeps a tool under the same
    // point from being picked up as well.
    if (isDragging) {
        return true;
    }
    // The index serves as litter number and as tool number at once, so on overlapping boxes the
    // lower number wins, and litter goes before the thumb of equal number. Index 1 is skipped for
    // thumbs because currentTool 1 means litter.
    for (int i = 1; i <= kTools; ++i) {
        if (i <= kLitter && idle() && holds(litter[i], touchPoint)) {
            pickUpLitter(i);
            return true;
        }
        engine::Sprite* thumb = toolThumb[i];
        if (i != 1 && idle() && thumb->getOpacity() == 255 && holds(thumb, touchPoint)) {
            pickUpTool(i);
            return true;
        }
    }
    // Every path returns true, hit or miss; the move and end handlers ignore an empty touch by
    // testing isDragging.
    return true;
}

bool Parking_View::tapCar() {
    if (!idle()) {
        return false;
    }
    for (int k = 1; k <= kDrivenCars; ++k) {
        if (!holds(car[k], touchPoint)) {
            continue;
        }
        Hand_Parking_View->HideArrow1();
        play("tapbutton.mp3");
        tappedCar = k;
        // Retagged before click_car() runs, so the same car can't be counted twice. tappedCar
        // holds which car was hit, while carIndex goes up by one per car whatever its number.
        car[k]->setTag(kUsed);
        ++carIndex;
        click_car();
        return true;
    }
    return false;
}

// The wall pipe, the wheel spot, the wheel cap and the light switch answer
// even while the lock is on; each tap uses the armed node up. The cap is
// tested in the wheel pop-up's own space, so while the pop-up is parked and
// scaled to nothing no touch reaches it.
bool Parking_View::tapButton() {
    if (holds(wallPipe, touchPoint)) {
        play("tapbutton.mp3");
        Hand_Parking_View->HideArrow1();
        // This handler doesn't ask idle(), so the tag alone keeps a second tap from opening the
        // layer again.
        wallPipe->setTag(kWaitingOrUsed);
        open_pipe_layer();
        return true;
    }
    if (holds(wheelSpot, touchPoint)) {
        play("tapbutton.mp3");
        Hand_Parking_View->HideArrow1();
        wheelSpot->setTag(kWaitingOrUsed);
        open_pipe_wheel_popup();
        return true;
    }
    if (holds(wheelCap, wheelTouch)) {
        turnWheelCap();
        return true;
    }
    if (holds(lightSwitch, touchPoint)) {
        play("tapbutton.mp3");
        lightSwitch->setTag(kUsed);
        Hand_Parking_View->HideArrow1();
        Open_Light_Popup();
        return true;
    }
    return false;
}

// A cable is taken by its end or by its socket. The search stops at the first
// cable taken: going on would start a second "electric.mp3" loop over the
// first, whose id is lost and which could never be stopped.
void Parking_View::takeCable() {
    if (!idle()) {
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        if (!holds(cableEnd[i], touchPoint) && !holds(socket[i], touchPoint)) {
            continue;
        }
        play("tapbutton.mp3");
        // currentTool is not set here: the held move reaches moveCable only while currentTool
        // already holds kCableTool.
        isDragging = true;
        heldCable = i;
        electricSpark->setPosition(touchPoint);
        electricSpark->setVisible(true);
        toolSoundId = audio()->playEffect("electric.mp3", true);
        return;
    }
}

// Setting currentTool to 1 routes later moves to moveLitter and the release to releaseLitter;
// heldLitter tells both which piece to use.
void Parking_View::pickUpLitter(int item) {
    heldLitter = item;
    currentTool = 1;
    play("tapbutton.mp3");
    // Ends a flight back or a pulse that may still run. An action stopped halfway leaves the scale
    // where it was, hence the reset on the next line.
    litter[item]->stopAllActions();
    litter[item]->setScale(design::spriteScale());
    litter[item]->setLocalZOrder(100);
    Hand_Parking_View->HideHand();
    isDragging = true;
    show_arrow_hint();
    lockFor(kLitterLock);
}

void Parking_View::pickUpTool(int tool) {
    play("tapbutton.mp3");
    currentTool = tool;
    Hand_Parking_View->HideHand();
    lockFor(kPickUpLock);
    show_arrow_hint();
    isDragging = true;
    // The towel of the injured guest stays in view on the panel.
    if (tool != 15) {
        toolThumb[tool]->setVisible(false);
    }
    toolUse[tool]->setVisible(true);
    // Cancels a flight home that is still under way; its landing would otherwise bring the thumb
    // and the hint back during the new drag.
    toolUse[tool]->stopAllActions();
    if (isHose(tool)) {
        // Kept because releaseTool sends a hose back to the spot where it was grabbed, while other
        // tools return to their toolPos entry.
        hoseGrabPos = touchPoint + kHoseGrab;
        toolUse[tool]->setPosition(hoseGrabPos);
    } else {
        toolUse[tool]->setPosition(touchPoint);
    }
    startTool(tool);
}

// Starts the effects and the loop that last while the tool is held. Whatever is started here needs
// a counterpart on release: toolSoundId is stopped by onTouchesEnded, and particles and the drill
// by their row in kReleaseRules.
void Parking_View::startTool(int tool) {
    if (bringsBar(tool)) {
        Enter_Progress_Bar();
    }
    switch (tool) {
        case 2:
            extinguisherSpray->setVisible(true);
            extinguisherSpray->resetSystem();
            toolSoundId = audio()->playEffect("QW_fire_tool.mp3", true);
            break;
        case 4:
            hotSpot->setScale(5);
            // 720 degrees per half second is four turns a second. The spin runs on drillBody, not
            // on toolUse[4], so stopping the tool's actions doesn't end it; the stopsDrill flag
            // does.
            drillBody->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 720)));
            toolSoundId = audio()->playEffect("QM_ZJ_Drill_Machine.mp3", true);
            break;
        case 7:
        case 9: {
            toolSoundId = audio()->playEffect("QM_pipe_water.mp3", true);
            // Scaling hotSpot resizes its bounding box and thereby the area that counts as
            // contact; here it becomes much taller than wide.
            hotSpot->setScale(2, 7);
            hotSpot->setRotation(360);
            engine::ParticleSystem* water = tool == 7 ? hoseSpray : hoseRinse;
            water->resetSystem();
            water->setVisible(true);
            break;
        }
        case 8:
            soapBubbles->resetSystem();
            soapBubbles->setVisible(true);
            break;
        case 11:
            hotSpot->setScale(3, 2);
            toolSoundId = audio()->playEffect("cleaningSpray.mp3", true);
            sprayMist->setVisible(true);
            sprayMist->resetSystem();
            // This loop runs on the tool sprite itself, so releaseTool ends it with the tool's
            // other actions and no release rule is needed for it.
            toolUse[11]->runAction(engine::RepeatForever::create(engine::Animate::create(
                engine::Animation::create({"PV_Thumb_Tool_11.png", "PV_Thumb_Tool_11_1.png"}, 0.2f))));
            break;
        case 12:
            hotSpot->setScaleX(3);
            break;
        default:
            break;
    }
}

// --- Touch-moved ----------------------------------------------------------------------------

void Parking_View::onTouchesMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (!isDragging) {
        return;
    }
    for (const MoveBlock& row : kMoveBlocks) {
        if (row.tool == currentTool) {
            (this->*row.block)(touchPoint);
            return;
        }
    }
    // Keeps currentTool within the range used to index toolUse and kCarry; any other value without
    // a row above moves nothing.
    if (currentTool >= 2 && currentTool <= kTools) {
        moveTool(touchPoint);
    }
}

void Parking_View::moveLitter(Vec2 point) {
    litter[heldLitter]->setPosition(point + Vec2(0, at({0, kCarry[1].tool.y}).y));
    Tool1_Action();
}

void Parking_View::moveCable(Vec2 point) {
    // Cables are numbered from 1, so a smaller value means that none is held and must not be used
    // as an index.
    if (heldCable < 1) {
        return;
    }
    hotSpot->setPosition(point);
    electricSpark->setPosition(point);
    const engine::Rect contact = hotSpot->getBoundingBox();
    // Only the pair with the held number is tested, so cable 2 can't join at socket 3. Returning
    // after a hit limits Wire_Joint to one call per move event.
    for (const engine::Sprite* marker : {cableEnd[heldCable], socket[heldCable]}) {
        if (marker->getTag() == kArmed && marker->getBoundingBox().intersectsRect(contact)) {
            Wire_Joint();
            return;
        }
    }
}

// The offsets add up from finger to tool to contact point. With a finger at (300, 200), a tool
// offset of (0, 100) and a contact offset of (-50, 80), the tool sits at (300, 300) and hotSpot at
// (250, 380).
void Parking_View::moveTool(Vec2 point) {
    const CarryRow& carry = kCarry[currentTool];
    const Vec2 tool = point + carry.tool;
    toolUse[currentTool]->setPosition(tool);
    const Vec2 contact = tool + carry.contact;
    // Placed before the tool's action is called, so that the action finds the spot where this
    // event has put it.
    hotSpot->setPosition(contact);
    if (currentTool == 4) {
        dustBurst->setPosition(contact);
    } else if (currentTool == 10) {
        towelDust->setPosition(tool);
    } else if (currentTool == 12) {
        waterSplash->setPosition(tool + Vec2(0, -150));
    }
    for (const ToolAction& row : kToolActions) {
        if (row.tool == currentTool) {
            (this->*row.action)();
            return;
        }
    }
}

// --- Touch-ended ----------------------------------------------------------------------------

void Parking_View::onTouchesEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    // A touch that held nothing must not renew the lock or move hotSpot.
    if (!isDragging) {
        return;
    }
    if (currentTool >= 2 && currentTool <= kTools) {
        releaseTool();
    } else if (currentTool == 1) {
        releaseLitter();
    }
    isDragging = false;
    lockFor(kReleaseLock);
    audio()->stopEffect(toolSoundId);
    Hand_Parking_View->HideArrow1();
    Hand_Parking_View->HideHand();
    hotSpot->setPosition(design::kParked);
}

void Parking_View::releaseTool() {
    play("tool_back_to_place.mp3");
    const int tool = currentTool;
    engine::Sprite* use = toolUse[tool];
    // Clears actions such as the frame loop of tool 11 before the flight home starts; calling it
    // afterwards would cancel the flight too.
    use->stopAllActions();
    use->runAction(steps::flyHome(
        {}, {.home = isHose(tool) ? hoseGrabPos : toolPos[tool], .seconds = kHomeSeconds, .landed = [this] {
                 toolThumb[currentTool]->setVisible(true);
                 show_hand_hint(currentTool);
             }}));
    for (const ReleaseRule& rule : kReleaseRules) {
        if (rule.tool != tool) {
            continue;
        }
        if (rule.effect != nullptr) {
            engine::ParticleSystem* effect = this->*rule.effect;
            effect->stopSystem();
            // Stopping the system only ends new particles; hiding it also removes those still in
            // the air.
            effect->setVisible(false);
        }
        if (rule.stopsDrill) {
            drillBody->stopAllActions();
            dustBurst->setVisible(false);
        }
    }
}

void Parking_View::releaseLitter() {
    engine::Sprite* item = litter[heldLitter];
    // The piece keeps its raised drawing order while it flies and drops to 4 only on landing. The
    // callback captures item, so it acts on the piece that flew even if heldLitter has changed
    // since.
    item->runAction(engine::Sequence::create(engine::MoveTo::create(kLitterBackSeconds, at(kLitterPos[heldLitter])),
                                             engine::CallFunc::create([this, item] {
                                                 item->setLocalZOrder(4);
                                                 show_hand_hint(currentTool);
                                                 pulse(item);
                                             })));
}
