// The picture cache on disk: what is kept and read back, what counts as absent (closed,
// small, damaged), names that cannot leave the folder, and other builds' folders going.
#include "engine/render/ImageDiskCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/render/ImageLibrary.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Exercises a picture cache that is reached through static calls, so its open folder is state
// shared by the whole process. Each test gets its own temporary folder, opens the cache in it if
// needed, and TearDown closes the cache before deleting the folder. Most tests go straight to
// store and load; the last goes through ImageLibrary to show that a kept picture takes the place
// of running its generator.
class ImageDiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // mkdtemp replaces the six X characters in place, so it needs a writable string that
        // already holds the full path.
        std::string pattern = (fs::temp_directory_path() / "lastline-art-cache-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        ImageDiskCache::close();
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
        Log::setEcho(true);
    }
    static Bitmap picture(int w, int h, uint8_t shade) { return Bitmap(w, h, Pixel{shade, 2, 3, 255}); }

    fs::path root;
};

TEST_F(ImageDiskCacheTest, KeepsBigPicturesAndReadsThemBack) {
    Bitmap out;
    ImageDiskCache::store("backdrop", picture(300, 300, 9));
    EXPECT_FALSE(ImageDiskCache::load("backdrop", out)) << "closed: nothing is kept";

    ASSERT_TRUE(ImageDiskCache::open(root.string(), "art-1", "art-"));
    ImageDiskCache::store("backdrop", picture(300, 300, 9));
    ImageDiskCache::store("icon", picture(32, 32, 9));
    ASSERT_TRUE(ImageDiskCache::load("backdrop", out));
    EXPECT_EQ(out.width(), 300);
    // The last pixel of the last row shows that the picture came back to its very end, not just
    // its header.
    EXPECT_EQ(out.at(299, 299), (Pixel{9, 2, 3, 255}));
    EXPECT_FALSE(ImageDiskCache::load("icon", out)) << "small pictures draw faster than they read";
    EXPECT_FALSE(ImageDiskCache::load("never", out));
}

TEST_F(ImageDiskCacheTest, DamagedFilesCountAsAbsent) {
    ASSERT_TRUE(ImageDiskCache::open(root.string(), "art-1", "art-"));
    ImageDiskCache::store("backdrop", picture(300, 300, 9));
    const fs::path file = root / "art-1" / ImageDiskCache::fileName("backdrop");
    // Measured while the file is intact, as the first case cuts relative to this length.
    const auto full = fs::file_size(file);
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // Append mode adds two bytes after the picture, while a plain ofstream empties the file before
    // writing its text.
    const Case cases[] = {
        {"cut short", [&] { fs::resize_file(file, full - 5); }},
        {"longer than its header", [&] { std::ofstream(file, std::ios::app | std::ios::binary) << "xx"; }},
        {"foreign header", [&] { std::ofstream(file, std::ios::binary) << "not a picture at all"; }},
        {"a side beyond the limit",
         [&] {
             // Opening for both reading and writing keeps the contents, so just the four bytes at
             // offset 8 change. The length stays as stored, which leaves the oversized side as the
             // reason to refuse the file.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(8);
             const uint32_t huge = 100000;
             f.write(reinterpret_cast<const char*>(&huge), sizeof huge);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageDiskCache::store("backdrop", picture(300, 300, 9));
        c.damage();
        Bitmap out;
        EXPECT_FALSE(ImageDiskCache::load("backdrop", out));
    }
}

TEST_F(ImageDiskCacheTest, NamesStayInsideTheFolder) {
    // Dots and slashes become percent codes, so "../" turns into "%2E%2E%2F" and no path separator
    // is left. Letters, digits, underscore and hyphen pass unchanged, and an empty name leaves
    // just the extension.
    const std::pair<const char*, const char*> cases[] = {
        {"menu.backdrop", "menu%2Ebackdrop.img"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.img"},
        {"weapon_8-flame", "weapon_8-flame.img"},
        {"", ".img"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(ImageDiskCache::fileName(name), file) << name;
}

TEST_F(ImageDiskCacheTest, OpeningForABuildRemovesOtherBuildsOnly) {
    // Both folders exist before opening, but just this one carries the "art-" prefix, which is
    // what marks it for removal.
    fs::create_directories(root / "art-old");
    fs::create_directories(root / "keep-me");
    ASSERT_TRUE(ImageDiskCache::open(root.string(), "art-new", "art-"));
    EXPECT_FALSE(fs::exists(root / "art-old"));
    EXPECT_TRUE(fs::exists(root / "keep-me"));
    EXPECT_TRUE(fs::is_directory(root / "art-new"));
}

TEST_F(ImageDiskCacheTest, TheLibraryReadsAKeptPictureInsteadOfDrawingIt) {
    ImageLibrary::reset();
    ASSERT_TRUE(ImageDiskCache::open(root.string(), "art-1", "art-"));
    int draws = 0;
    ImageLibrary::addGenerator("backdrop", [&] {
        ++draws;
        return picture(300, 300, 7);
    });
    ASSERT_NE(ImageLibrary::get("backdrop"), nullptr);
    // This empties the library's memory but leaves the disk cache open, so the next get has to
    // find the picture there.
    ImageLibrary::reset();  // a later run of the same build
    // The second generator paints shade 8 where the first painted 7, so the red value read below
    // tells which source was used.
    ImageLibrary::addGenerator("backdrop", [&] {
        ++draws;
        return picture(300, 300, 8);
    });
    const Bitmap* b = ImageLibrary::get("backdrop");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->at(0, 0).r, 7) << "the kept picture";
    EXPECT_EQ(draws, 1);
    // The registered generators hold a reference to the local counter, so they are dropped before
    // it goes out of scope.
    ImageLibrary::reset();
}

}  // namespace
