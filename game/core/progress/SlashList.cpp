/*
 * Converts between the record's text lists and vectors of numbers or strings. The slash and
 * comma-terminated forms share one reader and one writer that differ only in the terminator, while
 * readCommaInts splits on its own because there the last piece counts without a comma. Numbers are
 * read through toInt, so malformed items give 0 instead of an error. A written list reads back to
 * the same items as long as no item contains the terminator.
 */
#include "game/core/progress/SlashList.h"

#include <limits>
#include <type_traits>

namespace Helpers {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Items of a list in which every item is followed by `terminator`; the tail after the last
// terminator is dropped.
std::vector<std::string> readTerminated(std::string_view text, char terminator) {
    std::vector<std::string> items;
    std::string current;
    for (char c : text) {
        if (c == terminator) {
            items.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it must be cleared before the next
            // item is collected.
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    return items;
}

template <typename Item>
std::string writeTerminated(const std::vector<Item>& items, char terminator) {
    std::string out;
    for (const Item& item : items) {
        // The choice has to be made at compile time, because std::to_string has no overload for
        // std::string.
        if constexpr (std::is_same_v<Item, std::string>) {
            out += item;
        } else {
            out += std::to_string(item);
        }
        out.push_back(terminator);
    }
    return out;
}

}  // namespace

int32_t toInt(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    text = text.substr(begin, end - begin);

    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;

    // Accumulate the magnitude in 64 bits and stop growing it past the int32 range, so that
    // arbitrarily long digit runs cannot overflow.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        // Growth stops once the magnitude passes 2147483648, but the loop runs on so that a later
        // non-digit still makes the whole text read as 0.
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (c - '0');
    }
    if (negative) {
        // The magnitude 2147483648 is exactly the int32 minimum when negative, while a positive
        // one saturates to 2147483647.
        return magnitude >= kLimit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-magnitude);
    }
    return magnitude >= kLimit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(magnitude);
}

std::vector<std::string> readSlashItems(std::string_view text) {
    return readTerminated(text, '/');
}

std::vector<int32_t> readSlashInts(std::string_view text) {
    std::vector<int32_t> values;
    for (const std::string& item : readTerminated(text, '/')) values.push_back(toInt(item));
    return values;
}

// Fallbacks fill only the places the list does not reach; an unreadable item still reads as 0.
// With count 3 and fallback 9, "5/x/" gives {5, 0, 9}.
std::vector<int32_t> readSlashInts(std::string_view text, std::size_t count, int32_t fallback) {
    std::vector<int32_t> values(count, fallback);
    std::size_t index = 0;
    std::string current;
    for (char c : text) {
        // Keeps the write below inside `values`, also when count is 0.
        if (index >= count) break;
        if (c == '/') {
            values[index++] = toInt(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    return values;
}

std::string writeSlashList(const std::vector<int32_t>& items) {
    return writeTerminated(items, '/');
}

std::string writeSlashList(const std::vector<std::string>& items) {
    return writeTerminated(items, '/');
}

std::vector<int32_t> readCommaInts(std::string_view text) {
    std::vector<int32_t> values;
    // Without this the final push would turn empty text into {0}.
    if (text.empty()) return values;
    std::string current;
    for (char c : text) {
        if (c == ',') {
            values.push_back(toInt(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // Adds the piece after the last comma, so "2,5," gives {2, 5, 0} here.
    values.push_back(toInt(current));
    return values;
}

std::vector<std::string> readCommaTerminated(std::string_view text) {
    return readTerminated(text, ',');
}

std::string writeCommaTerminated(const std::vector<int32_t>& items) {
    return writeTerminated(items, ',');
}

std::string writeCommaTerminated(const std::vector<std::string>& items) {
    return writeTerminated(items, ',');
}

}  // namespace Helpers
