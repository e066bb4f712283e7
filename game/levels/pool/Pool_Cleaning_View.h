// Level 6, the swimming pool: the player cleans a dirty pool with tools taken
// in a fixed order from four tool panels that slide in at the left edge (the
// garbage net, rake and drain pipe; the sponge mop, squeegee and dust pan; the
// frog net, soap gun and brush; the water gun and the pipe close-up), works
// two close-ups (the soap machine and the drain pipe), refills the pool and
// feeds the chosen character. One int, `step`, says which tool is ready, which
// is held, which job has just ended, or that the scene is busy; every node is
// built once by the set-up and then only shown, hidden, moved, faded and
// scaled.
//
// The class is split by concern over several files: the set-up, intro and key
// handler (_setup), the touch handlers with their pick-up, tap, move and
// release tables and the top buttons (_touch), the panel, tick and bar moves
// (_panels), the ready sparkle, hint hand, step burst, end burst and sound
// methods (_feedback), what the jobs share (_jobs: the scrub, wear, fill, the
// bar window, a panel row's end, the end of a tool's job), the catch, carry
// and delivery both nets share (_nets), and one file per job or pair of jobs:
// _garbage, _rake_drain, _mop_squeegee, _dust_pan, _frogs, _soap_machine,
// _guns_brush, _pipe and _feeding (the refill, the feeding and the end of the
// level). The tables they loop over are in Pool_Cleaning_View_data.h (step
// values, timings, panel rows, the step burst table, the foam bubbles) and
// _nodes.h (every node the set-up builds, in drawing order, and the frogs'
// hops); the tables naming members of the scene (pick-ups, taps, scrubs,
// moves, releases) are defined in _touch.cpp, the two nets' in _nets.cpp.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"

namespace pool {
struct NodeRow;
struct PanelRow;
enum class Panel;
}  // namespace pool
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

class Pool_Cleaning_View : public engine::Layer {
public:
    using Sprite = engine::Sprite;
    using Sprites = std::vector<engine::Sprite*>;
    using Particle = engine::ParticleSystem;
    using Particles = std::vector<engine::ParticleSystem*>;
    using Bar = engine::ProgressTimer;

    static engine::Scene* createScene();
    static Pool_Cleaning_View* create();
    bool init() override;
    /// Any key opens the exit pop-up, unless it is showing already.
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // --- Feedback (Pool_Cleaning_View_feedback.cpp) ------------------------------------------
    /// 1: the drag hint from `hintFrom` to `hintTo`; 2: the tap hint at
    /// `hintTapSpot`. It does not stop what the hand already runs.
    void GenRightPointer_Method(int type);
    /// The step burst for the current `step` (nothing at a value without a row).
    void Etc_Method(float seconds);
    void rendomsound(float seconds);
    void View_End_Method(float seconds);
    void ToolBack_Sound(float seconds);
    void ToolBack_Sound2(float seconds);
    void WaterSuck_Sound(float seconds);
    void PopupOpen_Sound(float seconds);
    void Touchwood_Sound(float seconds);
    void ToolCome_Sound(float seconds);
    /// A new particle burst from `plist` at `at` (the layer's space), shown at
    /// z `z`; it stays in the scene.
    Particle* burst(const char* plist, engine::Vec2 at, float scale, int z);
    /// The ready sparkle at `thumb` and, with it, "starTouch 3.mp3".
    void readySparkle(const Sprite* thumb);
    /// Ends the engine; nothing in the game calls it.
    void menuCloseCallback(engine::Ref* sender);

    // --- The garbage net (Pool_Cleaning_View_garbage.cpp) -------------------------------------
    void Garbage_Done(float seconds);
    void Splash_Particle21(float seconds);
    void Splash_Particle22(float seconds);
    void Splash_Particle23(float seconds);
    void Splash_Particle24(float seconds);
    void Splash_Particle25(float seconds);
    void Splash_Particle26(float seconds);
    void Splash_Particle27(float seconds);
    void Splash_Particle28(float seconds);
    void Splash_Particle29(float seconds);
    void Splash_Particle30(float seconds);
    /// A splash without sound over the drain.
    void Splash_Particle(float seconds);
    void Dustbin_Particle(float seconds);
    /// The splash sound, and a soundless splash for every item already taken.
    void Splash_ParticleMethod(float seconds);
    /// The drag at 2: the net follows the finger, catches and carries an item
    /// and dumps it over the bin's mouth.
    bool garbageDrag();
    /// A release at 2 with an item in the net drops it back in the pool; false
    /// when the net is empty (the common release then runs).
    bool garbageReleasedWithItem();

