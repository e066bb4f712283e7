#include "bots/PoolLevelBot.h"

#include "bots/PoolBot.h"
#include "game/app/Globals.h"

namespace bots {

bool PoolLevelBot::inLevel() const { return PoolBot(m_host, m_seed).scene() != nullptr; }

bool PoolLevelBot::ended() const { return PoolBot(m_host, m_seed).nextButtonIn(); }

bool PoolLevelBot::playNext() {
    PoolBot pool(m_host, m_seed);
    // One job at a time, so that whoever drives the bot can step in between.
    const bool last = pool.atLastJob();
    const std::string error = pool.play(1);
    return check(error.empty(), error) && check(pool.lostPicture().empty(), pool.lostPicture()) &&
           (!last || waitUntil([this] { return ended(); }, 10, "the pool's next button"));
}

bool PoolLevelBot::leave() {
    PoolBot pool(m_host, m_seed);
    return check(pool.leaveByNextButton(), pool.failure()) &&
           check(LEVELNO == 7, "the pool's next button set level " + std::to_string(LEVELNO));
}

}  // namespace bots
