// StoreEntryText: the one-line text form of a save-store entry, as the script runner prints it
// and as preset files are written: "KEY int N" or "KEY text VALUE" (VALUE is the rest of the
// line, exactly as stored). Keys hold no spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/KeyValueStore.h"

namespace engine {

class StoreEntryText {
public:
    using Entry = std::pair<std::string, KeyValueStore::Value>;

    static std::string format(const std::string& key, const KeyValueStore::Value& value);
    // "KEY absent", what `get` prints for a missing key.
    static std::string absent(const std::string& key) { return key + " absent"; }

    // Reads one entry line (a trailing "\r" is ignored). "KEY text" without a value is the
    // empty text. On failure returns nothing and says why.
    static std::optional<Entry> parse(std::string_view line, std::string& error);
};

}  // namespace engine
