// Plays level 1, room repair, the way a child would: every tool is found by
// its picture, dragged onto its target with as many move events as the rub
// needs, every tap lands on the picture the hint points at, and the bot waits
// for the flights between. Each waiting step of the level has one piece of
// work in a table, so the bot goes on from whatever step the room shows.
#pragma once

#include "bots/LevelBot.h"

class RoomCleaningFixing;

namespace bots {

class RoomRepairBot : public LevelBot {
public:
    using LevelBot::LevelBot;

    /// Before the picture job, hangs picture 4 over picture 3 so that one tap
    /// cleans both; before the vacuum, lays heap 6 beside heap 5 so that one
    /// move takes both. Either must still end the level.
    bool framesTogether = false;
    bool heapsTogether = false;

    [[nodiscard]] const char* name() const override { return "room repair"; }
    [[nodiscard]] bool inLevel() const override { return scene() != nullptr; }
    [[nodiscard]] bool ended() const override;
    bool playNext() override;
    /// Taps the coin panel's next button (before the 3 s hand-over to the
    /// reception) and checks the ad break follows with level 2.
    bool leave() override;

    [[nodiscard]] RoomCleaningFixing* scene() const;

private:
    struct Work {
        int step;
        void (RoomRepairBot::*play)(RoomCleaningFixing& room);
    };
    static const Work kWork[];

    /// Waits until the room takes taps at a waiting step; false if it never does.
    bool settle();
    /// Lets go of the held tool and waits for the room to settle again.
    void releaseAndSettle();
    engine::Vec2 roomPoint(engine::Vec2 point) const;
    /// Rubs at `point` until `done`, or `moves` moves in exact mode.
    void rubUntil(engine::Vec2 point, int moves, const std::function<bool()>& done);

    void bottle(RoomCleaningFixing& room);
    void water(RoomCleaningFixing& room);
    void wallTap(RoomCleaningFixing& room);
    void detergent(RoomCleaningFixing& room);
    void spongeIntoBucket(RoomCleaningFixing& room);
    void dirt(RoomCleaningFixing& room);
    void spray(RoomCleaningFixing& room);
    void napkin(RoomCleaningFixing& room);
    void pictures(RoomCleaningFixing& room);
    void basketTap(RoomCleaningFixing& room);
    void bees(RoomCleaningFixing& room);
    void dirtyFruit(RoomCleaningFixing& room);
    void cleanFruit(RoomCleaningFixing& room);
    void sofaTap(RoomCleaningFixing& room);
    void stuffing(RoomCleaningFixing& room);
    void seam(RoomCleaningFixing& room);
    void springs(RoomCleaningFixing& room);
    void vacuum(RoomCleaningFixing& room);
    void windowTap(RoomCleaningFixing& room);
    void panes(RoomCleaningFixing& room);
    void lampTap(RoomCleaningFixing& room);
    void lampTopOff(RoomCleaningFixing& room);
    void brokenGlass(RoomCleaningFixing& room);
    void brokenLamp(RoomCleaningFixing& room);
    void newLamp(RoomCleaningFixing& room);
    void lampSwitch(RoomCleaningFixing& room);
    void lampTopBackThenPillow(RoomCleaningFixing& room);
    void lumps(RoomCleaningFixing& room);
    void oldPillow(RoomCleaningFixing& room);
    void material(RoomCleaningFixing& room);
    void materialTap(RoomCleaningFixing& room);
    void scissors(RoomCleaningFixing& room);
    void pillowSeam(RoomCleaningFixing& room);
    void cotton(RoomCleaningFixing& room);
    void coverSeam(RoomCleaningFixing& room);
};

}  // namespace bots
