#include "bots/GuestRoomLevelBot.h"

#include "bots/ClothWashBot.h"
#include "bots/GuestRoomBot.h"
#include "game/app/Globals.h"

namespace bots {

using Phase = GuestRoomBot::Phase;

bool GuestRoomLevelBot::inLevel() const {
    return GuestRoomBot(m_host, m_seed).scene() != nullptr || ClothWashBot(m_host).scene() != nullptr;
}

bool GuestRoomLevelBot::ended() const {
    const GuestRoomBot room(m_host, m_seed);
    return room.scene() != nullptr && room.phase() == Phase::End;
}

bool GuestRoomLevelBot::playNext() {
    if (ClothWashBot washer(m_host); washer.scene() != nullptr) {
        const std::string error = washer.play();
        return check(error.empty(), "the washing machine: " + error);
    }
    GuestRoomBot room(m_host, m_seed);
    if (!check(room.scene() != nullptr, "the guest room is not on show")) {
        return false;
    }
    // One phase at a time, so that whoever drives the bot can step in between;
    // the room's part ends where the washing machine comes on top.
    const Phase stop = static_cast<Phase>(static_cast<int>(room.phase()) + 1);
    return check(room.playUntil(stop), room.failure()) && check(room.lostPicture().empty(), room.lostPicture());
}

bool GuestRoomLevelBot::leave() {
    GuestRoomBot room(m_host, m_seed);
    return check(room.playUntil(Phase::Left), room.failure()) &&
           check(LEVELNO == 8, "the guest room's next button set level " + std::to_string(LEVELNO));
}

}  // namespace bots
