// The game session every game test and playthrough test runs in: it boots the
// game as the phone does (see GameSession.h), and when it ends it checks that
// every asset the game asked for is in the manifest and was generated.
#pragma once

#include "support/GameSession.h"

namespace gametest {

class GameHost : public GameSession {
public:
    using GameSession::GameSession;
    ~GameHost();
};

}  // namespace gametest
