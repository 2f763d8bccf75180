// GameInfo: the game's name and version, shown on the start screen and in logs.
#pragma once

namespace game {

struct GameInfo {
    static constexpr const char* kTitle = "LASTLINE";
    static constexpr const char* kVersion = "0.1.0";
};

}  // namespace game
