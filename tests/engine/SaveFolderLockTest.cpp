#include "engine/SaveFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SaveFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lastline-lock-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
};

// One holder at a time; the lock is the open file, so a second holder in the same process is
// turned away just as another process is.
TEST_F(SaveFolderLockTest, SecondHolderIsTurnedAwayUntilTheFirstLetsGo) {
    SaveFolderLock first;
    SaveFolderLock second;
    std::string why;
    ASSERT_EQ(first.acquire(dir, why), SaveFolderLock::Result::Locked) << why;
    EXPECT_EQ(second.acquire(dir, why), SaveFolderLock::Result::HeldByOther);
    EXPECT_NE(why.find(dir), std::string::npos) << why;
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_EQ(second.acquire(dir, why), SaveFolderLock::Result::Locked) << why;
}

// A holder that dies (here: a child that never releases) leaves no stale lock behind.
TEST_F(SaveFolderLockTest, LockOfAKilledHolderIsFree) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveFolderLock lock;
        std::string why;
        const bool locked = lock.acquire(dir, why) == SaveFolderLock::Result::Locked;
        const char c = locked ? '1' : '0';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    SaveFolderLock mine;
    std::string why;
    EXPECT_EQ(mine.acquire(dir, why), SaveFolderLock::Result::HeldByOther);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(mine.acquire(dir, why), SaveFolderLock::Result::Locked) << why;
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(SaveFolderLockTest, FolderWithoutRoomForALockIsNoHolder) {
    SaveFolderLock lock;
    std::string why;
    EXPECT_EQ(lock.acquire(dir + "/missing", why), SaveFolderLock::Result::Unavailable);
    EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace engine
