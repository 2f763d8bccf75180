// SceneIds: the game's scenes, by build index, and their names: the one list that the scene
// registry, the command line's --scene and its --help read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct SceneIds {
    static constexpr int kBoot = 0;
    static constexpr int kTutorial = 1;
    static constexpr int kFirstBattle = 2;
    static constexpr int kWorldMap = 3;
    static constexpr int kTown = 4;
    static constexpr int kBattle = 5;

    // Index i names scene i.
    static constexpr std::array<std::string_view, 6> kNames = {"boot",      "tutorial", "first battle",
                                                               "world map", "town",     "battle"};
    static constexpr int kCount = static_cast<int>(kNames.size());

    static std::vector<std::string> names() { return {kNames.begin(), kNames.end()}; }
};
