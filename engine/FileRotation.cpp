/*
 * One stat decides and one rename does the move, replacing an older ".1" in the same step.
 */
#include "engine/FileRotation.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool rotateIfFull(const std::string& path, std::uintmax_t limit, std::string* error) {
    struct stat st {};
    // An absent or non-regular path counts as nothing to do, and `error` stays untouched.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (static_cast<std::uintmax_t>(st.st_size) < limit) return false;
    const std::string older = path + ".1";
    if (std::rename(path.c_str(), older.c_str()) != 0) {
        if (error) *error = "cannot move " + path + " to " + older + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