    // --- The rake and the drain pipe (Pool_Cleaning_View_rake_drain.cpp) ----------------------
    /// Every move: a green patch faded to 10 or less bursts and is parked.
    bool rakePatches();
    /// Every move: the rake's bar reaching 97 ends the job, once.
    bool rakeBar();
    /// The drag at 11: the drain pipe ends its job on its first touch of the drain ring.
    bool drainDrag();

    // --- The sponge mop and the squeegee (Pool_Cleaning_View_mop_squeegee.cpp) ----------------
    /// The drag at 14: the first ring the mop's hot-spot meets is wiped, and the event ends.
    bool mopDrag();
    /// Every move: the mop's bar reaching 95 ends the job, once.
    bool mopBar();
    /// Every move: a squeegee patch faded to 10 or less bursts and is parked.
    bool squeegeePatches();
    /// Every move: the squeegee's bar reaching 97 ends the job, once.
    bool squeegeeBar();

    // --- The dust pan (Pool_Cleaning_View_dust_pan.cpp) --------------------------------------
    /// The drag at 19: the empty pan scoops the dust on its first touch of the dust ring.
    bool dustPanScoop();
    /// The drag at 22, 25 and 28: the loaded pan is carried onto its trip's bin ring.
    bool dustPanCarry();

    // --- The frog net (Pool_Cleaning_View_frogs.cpp) -----------------------------------------
    void Frog_Done(float seconds);
    void Jump_Sound(float seconds);
    /// The drag at 31: the net catches a frog by its ring and carries it to the drop marker.
    bool frogNetDrag();
    /// A release at 31 with a frog in the net lets it hop back home; false
    /// when the net is empty (the common release then runs).
    bool frogReleasedWithFrog();

    // --- The soap-machine close-up (Pool_Cleaning_View_soap_machine.cpp) ---------------------
    /// The tap at 33: the close-up opens.
    void soapZoomOpened();
    /// The tap at 35: the machine's lid opens and its side panel comes in.
    void soapMachineOpened();
    /// The drag at 38: the bucket pours when it meets the inlet.
    bool bucketDrag();
    /// The drag at 41: the powder box pours when it meets the inlet.
    bool powderDrag();
    /// The tap at 43: the machine starts, its panel leaves and the close-up closes.
    void soapMachineStarted();

    // --- The soap gun, the brush and the water gun (Pool_Cleaning_View_guns_brush.cpp) -------
    /// The drag at 46: the soap gun foams the tiny bubbles under its hot-spot.
    bool soapGunDrag();
    /// Every move: the soap gun's bar reaching 87 ends the job, once.
    bool soapGunBar();
    /// Every move: the brush's bar reaching 97 ends the job, once.
    bool brushBar();
    /// The drag at 52: the water gun washes away the foamed bubbles under its hot-spot.
    bool waterGunDrag();
    /// Every move: the water gun's bar reaching 87 ends the job, once.
    bool waterGunBar();

    // --- The pipe close-up (Pool_Cleaning_View_pipe.cpp) -------------------------------------
    /// The tap at 54: the close-up opens and its side panel comes in.
    void pipeZoomOpened();
    /// The drag at 57: the plucker pulls the grass on its first touch of the grass ring.
    bool pluckerDrag();
    /// The release at 57 also sends the plucker's second frame home.
    void pluckerReleased();
    /// Every move: the clay bar reaching 97 ends the job, once, and starts the refill.
    bool clayBar();

