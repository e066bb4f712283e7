// Level 9, the parking area after a fire, the last level. The player drives
// five parked cars away by tapping them in turn, then uses eighteen tools
// strictly in order: the fire extinguisher on four fires, the bin for four
// pieces of litter, then the wall pipe, the wheel, the car wash, the light
// cables and the injured guest. Every node the level ever shows is built by
// the set-up and then only moved, shown, hidden, tinted or faded. Node tags
// are the state: -1 means the node may be used now. `background` running an
// action is the busy lock that refuses cars, cables, litter and thumbnails.
// The scene has no next button; the exit pop-up is the only way out.
//
// The class is split by concern over several files: the set-up and the key
// handler (_setup), the cars, tool thumbnails, progress bar and hints
// (_flow), the three touch handlers with their dispatch tables and the
// early-release rule (_touch), the fire and litter jobs (_fire_litter), and
// the pipe repair and the valve wheel (_pipe_wheel), and the car wash
// (_car_wash), the light board (_light), and the injury panel and the
// ending (_injury).
// The tables they loop over are in Parking_View_data.h (tools, guests, cars,
// fires, litter, hints, timings) and _nodes.h (every other node).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"
#include "game/widgets/FlyHome.h"

namespace parking {
struct NodeRow;
}
namespace engine {
class Event;
class FiniteTimeAction;
class Node;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Skeleton;
class Sprite;
class Touch;
}  // namespace engine

class Parking_View : public engine::Layer {
public:
    static constexpr int kTools = 18;
    static constexpr int kCableTool = 100;

    static engine::Scene* createScene();
    static Parking_View* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    /// Turns key handling on; scheduled once, 1.5 s after the set-up.
    void EnabledKeyBack(float seconds);

    // The level's frame: cars, the guest's entrance, thumbnails, bar and hints.
    void click_car();
    void Enter_Character();
    void Enter_Progress_Bar();
    void Exit_Progress_Bar();
    void Enter_Tool(int tool, float delay);
    void Enter_Tool_1(int tool, float delay);
    void Exit_Tool(int tool, float delay);
    void Enable_Tool(int tool, int delay);
    void show_hand_hint(int type);
    void show_arrow_hint();

    // The jobs' actions, called on every held move.
    void Tool1_Action();
    void Tool2_Action();
    void Tool3_Action();
    void Tool4_Action();
    void Tool5_Action();
    void Tool6_Action();
    void Tool7_Action();
    void Tool8_Action();
    void Tool9_Action();
    void Tool10_Action();
    void Tool11_Action();
    void Tool12_Action();

    // The pipe pop-up and the wheel pop-up.
    void open_pipe_layer();
    void Panal_And_Tool_Exit();
    void close_pipe_layer();
    void Show_Hint_Open_Pipe_Layer();
    void open_pipe_wheel_popup();
    void close_pipe_wheel_popup();
    void Show_Hint_Wheel();
    void Open_Light_Popup();
    void Wire_Joint();
    void Close_Light_Popup();
    void show_light_hint();
    void Enter_Injury_Panal();
    void Tool13_Action();
    void Tool14_Action();
    void Tool15_Action();
    void Tool16_Action();
    void Tool17_Action();
    void Tool18_Action();
    void Final_Move_Character();

    // State.
    int carIndex = 1;
    int tappedCar = 0;
    int currentTool = 0;
    int stepCounter = 0;
    bool isDragging = false;
    unsigned toolSoundId = 0;
    unsigned fireSoundId = 0;
    engine::Vec2 touchPoint;
    engine::Vec2 wheelTouch;
    engine::Vec2 hoseGrabPos;
    int heldLitter = 0;
    int heldCable = 0;
    /// A running count of rub moves, written to the debug log.
    int debugCount = 0;
    /// The drip's period (3 or 4 s) and the light's lit phase (1 or 2 s), drawn once.
    int dripSeconds = 0;
    int blinkSeconds = 0;

    /// Skeleton names by character number 1..5; entry 0 stays empty.
    std::string characterName[6];
    std::string thumbFile[kTools + 1];
    std::string useFile[kTools + 1];
    engine::Vec2 toolPos[kTools + 1];
    engine::Vec2 characterPos;
    engine::Vec2 mouthSpot;
    engine::Vec2 characterEndPos;

    // Scenery, the guest and the cars. Families are numbered from 1; entry 0 is null.
    engine::Sprite* background = nullptr;
    engine::Sprite* sceneryTop = nullptr;
    engine::Sprite* sceneryFront = nullptr;
    engine::Sprite* dripTimer = nullptr;
    engine::Skeleton* character = nullptr;
    std::vector<engine::Sprite*> injurySpot;
    engine::Sprite* mainCar = nullptr;
    std::vector<engine::Sprite*> mainCarTyre;
    engine::Sprite* mainCarShadow = nullptr;
    std::vector<engine::Sprite*> car;
    std::vector<engine::Sprite*> carTyreA;
    std::vector<engine::Sprite*> carTyreB;

    // The tools and the effects they carry.
    std::vector<engine::Sprite*> toolThumb;
    std::vector<engine::Sprite*> toolUse;
    engine::ParticleSystem* extinguisherSpray = nullptr;
    engine::Sprite* drillBody = nullptr;
    engine::Sprite* drillBit = nullptr;
    engine::ParticleSystem* hoseSpray = nullptr;
    engine::ParticleSystem* soapBubbles = nullptr;
    engine::ParticleSystem* hoseRinse = nullptr;
    engine::ParticleSystem* sprayMist = nullptr;
    engine::ParticleSystem* dustBurst = nullptr;
    engine::ParticleSystem* waterSplash = nullptr;

