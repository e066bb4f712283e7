// Level 1, room repair: one guest room in which the player does eight repair
// jobs in a fixed order (fallen bottle, spilled water, dirty wall and pictures,
// fruit basket with bees, broken sofa, broken window, broken lamp, torn
// pillow) while the chosen guest watches. One counter, `step`, says what may
// happen next; `busy` locks taps while animations run. Every node the level
// ever shows is built by the set-up and then only moved, shown, hidden, faded,
// re-pictured and scaled. At the end the coin panel's next button shows and,
// 3 s later, the reception scene takes over.
//
// The class is split by concern over several files: the set-up and key
// handler (_setup), the touch handlers, release rule and lamp-top side track
// (_touch), hints, tool flights, bar and fruit pop-up (_hints), and one file per
// job or pair of jobs (_bottle_water, _wall, _fruit, _sofa, _window_lamp, _pillow).
// The tables they loop over are in RoomCleaningFixing_data.h (step values,
// hints, flights, the automatic runs' points and times) and _nodes.h (every
// node); the tables that name private handlers (the tap and drag blocks by step
// value, the release rule) are static members defined in _touch.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace room_repair {
struct NodeRow;
}
namespace node_table {
template <typename Owner, typename Row>
class Builder;
}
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

class RoomCleaningFixing : public engine::Layer {
public:
    static engine::Scene* createScene();
    static RoomCleaningFixing* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    /// Turns key handling on; scheduled once, 1.5 s after the set-up.
    void EnabledKeyBack(float seconds);
    /// Opens the tap lock.
    void touch_manage(float seconds);
    /// The end of the level: next button, particles, cheers, and the hand-over.
    void View_End_Method(float seconds);

    // Hints and flights.
    void OneWayHand(int k);
    void ArrowHand(int k);
    void ToolCome(int n);
    void ToolOut(int n);
    /// ToolOut(`out`) `seconds` from now, and ToolCome(`come`) a second after it.
    void toolOutThenCome(float seconds, int out, int come);
    void ProgressBarCome();
    void ProgressBarOut();
    void FruitPopupOpen(float seconds);
    void FruitPopupClose(float seconds);
    void random_sound(float seconds);

    // The step machine.
    int step = 0;
    int busy = 0;
    engine::Vec2 toolHome;
    engine::Vec2 touchPoint;
    engine::Vec2 itemHome;
    int partCount = 0;
    unsigned loopSoundId = 0;
    engine::ParticleSystem* particle = nullptr;
    // Carried-item numbers and job counters.
    int dirtyFruitIndex = 0;
    int cleanFruitIndex = 0;
    int basketCount = 0;
    int paneIndex = 0;
    int lumpIndex = 0;
    int sprayAnimating = 0;
    int cottonFills = 0;

    /// Skeleton names by character number 1..5; entries 0 and 6 stay empty.
    std::string characterNames[7];

    // The room and its fixed pieces. Families are indexed from 1; index 0 is null.
    engine::Sprite* background = nullptr;
    engine::Sprite* blinkLamp = nullptr;
    engine::Sprite* bed = nullptr;
    engine::Sprite* finalPillow = nullptr;
    engine::Sprite* rightPillow = nullptr;
    engine::Skeleton* Character = nullptr;
    engine::Sprite* tornPillow = nullptr;
    std::vector<engine::Sprite*> frames;
    engine::Sprite* sofa = nullptr;
    engine::Sprite* window = nullptr;
    engine::Sprite* servingTable = nullptr;
    engine::Sprite* fruitBasket = nullptr;
    std::vector<engine::Sprite*> honeyBees;
    engine::Sprite* blackScreen = nullptr;
    engine::Sprite* barBack = nullptr;
    engine::ProgressTimer* bar = nullptr;
    engine::Sprite* hotSpot = nullptr;
    engine::Sprite* iconFrame = nullptr;

