// FightSounds: the recipes of every sound of a fight, synthesised by the game itself and
// registered in the SoundLibrary under these names (clips are made on first play):
//
//   shot_pistol  shot_smg  shot_shotgun  shot_rifle      the avatar's shots, one per weapon
//   shot_heavy   shot_flame  shot_gauss  shot_launcher   family
//   reload          a magazine out, in and the slide
//   barricade_hit   a blow on the barricade's planks
//   enemy_fall      a groan and a body falling
//   trap_blast      a gas balloon or mine going off
//   trap_spring     a bear trap or star snapping shut
//   survivor_shot   a squad member's shot from behind the barricade (lighter, further away)
//   victory         the short major jingle of a won fight
//   defeat          the falling minor jingle of a lost one
//   click           a button press
#pragma once

#include <array>
#include <string>

namespace scenes {

class FightSounds {
public:
    static constexpr std::array<const char*, 8> kShotFamilies = {"pistol", "smg",   "shotgun", "rifle",
                                                                 "heavy",  "flame", "gauss",   "launcher"};
    static constexpr std::array<const char*, 17> kNames = {
        "shot_pistol", "shot_smg",      "shot_shotgun", "shot_rifle",    "shot_heavy", "shot_flame",
        "shot_gauss",  "shot_launcher", "reload",       "barricade_hit", "enemy_fall", "trap_blast",
        "trap_spring", "survivor_shot", "victory",      "defeat",        "click"};

    // Registers every sound above (once; later calls keep the clips already made).
    static void registerAll();
    // "shot_" + family, e.g. shotFor("shotgun") is "shot_shotgun".
    static std::string shotFor(const std::string& family);
};

}  // namespace scenes
