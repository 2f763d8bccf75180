// SceneIds: the build index of each scene of the game.
#pragma once

struct SceneIds {
    static constexpr int kBoot = 0;
    static constexpr int kTutorial = 1;
    static constexpr int kFirstBattle = 2;
    static constexpr int kWorldMap = 3;
    static constexpr int kTown = 4;
    static constexpr int kBattle = 5;
};