    // Jobs 1 and 2.
    engine::Sprite* bottleShadow = nullptr;
    engine::Sprite* water = nullptr;
    engine::Sprite* fallenBottle = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* wiper = nullptr;

    // Job 3.
    engine::Layer* wallLayer = nullptr;
    engine::Sprite* wall = nullptr;
    std::vector<engine::Sprite*> footprints;
    std::vector<engine::Sprite*> dirtSpots;
    engine::Sprite* bucket = nullptr;
    engine::Sprite* bucketFront = nullptr;
    engine::ParticleSystem* splashParticle = nullptr;
    engine::Sprite* detergent = nullptr;
    engine::ParticleSystem* powderParticle = nullptr;
    engine::ParticleSystem* brushParticle = nullptr;
    engine::Sprite* sponge = nullptr;
    engine::ParticleSystem* bubbleParticle = nullptr;
    engine::Sprite* spray = nullptr;
    engine::ParticleSystem* sprayParticle = nullptr;
    engine::Sprite* napkin = nullptr;

    // Job 4.
    engine::Layer* fruitPopup = nullptr;
    engine::Sprite* fruitPopupBg = nullptr;
    engine::Sprite* fruitPopupArt = nullptr;
    engine::Sprite* popupServingTable = nullptr;
    engine::Sprite* basket = nullptr;
    engine::Sprite* dustbinBack = nullptr;
    std::vector<engine::Sprite*> dirtyFruits;         // first set, in the basket
    std::vector<engine::Sprite*> carriedDirtyFruits;  // second set, carried to the bin
    std::vector<engine::Sprite*> cleanFruits;         // first set, shown in the basket
    engine::Sprite* dustbinFront = nullptr;
    engine::Sprite* basketFront = nullptr;
    std::vector<engine::Sprite*> popupBees;
    engine::Sprite* emptyBasket = nullptr;
    std::vector<engine::Sprite*> carriedCleanFruits;  // second set, carried to the basket

    // Job 5.
    engine::Layer* sofaPopup = nullptr;
    engine::Sprite* sofaPopupBg = nullptr;
    engine::Sprite* sofaPopupFrame = nullptr;
    engine::Sprite* popupSofa = nullptr;
    std::vector<engine::Sprite*> dust;
    engine::Sprite* spring = nullptr;
    engine::Sprite* stuffing = nullptr;
    engine::Sprite* secondStuffing = nullptr;
    engine::Sprite* thread = nullptr;
    std::vector<engine::Sprite*> sofaStitches;
    engine::Sprite* needle = nullptr;
    engine::Sprite* vacuumThumb = nullptr;
    engine::Sprite* vacuum = nullptr;

    // Job 6.
    engine::Layer* windowPopup = nullptr;
    engine::Sprite* panePanel = nullptr;
    engine::Sprite* windowPopupArt = nullptr;
    engine::Sprite* popupWindow = nullptr;
    std::vector<engine::Sprite*> paneThumbs;
    std::vector<engine::Sprite*> panePlaces;
    std::vector<engine::Sprite*> panes;

    // Job 7.
    engine::Layer* lampPopup = nullptr;
    engine::Sprite* lampPopupArt = nullptr;
    engine::Sprite* popupBulb = nullptr;
    engine::Sprite* roomBulb = nullptr;
    engine::Sprite* popupLamp = nullptr;
    engine::Sprite* lampOnUpper = nullptr;
    engine::Sprite* lampBase = nullptr;
    engine::Sprite* lampOnLower = nullptr;
    engine::Sprite* popupGlass = nullptr;
    engine::Sprite* roomGlass = nullptr;
    engine::Sprite* lampTop = nullptr;
    engine::Sprite* lampThumb = nullptr;
    engine::Sprite* roomLamp = nullptr;
    engine::Sprite* lampSwitch = nullptr;