    // Fire and litter.
    std::vector<engine::Sprite*> litter;
    std::vector<engine::Sprite*> fireSpot;
    std::vector<engine::ParticleSystem*> fireParticle;
    std::vector<engine::ParticleSystem*> fireSmoke;

    // The wall pipe and its pop-up.
    engine::Sprite* wallPipe = nullptr;
    engine::ParticleSystem* wallPipeDrip = nullptr;
    engine::Layer* pipePopup = nullptr;
    engine::Sprite* pipePopupShade = nullptr;
    engine::Sprite* pipePopupFrame = nullptr;
    engine::Sprite* pipePopupTop = nullptr;
    engine::Sprite* pipePopupPipe = nullptr;
    engine::Sprite* pipePopupPart = nullptr;
    engine::Sprite* pipePopupPanel = nullptr;
    engine::Sprite* pipePopupDirt = nullptr;
    engine::Sprite* pipeDirtShadow = nullptr;
    engine::ParticleSystem* pipePopupDrip = nullptr;

    // The wheel and its pop-up.
    engine::Sprite* wheelSpot = nullptr;
    engine::Layer* wheelPopup = nullptr;
    engine::Sprite* wheelPopupShade = nullptr;
    engine::Sprite* wheelPopupFrame = nullptr;
    engine::Sprite* wheelPopupPipe = nullptr;
    engine::Sprite* wheelCap = nullptr;

    // The car wash.
    engine::Sprite* towelDirt = nullptr;
    engine::ParticleSystem* towelDust = nullptr;
    std::vector<engine::Sprite*> burnSpot;
    std::vector<engine::Sprite*> bubble;
    std::vector<engine::Sprite*> sprayDirt;

    // The light and its cable pop-up.
    engine::Sprite* lightBlink = nullptr;
    engine::Sprite* lightSwitch = nullptr;
    engine::Layer* lightPopup = nullptr;
    engine::Sprite* lightPopupShade = nullptr;
    engine::Sprite* lightPopupFrame = nullptr;
    engine::Sprite* lightBoard = nullptr;
    std::vector<engine::Sprite*> cable;
    std::vector<engine::Sprite*> cableEnd;
    std::vector<engine::Sprite*> socket;
    engine::Sprite* lightBoardCover = nullptr;
    engine::ParticleSystem* electricSpark = nullptr;

    // The injury panel, the progress bar and the rest.
    engine::Sprite* toolPanel = nullptr;
    engine::ParticleSystem* heartBeat = nullptr;
    engine::Sprite* barBack = nullptr;
    engine::ProgressTimer* bar = nullptr;
    engine::Sprite* hotSpot = nullptr;
    engine::Sprite* iconAdFrame = nullptr;

    /// What a tool let go before its job is done stops besides flying home:
    /// the particle system it carries, and whether the drill stops turning.
    struct ReleaseRule {
        int tool;
        engine::ParticleSystem* Parking_View::*effect;  // stopped and hidden; or null
        bool stopsDrill;
    };
    static const ReleaseRule kReleaseRules[7];

protected:
    Parking_View() = default;

private:
    /// What a held move does for one value of `currentTool`.
    struct MoveBlock {
        int tool;
        void (Parking_View::*block)(engine::Vec2 point);
    };
    static const MoveBlock kMoveBlocks[];
    /// The job a carried tool works on each move, by tool number.
    struct ToolAction {
        int tool;
        void (Parking_View::*action)();
    };
    static const ToolAction kToolActions[];

    // Set-up.
    void buildNodes();
    void buildCharacter();
    void buildCars();
    void buildTools();
    void buildFireAndLitter();
    void buildBar();
    engine::Node* parentOf(const parking::NodeRow& row);

    // Touch pieces.
    [[nodiscard]] bool idle() const;
    bool tapCar();
    bool tapButton();
    void takeCable();
    void pickUpLitter(int item);
    void pickUpTool(int tool);
    void startTool(int tool);
    void moveLitter(engine::Vec2 point);
    void moveCable(engine::Vec2 point);
    void moveTool(engine::Vec2 point);
    void releaseTool();
    void releaseLitter();
    void lockFor(float seconds);

    // Shared helpers.
    void starBurst(engine::Vec2 at, float delay);
    void carArrived();
    void fireSprayed(int fire);
    void nextFire();
    /// The end of a thrown item's fall; `thrown` is how many were in the bin at its drop.
    void litterFallen(int thrown);
    void pulse(engine::Sprite* item);
    /// Arms `node` (tag -1) and shows the single arrow over it.
    void armWithArrow(engine::Sprite* node);
    /// Runs on `toolUse[tool]`: `before`, then the flight to `toolPos[tool]`
    /// in 0.5 s that `fly` describes; at home its thumbnail shows before
    /// `fly.landed` runs. `after` follows `fly.next`.
    void sendHome(int tool, std::vector<engine::FiniteTimeAction*> before, steps::FlyHome fly,
                  std::vector<engine::FiniteTimeAction*> after = {});
    void turnWheelCap();
    void addToBar(float percent);
    void rubSound(const char* file, float wait);
    void washStepDone(int tool, int thumbTag);
    void parkHotSpot();
    void showSlot(const char* slot, float alpha);
    void placeTool(int tool, engine::Vec2 target);
    void faceTool(int tool);
    void ending();
    void wheelTurned();
};