    // --- The refill and the feeding (Pool_Cleaning_View_feeding.cpp) -------------------------
    void Thinking_FoodBurger(float seconds);
    void Thinking_FoodHotdog(float seconds);
    void Thinking_FoodFries(float seconds);
    /// A random prompt among the three; nothing calls it.
    void Thinking_Food(float seconds);
    void Char1_Eating(float seconds);
    void Char2_Eating(float seconds);
    void Char3_Eating(float seconds);
    void Char4_Eating(float seconds);
    void Char5_Eating(float seconds);
    void Char1_Happy(float seconds);
    void Char2_Happy(float seconds);
    void Char3_Happy(float seconds);
    void Char4_Happy(float seconds);
    void Char5_Happy(float seconds);
    void Food_Particle(float seconds);
    /// Every move: a food in the finger is eaten at the mouth when its bubble asks for it, refused when not.
    bool foodDrag();
    /// The skeleton of character `number` (1 to 5), or null for any other.
    engine::Skeleton* characterSkeleton(int number) const;

    // --- The step machine and shared state ----------------------------------------------------
    int step = 0;
    engine::Vec2 toolHome;
    engine::Vec2 toolHome2;
    engine::Vec2 hintFrom;
    engine::Vec2 hintTo;
    engine::Vec2 hintTapSpot;
    Particle* effectParticle = nullptr;
    unsigned rakeSoundId = 0;
    unsigned mopSoundId = 0;
    unsigned squeegeeSoundId = 0;
    unsigned soapGunSoundId = 0;
    unsigned brushSoundId = 0;
    unsigned waterGunSoundId = 0;
    unsigned claySoundId = 0;
    unsigned frogSoundId = 0;
    /// The finger in the layer's space, as the last touch event left it.
    engine::Vec2 finger;

    // Garbage job: items dumped (15 once the job has ended) and each item's
    // state, from 1: 0 free, 1 in the net, 2 dumped, 10 locked, 500 falling
    // back, 3 job done.
    int garbageCount = 0;
    std::array<int, 11> garbageFlag{};
    // Frog job: frogs delivered (15 once the job has ended) and each frog's
    // state, from 1: 0 free, 1 in the net, 2 delivered, 10 locked, 333 let go.
    int frogCount = 0;
    std::array<int, 7> frogState{};
    Particles cyanSplash = Particles(11, nullptr);
    /// Whether each windowed job has completed: a job completes once, the
    /// first time its bar reaches its window, whatever `step` holds then.
    bool rakeDone = false;
    bool mopDone = false;
    bool squeegeeDone = false;
    bool soapGunDone = false;
    bool brushDone = false;
    bool waterGunDone = false;
    bool clayDone = false;
    // Feeding: each food 0 on its plate, 1 in the finger, 2 being eaten, 5 refused.
    int burgerState = 0;
    int hotdogState = 0;
    int friesState = 0;
    /// The last random prompt plus 1 (Thinking_Food).
    int thinkingFood = 0;

    // --- Pool, water, characters and feeding props -------------------------------------------
    // Families are indexed from 1; index 0 is null.
    Sprite* swmming_pool_bg_bg = nullptr;
    Sprite* pool_green_dust = nullptr;
    Sprite* swmming_pool_water = nullptr;
    Particles WaterWave_Particle;
    engine::Skeleton* pexal = nullptr;
    engine::Skeleton* fennit = nullptr;
    engine::Skeleton* gorvint = nullptr;
    engine::Skeleton* girl = nullptr;
    engine::Skeleton* tulwesh = nullptr;
    Sprite* thume_panel = nullptr;
    Sprite* burgar = nullptr;
    Sprite* hotdog = nullptr;
    Sprites french_fries_box;
    Sprite* water_top = nullptr;
    Sprite* dustbin = nullptr;
    Sprites squeegee_use;
    Sprites greenari;
    Sprites frog;
    Sprite* dirty_water = nullptr;
    Sprites water_green_part;
    Sprite* ovu_Frame = nullptr;
    Sprite* level_button = nullptr;
    Sprite* more_games_button = nullptr;
    Sprite* next_button = nullptr;
    Sprites garbeg;
    Sprites bubble;
    Particle* Bubble100 = nullptr;

    // --- Target rings and pointer arrows -----------------------------------------------------
    Sprite* Hand_Indicator_frogDrop = nullptr;
    Sprite* Round_dustbin = nullptr;
    Sprites Hand_Indicator_rake;
    Sprite* Round_grass = nullptr;
    Sprites Round_frog;
    Sprites Round_bin;
    Sprite* Round_dust = nullptr;
    Sprites Hand_Indicator_squeegee;
    Sprites Round_algae;
    Sprite* Round_drain = nullptr;
    Sprites Round_garbeg;