    // Job 8.
    engine::Layer* pillowPopup = nullptr;
    engine::Sprite* pillowPopupArt = nullptr;
    engine::Sprite* popupPillow = nullptr;
    std::vector<engine::Sprite*> lumps;
    std::vector<engine::Sprite*> roomLumps;
    engine::Sprite* roomPillow = nullptr;
    engine::Sprite* materialThumb = nullptr;
    engine::Sprite* material = nullptr;
    engine::Sprite* pillowMaterial = nullptr;
    engine::Sprite* pillowStich = nullptr;
    std::vector<engine::Sprite*> pillowStitches;
    engine::Sprite* pillowCover = nullptr;
    engine::Sprite* scissorsThumb = nullptr;
    engine::Sprite* scissors = nullptr;
    engine::Sprite* cottonBowl = nullptr;
    engine::Sprite* cotton = nullptr;
    engine::Sprite* coverStich = nullptr;
    std::vector<engine::Sprite*> coverStitches;

    /// A sprite that a release row names: a member, or the member of a family
    /// that a number member chooses (none while the number is outside the
    /// family), or none at all.
    struct SpriteRef {
        engine::Sprite* RoomCleaningFixing::*sprite = nullptr;
        std::vector<engine::Sprite*> RoomCleaningFixing::*family = nullptr;
        int RoomCleaningFixing::*number = nullptr;
    };
    /// One row of the early-release rule: what a let-go tool does at its in-use value.
    struct ReleaseRule {
        int inUse;
        bool stopsLoop;
        int hint;                  // 0: none
        bool hintOnlyWhileNoPart;  // the hint shows only while partCount is 0
        SpriteRef carried;
        bool hides;             // hidden when it is home
        SpriteRef restingCopy;  // shown again 0.5 s after; or none
        bool toItemHome;        // home is itemHome, not toolHome
        /// Extra work, given the carried sprite and its resting copy (null when
        /// the row has none); or null.
        void (RoomCleaningFixing::*extra)(engine::Sprite* carried, engine::Sprite* copy);
        int stepAfter;
    };
    static const ReleaseRule kReleaseRules[22];

protected:
    RoomCleaningFixing() = default;

private:
    struct StepBlock {
        int step;
        bool (RoomCleaningFixing::*block)();
        bool triesNextBlock = false;  // an acting tap is tried at once against the new value's block
    };
    static const StepBlock kBeganBlocks[];
    static const StepBlock kMovedBlocks[];

    // Set-up.
    using RowBuilder = node_table::Builder<RoomCleaningFixing, room_repair::NodeRow>;
    void buildNodes();
    void buildParticle(const RowBuilder& build, const room_repair::NodeRow& row);
    void buildSprite(const RowBuilder& build, const room_repair::NodeRow& row);
    void buildFamily(const RowBuilder& build, const room_repair::NodeRow& row);
    void buildGuest();
    void buildBar();
    void placeIconAd();
    engine::Node* parentOf(const room_repair::NodeRow& row);
    bool runBeganBlock(int value);

    /// Whether a thumbnail or spool that was touched hides when its tool shows.
    enum class Touched { Hides, Stays };
    /// The pick-up every tool shares: when the touch is on `touched`, hides the
    /// hint hand, plays the press sound, shows `tool` (hiding `touched` unless it
    /// stays), remembers the tool's place as its home, locks taps and sets
    /// `step` to `inUse`. A null `tool` means the touched sprite is the tool.
    /// Returns whether the touch was on `touched`.
    bool pickUpTool(engine::Sprite* touched, int inUse, engine::Sprite* tool = nullptr,
                    Touched afterwards = Touched::Hides);
    /// pickUpTool for a tool that fills the bar as it works: its loop sound
    /// starts paused and the bar comes in.
    bool pickUpBarTool(engine::Sprite* tool, int inUse, const char* loop);

