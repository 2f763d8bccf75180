/*
 * Converts a save-store entry to one line of text and back, choosing the value's type by the word
 * after the key.
 */
#include "engine/automation/StoreEntryText.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::string StoreEntryText::format(const std::string& key, const KeyValueStore::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return key + " int " + std::to_string(*i);
    return key + " text " + std::get<std::string>(value);
}

std::optional<StoreEntryText::Entry> StoreEntryText::parse(std::string_view line, std::string& error) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t keyEnd = line.find(' ');
    // An empty line has no space and a line that starts with a space has an empty key; both end
    // here.
    if (keyEnd == 0 || keyEnd == std::string_view::npos) {
        error = "expected 'KEY int N' or 'KEY text VALUE'";
        return std::nullopt;
    }
    const std::string key(line.substr(0, keyEnd));
    if (key.find('\t') != std::string::npos) {
        error = "a key holds no tabs";
        return std::nullopt;
    }
    const std::string_view rest = line.substr(keyEnd + 1);
    // Without this case "KEY text" would be refused, as the next test needs the space. Just one
    // space is dropped there: "KEY text  a" gives " a".
    if (rest == "text") return Entry{key, std::string()};
    if (rest.starts_with("text ")) return Entry{key, std::string(rest.substr(5))};
    if (rest.starts_with("int ")) {
        const std::string_view number = rest.substr(4);
        int32_t v = 0;
        const char* end = number.data() + number.size();
        const auto [ptr, ec] = std::from_chars(number.data(), end, v);
        // from_chars stops at the first character it can't use, so "12x" leaves ptr short of end,
        // while 2147483648 sets ec. It takes no plus sign, so "+5" is refused too.
        if (number.empty() || ec != std::errc() || ptr != end) {
            error = "'" + key + "': int needs a whole number from -2147483648 to 2147483647, got '" +
                    std::string(number) + "'";
            return std::nullopt;
        }
        return Entry{key, v};
    }
    error = "'" + key + "': expected 'int N' or 'text VALUE' after the key";
    return std::nullopt;
}

}  // namespace engine
