// Level 7, guest-room cleaning: the player cleans a guest room in twelve phases
// with seventeen tools that slide in on a side panel in five groups, drops ten
// garbage pieces into a dustbin and four clothes into a basket, and, part-way
// through, the washing-machine scene is pushed over the room. Every node is
// built by the set-up; the phases then only move, show, hide and re-picture
// them. The scene keeps its step state in node markers (tags, opacities and
// rotations, as the data header says) and one input lock, `touchLock`.
//
// The class is split by concern over several files: the set-up and key handler
// (_setup), the touch handlers with their block tables and release rule
// (_touch), the tool panel and unlock chain (_panel), the phase flow between
// groups, the guest's mood, the flowers, the end and the hand-over poll
// (_phases), the garbage and clothes drops (_drops) and the hint hands
// (_hints). The tables they loop over are in RoomCleaning_data.h (tools,
// groups, unlock waits, drop zones, hint tables) and _nodes.h (every node).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace guest_room {
struct NodeRow;
struct LooseKind;
}  // namespace guest_room
namespace engine {
class Event;
class Node;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Skeleton;
class Sprite;
class Touch;
}  // namespace engine

class RoomCleaning : public engine::Layer {
public:
    static engine::Scene* createScene();
    static RoomCleaning* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;
    /// The hand-over poll, on only while the washing machine is pushed.
    void update(float seconds) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The tool panel and the phase flow; scheduled methods ignore their argument.
    void ToolCome(float seconds);
    void ToolOut(float seconds);
    void UnLock(float seconds);
    void PanelEntry(float seconds);
    void CurtainTextureChange(float seconds);
    void ChangeAnimation(float seconds);
    void NormalAnimation(float seconds);
    void DustbinParticle(float seconds);
    void FlowerGernrate(float seconds);
    void ViewComplte(float seconds);
    void touchmanage(float seconds);
    void ProgressBarCome();
    void ProgressBarOut();
    void TapSound();

    // The drop tests of the garbage and the clothes.
    void Tool1_Action();
    void Tool2_Action();

    // Hint hands.
    void OneWayHand(int type);
    void ArrowHand(int type);
    void RoundIndi(int type);

    // State.
    engine::Vec2 touchPoint;
    engine::Vec2 toolHome;
    std::string thumbName[20];
    int pieceNo = 0;
    int toolCounter = 0;
    int currentTool = 0;
    int doneCount = 0;
    unsigned rubSoundId = 0;
    int touchLock = 1;
    int curtainDesign = 0;
    engine::Vec2 basketSpot[5];
    int flowerIndex = 0;
    int guestCalm = 0;

