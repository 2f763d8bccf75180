// Audio: the record of plays, the global volume, audio sources, and the SDL_mixer back end
// on the "dummy" sound driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Records what reaches the back end.
class SpyBackend final : public AudioBackend {
public:
    // The two volumes are kept apart so a test can tell a play's own volume from the global one.
    struct Play {
        std::string clip;
        float volume, master;
    };
    // Both pointers are borrowed from the test: setBackend takes ownership of the spy, so the test
    // reads what was recorded through its own variables.
    std::vector<Play>* plays;
    float* master;
    SpyBackend(std::vector<Play>* p, float* m) : plays(p), master(m) {}
    const char* name() const override { return "spy"; }
    void play(const std::string& clip, float volume, float m) override { plays->push_back({clip, volume, m}); }
    void setMasterVolume(float m) override { *master = m; }
    void stopAll() override {}
};

SoundClip beep() {
    return Synth::toClip("beep", Synth::tone({.wave = Waveform::Sine, .duration = 0.05f}));
}

class AudioTest : public ::testing::Test {
protected:
    // The log, the sound library and the audio record are static, so they are emptied here or one
    // test would see the plays, clips and log lines of another.
    void SetUp() override {
        Log::setEcho(false);
        Log::takeNew();
        SoundLibrary::reset();
        Audio::resetRecord();
        Audio::setBackend(nullptr);
        SoundLibrary::add("beep", beep());
    }
    void TearDown() override {
        Audio::setBackend(nullptr);
        Audio::resetRecord();
        SoundLibrary::reset();
        Log::setEcho(true);
    }
    World world;
};

TEST_F(AudioTest, PlaysAreCountedWithTheVolumeHeard) {
    // After setBackend(nullptr) there is still a back end to ask, one named "null".
    EXPECT_STREQ(Audio::backend().name(), "null");
    world.audio().setVolume(0.5f);
    world.audio().play("beep", 0.8f);
    world.audio().play("beep");
    EXPECT_EQ(Audio::playCount("beep"), 2);
    EXPECT_EQ(Audio::totalPlays(), 2);
    const auto plays = Audio::lastPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "beep");
    // The record holds the product of both volumes: 0.8 * 0.5 = 0.4, and a play given no volume
    // counts as 1, so 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);

    Audio::resetRecord();
    EXPECT_EQ(Audio::playCount("beep"), 0);
    EXPECT_TRUE(Audio::lastPlays().empty());
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float set, global;
    };
    // NAN compares false with everything, so a clamp made of plain comparisons could let it
    // through; it has to come out as 0.
    for (const Case& c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{0.3f, 0.3f}, Case{NAN, 0}}) {
        world.audio().setVolume(c.set);
        EXPECT_FLOAT_EQ(world.audio().volume(), c.global);
    }
    world.audio().setVolume(1);
    // With the global volume back at 1, the recorded values show the clamping of the play's own
    // volume: 7 becomes 1 and -1 becomes 0.
    world.audio().play("beep", 7);
    world.audio().play("beep", -1);
    const auto plays = Audio::lastPlays();
    EXPECT_FLOAT_EQ(plays[0].volume, 1);
    EXPECT_FLOAT_EQ(plays[1].volume, 0);
}

TEST_F(AudioTest, BackendGetsTheSourceVolumeAndTheMasterVolume) {
    std::vector<SpyBackend::Play> plays;
    // Starting outside the unit range means a passing check can't come from the initial value.
    float master = -1;
    Audio::setBackend(std::make_unique<SpyBackend>(&plays, &master));
    world.audio().setVolume(0.25f);
    EXPECT_FLOAT_EQ(master, 0.25f) << "a volume change reaches sounds already playing";
    world.audio().play("beep", 0.6f);
    ASSERT_EQ(plays.size(), 1u);
    // The back end gets 0.6 and 0.25 as separate numbers, not multiplied as they are in the
    // record, so it can apply a later master change to a sound that has already started.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(plays[0].master, 0.25f);

    world.audio().setVolume(0);
    world.audio().play("beep");
    EXPECT_EQ(plays.size(), 1u) << "muted sounds do not take a channel";
    EXPECT_EQ(Audio::playCount("beep"), 2) << "but they are still recorded";
}

