// ImageLibrary: lazy generators, replacement, and the guards around generators.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/ImageLibrary.h"

using namespace engine;

namespace {

// Tests a library of named pictures that are either added ready-made or drawn by a generator when
// first asked for. The library and the log are both static, so the fixture resets the library
// before and after each test and discards earlier log lines. Faulty generators are judged by two
// things: the picture that get still returns and the error text left in the log.
class ImageLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageLibrary::reset();
        Log::setEcho(false);
        Log::takeNew();
    }
    void TearDown() override {
        ImageLibrary::reset();
        Log::setEcho(true);
    }
};

TEST_F(ImageLibraryTest, GeneratorRunsOnFirstUseOnly) {
    int runs = 0;
    ImageLibrary::addGenerator("g", [&] {
        ++runs;
        return Bitmap(3, 2, Pixel{1, 2, 3, 4});
    });
    EXPECT_TRUE(ImageLibrary::has("g"));
    EXPECT_EQ(runs, 0) << "registering draws nothing";
    const Bitmap* b = ImageLibrary::get("g");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 3);
    // The same address again means the picture was kept, not drawn or copied a second time.
    EXPECT_EQ(ImageLibrary::get("g"), b);
    EXPECT_EQ(ImageLibrary::size("g"), (Vec2{3, 2}));
    EXPECT_EQ(runs, 1);
}

TEST_F(ImageLibraryTest, ReplacingChangesTheSerial) {
    ImageLibrary::add("a", Bitmap(1, 1));
    const uint64_t first = ImageLibrary::serial("a");
    ImageLibrary::add("a", Bitmap(2, 2));
    // The name stays the same across a replacement, so the serial is what tells a holder of the
    // old picture that it changed.
    EXPECT_NE(ImageLibrary::serial("a"), first);
    EXPECT_EQ(ImageLibrary::get("a")->width(), 2);
    // Zero is the answer for an unknown name, alongside a null picture and a size of zero.
    EXPECT_EQ(ImageLibrary::serial("missing"), 0u);
    EXPECT_EQ(ImageLibrary::get("missing"), nullptr);
    EXPECT_EQ(ImageLibrary::size("missing"), (Vec2{0, 0}));
}

TEST_F(ImageLibraryTest, ResetKeepsTheBuiltInWhite) {
    ImageLibrary::add("a", Bitmap(1, 1));
    ImageLibrary::reset();
    EXPECT_FALSE(ImageLibrary::has("a"));
    ASSERT_NE(ImageLibrary::get("white"), nullptr);
    EXPECT_EQ(ImageLibrary::get("white")->at(0, 0), (Pixel{255, 255, 255, 255}));
}

TEST_F(ImageLibraryTest, GeneratorsMayComposeButNotRecurse) {
    ImageLibrary::addGenerator("base", [] { return Bitmap(4, 4, Pixel{255, 0, 0, 255}); });
    ImageLibrary::addGenerator("composed", [] {
        // A generator may call get for another name while it is itself running. The copy is then
        // changed at one corner, so pixel (1,1) must still show the red of "base".
        Bitmap out = *ImageLibrary::get("base");
        out.at(0, 0) = Pixel{0, 0, 255, 255};
        return out;
    });
    ImageLibrary::addGenerator("loop", [] {
        // The inner request comes while "loop" is still being drawn. When it yields null, the 1 by
        // 1 fallback is returned, which is the width checked below.
        const Bitmap* self = ImageLibrary::get("loop");
        return self ? *self : Bitmap(1, 1);
    });
    ImageLibrary::addGenerator("throws", []() -> Bitmap { throw std::runtime_error("no paint"); });

    EXPECT_EQ(ImageLibrary::get("composed")->at(1, 1), (Pixel{255, 0, 0, 255}));
    ASSERT_NE(ImageLibrary::get("loop"), nullptr);
    EXPECT_EQ(ImageLibrary::get("loop")->width(), 1);
    // A generator that throws still leaves an entry: get gives a non-null but empty bitmap, and
    // the exception's text goes to the log.
    ASSERT_NE(ImageLibrary::get("throws"), nullptr);
    EXPECT_TRUE(ImageLibrary::get("throws")->empty());
    std::string errors;
    for (const auto& l : Log::takeNew())
        if (l.level == LogLevel::Error) errors += l.text + "\n";
    EXPECT_NE(errors.find("asks for itself"), std::string::npos) << errors;
    EXPECT_NE(errors.find("no paint"), std::string::npos) << errors;
}

}  // namespace
