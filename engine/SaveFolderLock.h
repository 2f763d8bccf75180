// SaveFolderLock: one running copy of the game per save folder. Two copies on one folder
// would each write their own record over the other's; the second copy is turned away.
//
// The lock is an advisory lock on "<folder>/lastline.lock" (the file holds the holder's
// process id, for a person who looks). The system drops it when the holder ends in any way,
// a crash or kill -9 included, so a stale file never locks anyone out.
#pragma once

#include <string>

namespace engine {

class SaveFolderLock {
public:
    enum class Result {
        Locked,       // this copy holds the folder
        HeldByOther,  // another running copy holds it
        Unavailable,  // no lock can be made (read-only folder...): the game goes on without
    };

    SaveFolderLock() = default;
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Takes the lock of `folder` without waiting; `why` says what went wrong otherwise.
    Result acquire(const std::string& folder, std::string& why);
    void release();
    bool held() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "lastline.lock";

private:
    int fd_ = -1;
};

}  // namespace engine