    // --- Tool panels: slot backgrounds, thumbs and their grey twins, ticks ------------------
    Sprites panel_button_p1;
    Sprites panel_button_p2;
    Sprites panel_button_p3;
    Sprites panel_button_p4;
    Sprites panel_button_soapZoom;
    Sprites panel_button_pipeZoom;
    Sprite* garbeg_cleaner_thume = nullptr;
    Sprite* garbeg_cleaner_bw_thume = nullptr;
    Sprite* rake_thume = nullptr;
    Sprite* rake_bw_thume = nullptr;
    Sprite* water_pipe_thume = nullptr;
    Sprite* water_pipe_bw_thume = nullptr;
    Sprite* sponge_mop_thume = nullptr;
    Sprite* sponge_mop_bw_thume = nullptr;
    Sprite* squeegee_thume = nullptr;
    Sprite* squeegee_bw_thume = nullptr;
    Sprite* dust_pan_thume = nullptr;
    Sprite* dust_pan_bw_thume = nullptr;
    Sprite* frog_net_thume = nullptr;
    Sprite* frog_net_bw_thume = nullptr;
    Sprite* soap_gun_thume = nullptr;
    Sprite* soap_gun_bw_thume = nullptr;
    Sprite* brush_thume = nullptr;
    Sprite* brush_bw_thume = nullptr;
    Sprite* water_gun_thume = nullptr;
    Sprite* water_gun_bw_thume = nullptr;
    Sprite* pipe_zoom_view_thume = nullptr;
    Sprite* pipe_zoom_view_bw_thume = nullptr;
    Sprite* buket_thume = nullptr;
    Sprite* buket_bw_thume = nullptr;
    Sprite* washing_powder_thume = nullptr;
    Sprite* washing_powder_bw_thume = nullptr;
    Sprite* pluker_thume = nullptr;
    Sprite* pluker_bw_thume = nullptr;
    Sprite* clay_remover_thume = nullptr;
    Sprite* clay_remover_bw_thume = nullptr;
    Sprite* right_button_garbegCleaner = nullptr;
    Sprite* right_button_rake = nullptr;
    Sprite* right_button_waterPipe = nullptr;
    Sprite* right_button_spongeMop = nullptr;
    Sprite* right_button_squeegee = nullptr;
    Sprite* right_button_dustPan = nullptr;
    Sprite* right_button_frogNet = nullptr;
    Sprite* right_button_soapGun = nullptr;
    Sprite* right_button_brush = nullptr;
    Sprite* right_button_waterGun = nullptr;
    Sprite* right_button_pipeZoom = nullptr;
    Sprite* right_button_buket = nullptr;
    Sprite* right_button_washingPowder = nullptr;
    Sprite* right_button_pluker = nullptr;
    Sprite* right_button_clayRemover = nullptr;

    // --- The feeding tray --------------------------------------------------------------------
    Sprite* pool_eating_tube = nullptr;
    Sprites plate;
    Sprite* burgar_plate = nullptr;
    Sprite* hotdog_plate = nullptr;
    Sprites french_fries_box_plate;
    Sprite* burgaruse = nullptr;
    Sprite* french_friesuse = nullptr;
    Sprite* hotdoguse = nullptr;

    // --- Tools and their companions ----------------------------------------------------------
    Sprite* garbeg_cleaner = nullptr;
    Sprites garbeg_inNet;
    Sprite* garbeg_cleaner_top = nullptr;
    Sprite* rake = nullptr;
    Sprite* water_pipe = nullptr;
    Sprite* dirty_top_water = nullptr;
    Particle* Water_Pop = nullptr;
    Sprite* sponge_mop = nullptr;
    Sprite* squeegee = nullptr;
    Sprite* dust_pan = nullptr;
    Sprite* dust_pan_use = nullptr;
    Sprites frog_inNet;
    Sprite* frog_net = nullptr;
    Particle* Bubble_Particle = nullptr;
    Particle* SoapSpray = nullptr;
    Sprite* soap_gun = nullptr;
    Particle* BrushBubblek = nullptr;
    Sprite* brush = nullptr;
    Particle* cleaningSpray = nullptr;
    Sprite* water_gun = nullptr;
    Sprites buket;
    Sprites washing_powder;
    Sprites pluker;
    Sprite* clay_remover = nullptr;

