// FileRotation: size limits for the files the game appends to for ever (its log, the
// analytics events). A file that has reached its limit becomes "<path>.1" (replacing the
// older generation) and the next line starts a new file: the newest lines are kept, with one
// older generation beside them, and the folder never holds more than about twice the limit.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The limit of each of the game's growing files, in bytes.
inline constexpr std::uintmax_t kRotateAtBytes = 2u << 20;

// Moves `path` to "<path>.1" when it holds at least `limit` bytes. True when it moved it;
// false when there was nothing to do or the rename failed (`error` then says why).
bool rotateIfFull(const std::string& path, std::uintmax_t limit, std::string* error = nullptr);

}  // namespace engine