TEST_F(AudioTest, UnknownClipsAreLoggedOnceAndNotCounted) {
    world.audio().play("nope");
    world.audio().play("nope");
    EXPECT_EQ(Audio::playCount("nope"), 0);
    int reports = 0;
    // SetUp drained the log, so the lines taken here come from this test's two plays.
    for (const auto& l : Log::takeNew())
        if (l.text.find("nope") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST_F(AudioTest, HeadlessPlaysNeverSynthesise) {
    int made = 0;
    // The counter shows when the generator runs: a play leaves it at 0, the first get raises it to
    // 1, and the second get reuses the clip already made.
    SoundLibrary::addGenerator("blast", [&] {
        ++made;
        return beep();
    });
    world.audio().play("blast");
    EXPECT_EQ(Audio::playCount("blast"), 1);
    EXPECT_EQ(made, 0);
    ASSERT_NE(SoundLibrary::get("blast"), nullptr);
    // The generator returns a clip named "beep", yet it comes back as "blast": the library names a
    // clip after its key.
    EXPECT_EQ(SoundLibrary::get("blast")->name, "blast");
    EXPECT_EQ(made, 1);
}

TEST_F(AudioTest, SourcesPlayOnceEachWhileActive) {
    GameObject& gun = world.createObject("gun");
    auto& src = gun.addComponent<AudioSource>();
    src.clip = "beep";
    src.volume = 0.5f;
    src.play();
    src.play();
    EXPECT_EQ(Audio::playCount("beep"), 2);
    EXPECT_FLOAT_EQ(Audio::lastPlays().back().volume, 0.5f);
    // A one-shot is scaled by the source's volume too: 0.5 * 0.5 = 0.25.
    src.playOneShot("beep", 0.5f);
    EXPECT_FLOAT_EQ(Audio::lastPlays().back().volume, 0.25f);

    gun.setActive(false);
    src.play();
    EXPECT_EQ(Audio::playCount("beep"), 3) << "an inactive source is silent";
}

TEST_F(AudioTest, PlayOnAwakePlaysAtEachActivation) {
    // The clip and the flag are set inside build, and the count of 1 after it shows that the first
    // activation saw them.
    world.build([&] {
        GameObject& fx = world.createObject("fx");
        auto& src = fx.addComponent<AudioSource>();
        src.clip = "beep";
        src.playOnAwake = true;
    });
    EXPECT_EQ(Audio::playCount("beep"), 1);
    GameObject* fx = world.find("fx");
    fx->setActive(false);
    fx->setActive(true);
    EXPECT_EQ(Audio::playCount("beep"), 2);
}

TEST_F(AudioTest, MixerPlaysOnTheDummyDriver) {
    // The last argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto mixer = MixerAudioBackend::open(error);
    ASSERT_NE(mixer, nullptr) << error;
    // The move below empties the unique_ptr, so this plain pointer is kept for the checks; it is
    // valid until the back end is replaced at the end of the test.
    MixerAudioBackend* m = mixer.get();
    Audio::setBackend(std::move(mixer));
    EXPECT_STREQ(Audio::backend().name(), "sdl_mixer");
    // Two seconds is long enough for the tones to be still sounding while the checks run.
    auto longTone = [](Waveform w) { return Synth::toClip("", Synth::tone({.wave = w, .duration = 2})); };
    SoundLibrary::add("drone", longTone(Waveform::Sine));
    world.audio().play("drone");
    EXPECT_TRUE(m->isPlaying("drone"));
    EXPECT_EQ(m->playing(), 1);

    // A replaced clip is rebuilt: the old sound stops rather than playing from freed memory.
    SoundLibrary::add("drone", longTone(Waveform::Square));
    world.audio().play("drone");
    EXPECT_TRUE(m->isPlaying("drone"));
    EXPECT_EQ(m->playing(), 1);

    // One drone is already sounding, so these plays ask for six more than there are channels, and
    // the count must stop at kChannels.
    for (int i = 0; i < MixerAudioBackend::kChannels + 5; ++i) world.audio().play("drone");
    EXPECT_EQ(m->playing(), MixerAudioBackend::kChannels);
    SoundLibrary::add("alarm", longTone(Waveform::Saw));
    world.audio().play("alarm");
    EXPECT_TRUE(m->isPlaying("alarm")) << "when every channel is busy the oldest sound gives way";
    Audio::setBackend(nullptr);
}

}  // namespace