    // --- The two close-ups -------------------------------------------------------------------
    engine::Layer* soapZoomLayer = nullptr;
    Sprite* soap_gun_zoom = nullptr;
    Sprite* water_use = nullptr;
    Sprite* liquid_use55 = nullptr;
    Particle* Bubble55 = nullptr;
    Sprites soap_machin;
    engine::Layer* pipeZoomLayer = nullptr;
    Sprite* pipe_zoom_view_bg = nullptr;
    Sprite* clay = nullptr;
    Sprite* grass = nullptr;

    // --- Hot-spots and targets (invisible; only their boxes count) ---------------------------
    Sprites Gen_efault_rakeSpot;
    Sprite* Gen_efault_mouth = nullptr;
    Sprite* Gen_efault_clayRemover = nullptr;
    Sprite* Gen_efault_pluker = nullptr;
    Sprite* Gen_efault_soapGun = nullptr;
    Sprite* Gen_efault_waterGun = nullptr;
    Sprites Gen_efault_brushSpot;
    Sprite* Gen_efault_rake = nullptr;
    Sprite* Gen_efault_brush = nullptr;
    Sprite* Gen_efault_soapInlet = nullptr;
    Sprite* Gen_efault_frogNet = nullptr;
    Sprite* Gen_efault_dustPan = nullptr;
    Sprite* Gen_efault_squeegee = nullptr;
    Sprite* Gen_efault_algaeHeap = nullptr;
    Sprite* Gen_efault_spongeMop = nullptr;
    Sprite* Gen_efault_waterPipe = nullptr;

    // --- Progress bars -----------------------------------------------------------------------
    Sprite* progressbar_1_right = nullptr;
    Bar* progressbar_2_waterGun = nullptr;
    Bar* progressbar_2_brush = nullptr;
    Bar* progressbar_2_soapGun = nullptr;
    Bar* progressbar_2_squeegee = nullptr;
    Bar* progressbar_2_spongeMop = nullptr;
    Bar* progressbar_2_rake = nullptr;
    Sprite* progressbar_1_left = nullptr;
    Bar* progressbar_2_clayRemover = nullptr;

    Sprite* hintHand = nullptr;

    // --- The touch frame's tables (Pool_Cleaning_View_touch.cpp) ------------------------------

    /// A ready value's pick-up: a touch in `target`'s box at `ready` sets
    /// `held`, hides the hint hand, clicks, hides the thumb (unless `keepsThumb`),
    /// shows the tool and its companions, starts the working sound and saves
    /// the return spots.
    struct PickUp {
        int ready = 0;
        int held = 0;
        Sprite* Pool_Cleaning_View::*target = nullptr;
        Sprite* Pool_Cleaning_View::*tool = nullptr;
        Sprite* Pool_Cleaning_View::*second = nullptr;      // a second sprite shown, or none
        Sprites Pool_Cleaning_View::*toolFamily = nullptr;  // or member 1 of a family
        Particle* Pool_Cleaning_View::*particles[2] = {};   // particles shown with the tool
        const char* sound = nullptr;                        // the working loop, or none
        unsigned Pool_Cleaning_View::*soundId = nullptr;
        bool soundPlays = false;                       // the loop plays while held (else paused)
        bool keepsThumb = false;                       // a trip with a lying tool hides nothing
        Sprite* Pool_Cleaning_View::*home2 = nullptr;  // toolHome2 takes its position
        bool homeFromTool = false;                     // toolHome is the tool's, not the target's
    };
    static const std::span<const PickUp> kPickUps;

    /// A scrubbing tool's drag at `held`: the tool follows the finger with its
    /// hot-spot (and `particle`) at `offset`; every spot the hot-spot meets
    /// that is not yet spent (and its twin, if any) loses `wear` of opacity,
    /// the bar gains `gain` and the working sound plays.
    struct Scrub {
        int held = 0;
        Sprite* Pool_Cleaning_View::*tool = nullptr;
        Sprite* Pool_Cleaning_View::*hotSpot = nullptr;
        engine::Vec2 offset{};
        Sprites Pool_Cleaning_View::*spots = nullptr;       // a family of spots, from 1
        Sprite* Pool_Cleaning_View::*spot = nullptr;        // or a single one
        Sprites Pool_Cleaning_View::*twins = nullptr;       // worn with the spot of the same number, or none
        Particle* Pool_Cleaning_View::*particle = nullptr;  // rides on the hot-spot, or none
        double wear = 0;
        Bar* Pool_Cleaning_View::*bar = nullptr;
        double gain = 0;
        unsigned Pool_Cleaning_View::*soundId = nullptr;
    };
    static const std::span<const Scrub> kScrubs;
    /// The drag at 5, 17, 49 and 60 (the rake, the squeegee, the brush, the
    /// clay remover): the scrub of the row `step` holds.
    bool scrubDrag();

