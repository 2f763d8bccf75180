// Fuzz target: the save editor's fields. The first byte picks the entry, the rest is what was
// typed; the form check must never crash, and a number it accepts must read whole as an int32.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/boot/StartScene.h"

namespace {
const char* const kKeys[] = {"Gas",
                             "Money",
                             "Traps",
                             "Weapon",
                             "Town_search_data_0",
                             "Traps_position",
                             "People_position",
                             "upgrade_barricade",
                             "UpgradeWeapon",
                             "NotAnEntry"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string key = kKeys[data[0] % (sizeof(kKeys) / sizeof(kKeys[0]))];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool accepted = StartScene::acceptsText(key, text);
    if ((key == "Gas" || key == "Money" || key == "upgrade_barricade") && accepted) {
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) std::abort();
    }
    if (key == "NotAnEntry" && accepted) std::abort();
    return 0;
}
