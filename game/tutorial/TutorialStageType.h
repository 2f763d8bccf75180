// TutorialStageType: the stages of the town's tutorial, saved by their integer value.
#pragma once

#include <cstdint>

namespace Project::Meta::Tutorial::Services {

enum class TutorialStageType : int32_t { Empty = 0, FirstGame = 1, UpWeapon = 2, Traps = 3, SecondWeapon = 4 };

}  // namespace Project::Meta::Tutorial::Services