    /// A ready value's tap that works a close-up: a touch in the target's box
    /// at `ready` sets `tapped`, hides the hint hand, clicks, and runs `then`,
    /// whose delayed callbacks set the next ready value.
    struct Tap {
        int ready = 0;
        int tapped = 0;
        Sprite* Pool_Cleaning_View::*target = nullptr;
        Sprites Pool_Cleaning_View::*family = nullptr;  // or member `member` of a family
        size_t member = 0;
        const char* click = nullptr;
        void (Pool_Cleaning_View::*then)() = nullptr;
    };
    static const std::span<const Tap> kTaps;

    /// A held value's early release: `step` goes back to `ready`, the return
    /// sound plays, the tool flies home in 0.5 s (hiding unless `staysShown`),
    /// the thumb shows 0.5 s later, the working sound stops, and the drag hint
    /// restarts after 0.5 s where `hint` says so. `extra` does the job's own
    /// part; a release with an item or frog in the net is the job's alone.
    struct Release {
        int held = 0;
        int ready = 0;
        Sprite* Pool_Cleaning_View::*tool = nullptr;
        Sprites Pool_Cleaning_View::*toolFamily = nullptr;
        Sprite* Pool_Cleaning_View::*second = nullptr;  // flies to toolHome2
        Sprite* Pool_Cleaning_View::*thumb = nullptr;
        unsigned Pool_Cleaning_View::*soundId = nullptr;
        bool hint = false;
        bool staysShown = false;
        bool (Pool_Cleaning_View::*takeOver)() = nullptr;  // handles the release itself when true
        void (Pool_Cleaning_View::*extra)() = nullptr;
    };
    static const std::span<const Release> kReleases;

    /// One block of the move handler, walked in order on every move event: a
    /// held value's drag work (run while `step` holds it), or a check that
    /// runs whatever `step` holds (`held` kAnyStep: patch bursts, bar windows).
    /// A block answering true ends the event.
    struct MoveBlock {
        int held = 0;
        bool (Pool_Cleaning_View::*block)() = nullptr;
    };
    static constexpr int kAnyStep = -1;
    static const std::span<const MoveBlock> kMoveBlocks;

    // --- Panel moves (Pool_Cleaning_View_panels.cpp) -----------------------------------------
    /// Slides a panel's rows in (left panels +500, right ones -500), 0.2 s
    /// apart from `delay`, with one swoosh per row (by `swoosh`, which must
    /// differ from a slide-out's pending at the same time).
    void slideIn(pool::Panel panel, float delay,
                 void (Pool_Cleaning_View::*swoosh)(float) = &Pool_Cleaning_View::ToolBack_Sound2);
    /// Slides a panel's rows and ticks out, 0.2 s apart from `delay`, with a swoosh per row.
    void slideOut(pool::Panel panel, float delay,
                  void (Pool_Cleaning_View::*swoosh)(float) = &Pool_Cleaning_View::ToolBack_Sound);
    /// Opens (scale 1) or closes (scale 0) a close-up from the screen's centre with a hop, after `delay`.
    static void zoom(engine::Node* closeUp, float scale, float delay);
    /// The row's grey twin hides after `delay`: the row is current.
    void makeCurrent(Sprite* grey, float delay);
    /// The row's grey twin shows after `delay`: the row is used.
    void markUsed(Sprite* grey, float delay);
    /// The tick grows at the centre after `delay` and flies onto the grey twin.
    void tickAward(Sprite* tick, const Sprite* grey, float delay);
    /// Moves a bar back or front by `dx` in 1 s after `delay`.
    static void barMove(engine::Node* bar, float dx, float delay);
    /// The right bar back's trip with a finished tool's bar: out by 500 in 1 s
    /// after 1 s, then, after `wait`, back in 1 s over the next tool's bar.
    void barBackOutAndIn(float wait);
    /// Sets `step` to `value` after `seconds`.
    void stepLater(float seconds, int value);
    /// Sets `step` to `value` after `seconds`, but only if `step` then still
    /// holds `onlyFrom` (a later callback may have moved the level on).
    void stepLaterFrom(float seconds, int onlyFrom, int value);

protected:
    Pool_Cleaning_View() = default;

private:
    // Set-up.
    void buildNodes(std::span<const pool::NodeRow> rows);
    void buildNode(const pool::NodeRow& row);
    engine::Node* parentOf(const pool::NodeRow& row);
    void startIntro();
    void openPopUp();

