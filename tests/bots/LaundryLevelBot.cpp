#include "bots/LaundryLevelBot.h"

#include <limits>

#include "bots/LaundryBot.h"
#include "game/app/Globals.h"

namespace bots {

bool LaundryLevelBot::inLevel() const { return LaundryBot(m_host, m_seed).scene() != nullptr; }

bool LaundryLevelBot::ended() const { return LaundryBot(m_host, m_seed).nextButtonCame(); }

bool LaundryLevelBot::playNext() {
    LaundryBot laundry(m_host, m_seed);
    // One phase at a time, so that whoever drives the bot can step in between.
    const std::string error = laundry.playUntil(std::numeric_limits<int>::max(), 1);
    return check(error.empty(), error) && check(laundry.lostPicture().empty(), laundry.lostPicture());
}

bool LaundryLevelBot::leave() {
    LaundryBot laundry(m_host, m_seed);
    const std::string error = laundry.leaveByNextButton();
    return check(error.empty(), error) &&
           check(LEVELNO == 6, "the laundry's next button set level " + std::to_string(LEVELNO));
}

}  // namespace bots
