// SlashList: the text encodings used inside the saved record's string fields.
//
// Slash list: every item is followed by one "/" ("5600/4300/"); a list of n items holds
// exactly n "/". Reading walks the text one character at a time: a "/" closes the current
// item (which may be empty), every other character (digits, ",", "-", letters, spaces) is
// part of it, and text after the last "/" belongs to no item ("5/7" is the single item "5").
//
// Comma items: numbers separated by "," with no trailing one, used inside one item of the
// town enemy lists ("0,1,5"). Comma-terminated list: every item followed by one ","
// ("0,4,7,"), text after the last "," ignored; the town search lists use it.
//
// The saved texts are written by the game or typed on the save editor, so readers are
// lenient rather than strict: a number that does not parse reads as 0, and no input makes
// them throw or read out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Helpers {

// Decimal int32 with an optional leading "+" or "-", surrounding spaces and tabs allowed.
// Values beyond the int32 range saturate to its bounds; anything else (empty text, a lone
// sign, letters, "1,2", "3.5") reads as 0.
int32_t toInt(std::string_view text);

// The items of a slash list, in order, as text.
std::vector<std::string> readSlashItems(std::string_view text);

// One number per slash-list item (see toInt for items that are not numbers).
std::vector<int32_t> readSlashInts(std::string_view text);

// Exactly `count` numbers: entry i is item i of the list, or `fallback` when the list has
// fewer items; items beyond `count` are ignored. For readers with fixed room (eleven
// weapons, six towns, four trap kinds).
std::vector<int32_t> readSlashInts(std::string_view text, std::size_t count, int32_t fallback);

// Each item followed by "/"; numbers in plain decimal ("-300/"). Items are written as given:
// a text item that itself holds "/" would split into two on reading.
std::string writeSlashList(const std::vector<int32_t>& items);
std::string writeSlashList(const std::vector<std::string>& items);

// Comma items of one enemy-list item: "0,1,5" -> {0, 1, 5}. The empty text has no items;
// an empty piece between two commas reads as 0.
std::vector<int32_t> readCommaInts(std::string_view text);

// The items of a comma-terminated list, in order, as text: "2,5," -> {"2", "5"};
// "2,5" -> {"2"}.
std::vector<std::string> readCommaTerminated(std::string_view text);

// Each item followed by ",".
std::string writeCommaTerminated(const std::vector<int32_t>& items);
std::string writeCommaTerminated(const std::vector<std::string>& items);

}  // namespace Helpers