    // Nodes. Families are indexed from 1; index 0 is null.
    engine::Sprite* iconAdFrame = nullptr;
    engine::Sprite* roomBg = nullptr;
    std::vector<engine::Sprite*> toolSlot;
    engine::Skeleton* guestNormal = nullptr;
    engine::Skeleton* guestHappy = nullptr;
    engine::Skeleton* guestSad = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* towel = nullptr;
    engine::Sprite* fridgeDoorOpen = nullptr;
    engine::Sprite* fridgeDust = nullptr;
    engine::Sprite* fridgeDoorClosed = nullptr;
    engine::Sprite* curtainWindow = nullptr;
    std::vector<engine::Sprite*> dustCleanerDirt;
    std::vector<engine::Sprite*> spongeDirt;
    engine::Sprite* glassDirt = nullptr;
    std::vector<engine::Sprite*> waterBroomDirt;
    std::vector<engine::Sprite*> dustBroomDirt;
    std::vector<engine::Sprite*> cloth;
    std::vector<engine::Sprite*> garbage;
    engine::Sprite* messyBlanket = nullptr;
    engine::Sprite* madeBlanket = nullptr;
    std::vector<engine::Sprite*> messyPillow;
    std::vector<engine::Sprite*> pillow;
    std::vector<engine::Sprite*> painting;
    std::vector<engine::Sprite*> paintingStraight;
    engine::Sprite* wallStain = nullptr;
    engine::Sprite* drawerPanel = nullptr;
    std::vector<engine::Sprite*> drawerShadow;
    std::vector<engine::Sprite*> drawerObject;
    engine::Sprite* coverAnim = nullptr;
    engine::Layer* drawerZoom = nullptr;
    engine::Sprite* drawerZoomBg = nullptr;
    engine::Sprite* openDrawer = nullptr;
    engine::Sprite* drawerZoomPanel = nullptr;
    std::vector<engine::Sprite*> zoomObject;
    std::vector<engine::Sprite*> zoomShadow;
    engine::Sprite* bigTick = nullptr;
    std::vector<engine::Sprite*> toolThumb;
    std::vector<engine::Sprite*> toolLock;
    std::vector<engine::Sprite*> toolTick;
    engine::Sprite* dustbin = nullptr;
    engine::Sprite* heldTool = nullptr;
    engine::Sprite* hotSpot = nullptr;
    engine::Sprite* barBack = nullptr;
    engine::ProgressTimer* bar = nullptr;
    engine::ParticleSystem* bubbleParticle = nullptr;
    engine::ParticleSystem* sprayParticle = nullptr;
    engine::ParticleSystem* dustParticle = nullptr;
    engine::ParticleSystem* waterParticle = nullptr;
    engine::ParticleSystem* sprayMist = nullptr;
    engine::ParticleSystem* unlockBurst = nullptr;
    engine::Layer* curtainZoom = nullptr;
    engine::Sprite* curtainZoomBg = nullptr;
    engine::Sprite* curtainRod = nullptr;
    std::vector<engine::Sprite*> brokenPiece;
    std::vector<engine::Sprite*> drillHole;
    engine::Sprite* topHook = nullptr;
    engine::Sprite* backHook = nullptr;
    std::vector<engine::Sprite*> screw;
    engine::Sprite* designPanel = nullptr;
    std::vector<engine::Sprite*> designThumb;
    engine::Sprite* zoomCurtain = nullptr;
    engine::Sprite* designPreview = nullptr;
    engine::Sprite* doneButton = nullptr;
    engine::Sprite* roomCurtain = nullptr;
    engine::Sprite* roomCurtainRod = nullptr;
    engine::Sprite* basket = nullptr;
    engine::Sprite* basketFront = nullptr;
    engine::Layer* blanketZoom = nullptr;
    engine::Sprite* blanketZoomBg = nullptr;
    engine::Sprite* zoomMessyBlanket = nullptr;
    engine::Sprite* blanketAnim = nullptr;
    engine::Layer* fridgeZoom = nullptr;
    engine::Sprite* fridgeZoomBg = nullptr;
    std::vector<engine::Sprite*> fridgeDirt;
    std::vector<engine::Sprite*> towelDirt;
    std::vector<engine::Sprite*> flower;
    engine::Sprite* dimmer = nullptr;

    /// Member `number` of `family`, or null when the family has no such member:
    /// a number left over from another step never reaches past its array.
    static engine::Sprite* member(const std::vector<engine::Sprite*>& family, int number);

protected:
    RoomCleaning() = default;

private:
    /// One block of the touch-began handler: it acts only while `marker` has
    /// the tag `tag`, and says whether the handler stops after it.
    struct BeganBlock {
        engine::Sprite* RoomCleaning::*marker;
        int tag;
        bool (RoomCleaning::*block)();
    };
    static const BeganBlock kBeganBlocks[];

    // Set-up.
    void buildNodes();
    void buildLayer(const guest_room::NodeRow& row);
    void buildParticle(const guest_room::NodeRow& row);
    void buildSprite(const guest_room::NodeRow& row);
    void buildFamily(const guest_room::NodeRow& row);
    void buildGuests();
    void buildPanel();
    void buildBar();
    engine::Node* parentOf(const guest_room::NodeRow& row);

    /// The touch that started the running step. Every touch is claimed, so a
    /// second finger's moves and let-go would otherwise carry or drop the
    /// first finger's piece.
    int dragTouch = -1;
    [[nodiscard]] bool continuesTheDrag(const engine::Touch* touch) const;

    // Loose objects (garbage and clothes): pick, carry and let go.
    bool garbagePicked();
    bool clothPicked();
    bool loosePicked(const guest_room::LooseKind& kind);
    /// The piece in the hand for `kind`: `pieceNo`'s member while the kind's
    /// phase runs and the member is marked as carried; otherwise null.
    engine::Sprite* carried(const guest_room::LooseKind& kind);
    void releaseLoose(const guest_room::LooseKind& kind);

    // Drops.
    void squash(engine::Sprite* node);
    void garbageLanded();
    void clothLanded();

    // Phase flow between groups.
    void groupLeft(int counter);
    void hideHand();
};