    // Touch frame.
    void topButtons();
    bool pickUp(const PickUp& row);
    bool tap(const Tap& row);
    bool release(const Release& row);
    /// Stops the hint hand and hides it, and cancels a drag hint a let-go still has waiting.
    void hideHint();
    /// The drag hint 0.5 s after a let-go, tagged so that a pick-up cancels it.
    void hintAfterRelease();

    // Shared by the jobs (Pool_Cleaning_View_jobs.cpp).
    /// Moves `node` out of every tool's reach.
    static void park(engine::Node* node);
    /// Sets every state of a table indexed from 1 to `value`, but state
    /// `except` (if any) to `exceptValue`.
    static void setStates(std::span<int> states, int value, int except = 0, int exceptValue = 0);
    /// The first index from 1 whose state is `value`; 0 for none.
    static int firstWith(std::span<const int> states, int value);
    /// Hides a pointer arrow, stops its bob and parks it.
    static void hideArrow(Sprite* arrow);
    /// Lowers `sprite`'s opacity by `decrement`, keeping the integer part.
    static void wear(Sprite* sprite, double decrement);
    /// Adds `increment` to `bar`, summed in double precision.
    static void fill(Bar* bar, double increment);
    /// True once: the first time `bar` reads `low` or more while `done` is
    /// false; the bar is then set to 100 and `done` to true.
    static bool reached(Bar* bar, float low, bool& done);
    /// A gun's drag over the 250 foam bubbles: the gun follows the finger with
    /// its hot-spot at `offset`; each bubble under the hot-spot that `foams`
    /// can change (a tiny one foams, or a foamed one is washed away) changes
    /// and adds 0.4 to `bar`.
    void sprayBubbles(Sprite* gun, Sprite* hotSpot, engine::Vec2 offset, bool foams, Bar* bar);
    /// A faded patch bursts at `at` with the praise, and it and its arrow are parked.
    void burstPatch(Sprite* patch, Sprite* arrow, engine::Vec2 at, float scale);
    /// The end of a job on its panel row, timed from its tick at `at`.
    struct RowEnd {
        Sprite* Pool_Cleaning_View::*thumb = nullptr;  // the row's colour thumb
        float at = 0;                                  // the tick's award
        bool showsThumb = true;                        // the colour thumb shows with the tick
        Sprite* Pool_Cleaning_View::*next = nullptr;   // the next row's colour thumb, or none
        float nextAt = -1;                             // its sparkle; -1: with the row marked used
        int hint = 0;                                  // then the hint: 0 none, 1 drag, 2 tap
        int step = -1;                                 // set 0.1 s after `nextAt`; -1 none
        bool changesPanel = false;                     // the next row is on the panel that comes in
    };
    /// The row's chain: the thumb shows (if it does) and the tick flies onto
    /// the grey twin at `at`, the star sounds 0.5 s later and the row is marked
    /// used 1.5 s later, when a next row on the same panel is made current; at
    /// `nextAt` the next row sparkles and the hint starts, and `step` follows
    /// 0.1 s later. With `changesPanel` the row's panel slides out as the row
    /// is marked used and the next row's panel slides in 1.4 s later.
    void endRow(const RowEnd& end);
    /// The common end of a tool's job on its panel row: the tool flies home in
    /// 1 s and hides, its sound stops, and the row ends with its tick at 1 s
    /// (endRow), the next row (if any) sparkling at 2.5 s with the hint of
    /// `hintType`; `next` is set at 2.6 s.
    void endToolJob(Sprite* tool, unsigned soundId, Sprite* Pool_Cleaning_View::*thumb,
                    Sprite* Pool_Cleaning_View::*nextThumb, int next, int hintType = 1);
    /// The particles that travel with the tool held at `held` fly back to
    /// their set-up spots in `seconds` and hide.
    void particlesHome(int held, float seconds);

