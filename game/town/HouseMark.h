// HouseMark: the state of a house button of a town screen, read from and written to the
// button itself so that the screen shows exactly what the search will take.
//
// A house button carries its mark as a child Image named "Mark": hidden (white, alpha 0) while
// the house is free, shown (white, alpha 1) while it is marked for the search or was searched
// on an earlier visit. A searched house is also disabled, so the search collects exactly the
// houses whose mark is shown and whose button is enabled. A button without a "Mark" child
// reads as free and ignores the writes.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace town {

enum class HouseState { Free, Marked, Blocked };

struct HouseMark {
    static constexpr engine::Color kFreeColour{1, 1, 1, 0};
    static constexpr engine::Color kMarkedColour{1, 1, 1, 1};
    static constexpr const char* kMarkName = "Mark";

    // The button's mark image, or null when it has none.
    static engine::Image* mark(const engine::Button& house);
    static bool shown(const engine::Button& house);
    static void show(engine::Button& house, bool shown);
    // Free, marked (shown, enabled) or blocked (shown, disabled).
    static HouseState state(const engine::Button& house);
};

}  // namespace town