    // Shared helpers.
    /// Sets `step` to the transit value and, after that value's wait, back to
    /// its waiting value, but only if `step` still holds the transit value then.
    void enterTransit(int transit);
    void burst(const char* plist, engine::Vec2 at, float scale);
    void applyBarRule();
    void addToBar(double increment);
    void startLoop(const char* sound, bool paused);
    void stopLoop();
    void resumeLoop();
    void pauseLoop();
    void hideHand();
    void praise();
    void sendHome(engine::Sprite* sprite, engine::Vec2 home, bool hides);
    void openPopup(engine::Node* popup);
    void closePopup(engine::Node* popup);
    void dustbinShake();
    /// Puts a carried item over the dustbin front; returns true when it dropped in.
    bool binDrop(engine::Sprite* item, bool raiseWhileCarried);
    bool overBucket(const engine::Sprite* tool) const;
    void runDirtyFlights();
    void beePatrol();
    void lampTopTapped();
    void lampTopDragged();
    bool lampTopReleased();
    void releaseTool();

    // Release-rule pieces: the sprite a row names and the rows' extra work.
    engine::Sprite* spriteOf(const SpriteRef& ref);
    /// Member `number` of `family`; null when the family has no such member.
    static engine::Sprite* familyMember(const std::vector<engine::Sprite*>& family, int number);
    void bottleReleased(engine::Sprite* carried, engine::Sprite* copy);
    void spongeReleasedFromWall(engine::Sprite* carried, engine::Sprite* copy);
    void sprayReleased(engine::Sprite* carried, engine::Sprite* copy);
    void dirtyFruitReleased(engine::Sprite* carried, engine::Sprite* copy);
    void cleanFruitReleased(engine::Sprite* carried, engine::Sprite* copy);
    void vacuumReleased(engine::Sprite* carried, engine::Sprite* copy);
    void paneReleased(engine::Sprite* carried, engine::Sprite* copy);
    void lumpReleased(engine::Sprite* carried, engine::Sprite* copy);
    void cottonReleased(engine::Sprite* carried, engine::Sprite* copy);

    // Flights' larger extra work.
    void wallClosed();
    void sofaClosed();
    void lampClosed();
    void pillowClosed();

    // Jobs 1 and 2.
    bool bottleTapped();
    bool bottleCarried();
    bool wiperPicked();
    bool waterRubbed();
    // Job 3.
    bool wallWindowTapped();
    bool detergentPicked();
    bool detergentPoured();
    bool spongePickedForDip();
    bool spongeDipped();
    bool spongePickedForWall();
    bool wallScrubbed();
    bool sprayPicked();
    bool footprintsSprayed();
    bool napkinPicked();
    bool footprintsWiped();
    bool pictureTapped();
    // Job 4.
    bool fruitBasketTapped();
    bool beeTapped();
    bool dirtyFruitPicked();
    bool dirtyFruitCarried();
    bool cleanFruitTaken();
    bool cleanFruitCarried();
    // Job 5.
    bool sofaTapped();
    bool stuffingTapped();
    bool springTapped();
    bool tapStuffingOrSpring(int row);
    bool sofaThreadTapped();
    bool needleToStuffing();
    bool vacuumPicked();
    bool vacuumed();
    // Jobs 6 and 7.
    bool repairWindowTapped();
    bool paneThumbTapped();
    bool paneCarried();
    bool lampTapped();
    bool lampTopLifted();
    bool glassPicked();
    bool glassCarried();
    bool bulbPicked();
    bool bulbCarried();
    bool lampThumbPicked();
    bool newLampCarried();
    bool switchTapped();
    // Job 8.
    bool pillowTapped();
    bool lumpPicked();
    bool lumpCarried();
    bool oldPillowPicked();
    bool oldPillowCarried();
    bool materialThumbPicked();
    bool materialCarried();
    bool materialTapped();
    bool scissorsThumbPicked();
    bool scissorsCarried();
    bool threadTapped();
    bool needleToPillow();
    bool cottonBowlTapped();
    bool cottonCarried();
    bool needleToCover();
};