    // The two nets (Pool_Cleaning_View_nets.cpp).
    /// One net job: its step values, its creatures' states and count, the net
    /// and what flies with it, the hot-spot and where the caught creature
    /// rides, the jump over the bin, the rings, creatures and their in-net
    /// copies, their homes, the drop target, the thumb, and the job's own
    /// parts of a catch, a delivery, a let-go and the return home.
    struct NetJob {
        int ready = 0;
        int delivering = 0;  // busy while the delivery runs
        int lettingGo = 0;   // busy while a let-go creature goes home
        int letGoState = 0;  // a let-go creature's state
        std::span<int> (*states)(Pool_Cleaning_View&) = nullptr;
        int Pool_Cleaning_View::*count = nullptr;
        Sprite* Pool_Cleaning_View::*net = nullptr;
        Sprite* Pool_Cleaning_View::*second = nullptr;  // flies with the net to toolHome2, or none
        Sprite* Pool_Cleaning_View::*hotSpot = nullptr;
        engine::Vec2 spotOffset{};   // the hot-spot from the finger
        engine::Vec2 carryOffset{};  // the caught creature from the finger
        engine::Vec2 netJumpTo{};
        engine::Vec2 secondJumpTo{};
        Sprites Pool_Cleaning_View::*rings = nullptr;
        Sprites Pool_Cleaning_View::*creatures = nullptr;
        Sprites Pool_Cleaning_View::*inNet = nullptr;
        std::span<const engine::Vec2> homes{};
        Sprite* Pool_Cleaning_View::*drop = nullptr;
        bool showsDrop = false;  // the drop target shows only while a creature is carried
        Sprite* Pool_Cleaning_View::*thumb = nullptr;
        void (Pool_Cleaning_View::*caught)(int k) = nullptr;
        void (Pool_Cleaning_View::*delivered)(int k) = nullptr;
        void (Pool_Cleaning_View::*letGo)(int k) = nullptr;
        void (Pool_Cleaning_View::*backHome)(int k) = nullptr;  // 0.5 s after a let-go
    };
    static const NetJob kGarbageNet;
    static const NetJob kFrogNet;
    /// The drag with a net: it follows the finger, catches, carries and delivers.
    bool netDrag(const NetJob& job);
    void netCatch(const NetJob& job, int k);
    void netDeliver(const NetJob& job, int k);
    /// A release with a creature in the net lets it go home; false when the net is empty.
    bool netLetGo(const NetJob& job);

    // Garbage job: a catch splashes, a delivery drops the item into the bin.
    void garbageCaught(int k);
    void garbageDelivered(int k);
    void garbageLetGo(int k);
    void garbageBackHome(int k);
    /// Item k's splash at its home, kept in `cyanSplash[k]`.
    void splash(int k);
    void splashWithSound(int k);

    // Drain pipe.
    void drainDone();

    // Dust pan.
    /// The first two trips: the pan tips its load into the bin and comes back for the next.
    void dustPanTrip(int trip);
    /// The third trip: the pan goes home and the second panel gives way to the third.
    void dustPanLastTrip();

    // Frog net: a delivered frog hops off the left edge.
    void frogDelivered(int k);
    void frogBackHome(int k);

    // Pipe close-up, refill and feeding.
    void refill();
    /// The food pick-up at 63: the first food on its plate under the finger.
    void foodPickUp();
    /// Every release: a food in the finger flies back to its plate.
    void foodRelease();
    void prompt(int food);
    void eat(int food);
    void refuse(int food);
    void characterPlays(int number, const char* animation);

    // Soap machine.
    /// A carried tool pours into the machine: it jumps over the inlet, its two
    /// pouring frames take turns while `level` rises, it flies home, and its
    /// row `end` ends with the tick at 4.5 s (so the next row and the hint come
    /// at 6 s, the step at 6.1 s).
    void pourIntoMachine(Sprites& tool, Sprite* level, RowEnd end);

    bool m_leaving = false;
};
