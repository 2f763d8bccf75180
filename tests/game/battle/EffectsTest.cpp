// Small battle behaviours: the timed self-removal of effects (BloodScript, Deletscript), the
// wandering decorations, the background fit to the screen, the controls that start unusable
// (CostilLovushki), and the decorations and backdrop the battle scene is built with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/battle/BloodScript.h"
#include "game/battle/CostilLovushki.h"
#include "game/battle/Deletscript.h"
#include "game/battle/ScreenSize.h"
#include "game/battle/SpriteScaler.h"
#include "game/battle/Wanderer.h"
#include "scenes/art/SurvivorArt.h"
#include "scenes/art/TrapArt.h"
#include "scenes/battle/traps/BattleEffects.h"
#include "scenes/battle/traps/FieldDecor.h"

using testsupport::BattleFixture;

namespace {

// Adds a T to a new object inside a build step and returns it once that step has closed. The tests
// below set fields such as time on the result before they step a frame. The reference is good only
// while the object lives, so a test that expects removal must watch it through a Ref.
template <class T>
T& addTo(engine::World& world, const char* name) {
    T* made = nullptr;
    world.build([&] { made = &world.createObject(name).addComponent<T>(); });
    return *made;
}

// ---- timed removal

TEST(Deletscript, LivesItsTimeRoundedUpToTheNextFrame) {
    // The two counts bracket the exact frame and leave room for rounding. A time of 0.5 s is 30
    // frames of 1/60 s, so the object must be there after 29 and gone after 32. For 0.1 s, which
    // is 6 frames, the bounds are 5 and 8.
    struct Case {
        float time;
        int aliveAfterFrames;  // still there after this many frames of 1/60 s
        int goneAfterFrames;
    };
    const Case cases[] = {{0, 0, 1}, {0.5f, 29, 32}, {0.1f, 5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        BattleFixture f;
        Deletscript& d = addTo<Deletscript>(f.world(), "spark");
        d.time = c.time;
        // The reference d dangles once the object is destroyed, while a Ref turns false, so the
        // checks go through the Ref.
        const engine::Ref<engine::GameObject> o(&d.gameObject());
        f.frames(c.aliveAfterFrames);
        EXPECT_TRUE(o);
        // Frames already stepped count towards the total, so only the difference is run: 32 - 29 =
        // 3 more for the 0.5 s case.
        f.frames(c.goneAfterFrames - c.aliveAfterFrames);
        EXPECT_FALSE(o);
    }
}

TEST(Deletscript, StandsStillWhileTheGameIsPaused) {
    BattleFixture f;
    Deletscript& d = addTo<Deletscript>(f.world(), "spark");
    d.time = 0.2f;
    const engine::Ref<engine::GameObject> o(&d.gameObject());
    f.world().setTimeScale(0);
    // Sixty frames are a whole second of unscaled time, five times the 0.2 s lifetime, so a
    // countdown on real time would have removed the object by now.
    f.frames(60);
    EXPECT_TRUE(o);
    f.world().setTimeScale(1);
    f.run(0.3f);
    EXPECT_FALSE(o);
}

TEST(BloodScript, IsGoneFourTenthsOfASecondAfterItAppearsAtAnyFrameRate) {
    for (const float fps : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(fps);
        const float dt = 1.f / fps;
        BattleFixture f;
        BloodScript& b = addTo<BloodScript>(f.world(), "blood");
        const engine::Ref<engine::GameObject> o(&b.gameObject());
        // The lifetime is measured from the end of this first frame, so the object has to be
        // stepped once before the clock is read.
        f.frames(1, dt);  // it appears: its first frame
        const double appeared = f.now();
        // Stops two frames short of the lifetime, then allows three more for the removal. At 30
        // frames a second and a lifetime of 0.4 s that is a check at about 0.33 s and a limit at
        // about 0.43 s.
        f.run(static_cast<float>(BloodScript::kLifetime) - 2 * dt, dt);
        EXPECT_TRUE(o);
        EXPECT_TRUE(f.runUntil([&] { return !o; }, 3 * dt, dt));
        // Removal can fall only on a frame boundary, hence a tolerance of one frame plus a little
        // for rounding.
        EXPECT_NEAR(f.now() - appeared, BloodScript::kLifetime, dt + 1e-4);
    }
}

TEST(BattleEffects, HitEffectsRemoveThemselves) {
    BattleFixture f;
    const engine::GameObject& blood = f.world().instantiate(scenes::BattleEffects::makeBloodTemplate(), {0, 0, 0});
    const engine::GameObject& spark = f.world().instantiate(scenes::BattleEffects::makeSparkTemplate(), {0, 0, 0});
    // A Ref takes a pointer to a non-const object, so the const of the local reference is cast
    // away; nothing is modified through it.
    const engine::Ref<engine::GameObject> b(const_cast<engine::GameObject*>(&blood));
    const engine::Ref<engine::GameObject> s(const_cast<engine::GameObject*>(&spark));
    // The two checkpoints separate the lifetimes: at 0.3 s the spark is gone and the blood
    // remains, and at 0.5 s the blood is gone too.
    f.run(0.3f);
    EXPECT_TRUE(b);
    EXPECT_FALSE(s);
    f.run(0.2f);
    EXPECT_FALSE(b);
}

// ---- the wanderer

TEST(Wanderer, MovesAlongItsDirectionAndRedrawsItEveryDecisionTime) {
    BattleFixture f;
    Wanderer* w = nullptr;
    f.world().build([&] {
        engine::GameObject& o = f.world().createObject("crow");
        o.transform().setPosition({1, 2, 0});
        w = &o.addComponent<Wanderer>();
        // Equal ends leave the random wait no room, so each countdown is 2 s and the redraw times
        // can be checked. A speed of 1 makes a frame's step equal to the direction times the frame
        // time.
        w->decisionTime = {2, 2};
        w->moveSpeed = 1;
    });
    f.frames(1);
    ASSERT_EQ(w->thisTransform, &w->transform());

    std::vector<double> redraws;
    float last = w->decisionTimeCount;
    // Eleven seconds hold about five waits of 2 s. Even at the upper limit used below, five waits
    // take about 10.2 s, so asking for at least four redraws leaves a margin.
    for (int i = 0; i < 60 * 11; ++i) {
        const engine::Vec3 before = w->transform().position();
        // Read before the step, because the frame may end with a different direction drawn.
        const engine::Vec3 dir = w->moveDirections[static_cast<std::size_t>(w->currentMoveDirection)];
        f.frames(1);
        // The frame's move follows the direction held at its start.
        const engine::Vec3 moved = w->transform().position() - before;
        EXPECT_NEAR(moved.x, dir.x * BattleFixture::kFrame, 1e-4);
        EXPECT_NEAR(moved.y, 0, 1e-6);
        EXPECT_NEAR(moved.z, dir.z * BattleFixture::kFrame, 1e-4);
        // The countdown falls between draws, so a value higher than the last one means it has been
        // refilled and a new direction drawn.
        if (w->decisionTimeCount > last) redraws.push_back(f.now());
        last = w->decisionTimeCount;
    }
    // 2 seconds, plus the tick that finds the countdown run out (and one more when the
    // sum of the frames' times falls a rounding short of 2).
    ASSERT_GE(redraws.size(), 4u);
    for (std::size_t i = 1; i < redraws.size(); ++i) {
        EXPECT_GE(redraws[i] - redraws[i - 1], 2.0 - 1e-4);
        EXPECT_LE(redraws[i] - redraws[i - 1], 2.0 + 2 * BattleFixture::kFrame + 1e-4);
    }
}

TEST(Wanderer, DrawsEveryOneOfItsSixDirections) {
    BattleFixture f;
    Wanderer& w = addTo<Wanderer>(f.world(), "rat");
    f.frames(1);
    std::array<int, 6> seen{};
    // With 6000 draws over six directions the expected count is 1000 and its standard deviation
    // about 29. The tolerance of 150 is therefore some five deviations wide: chance hardly ever
    // fails it, while a direction left out, with a count of 0, does.
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        w.ChooseMoveDirection();
        // These are ASSERTs because the value indexes seen just below; a number out of range has
        // to end the test before it is used.
        ASSERT_GE(w.currentMoveDirection, 0);
        ASSERT_LT(w.currentMoveDirection, 6);
        ++seen[static_cast<std::size_t>(w.currentMoveDirection)];
    }
    // Uniform: about a thousand each, the last direction included.
    for (int n : seen) EXPECT_NEAR(n, kDraws / 6, 150);
    // With the defaults it moves sideways one time in three.
    EXPECT_EQ(w.moveDirections[0], (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(w.moveDirections[1], (engine::Vec3{-1, 0, 0}));
    EXPECT_FLOAT_EQ(w.moveSpeed, 0.2f);
}

// ---- fitting the screen

TEST(SpriteScaler, StretchesAUnitSpriteToTheView) {
    struct Case {
        engine::Vec2 camera;
        float orthoSize;
        engine::Vec2 scale;
    };
    // The expected scale is twice the x and 3.5 times the y of the view's top-right corner. At
    // size 5 and 16:9 the corner is (8.889, 5), giving 17.778 and 17.5. With the camera at (2, 1)
    // it is (10.889, 6), giving 21.778 and 21.
    const Case cases[] = {
        // 10 units high on a 16:9 screen: the full width, 1.75 view heights.
        {{0, 0}, 5, {17.778f, 17.5f}},
        {{0, 0}, 3, {10.667f, 10.5f}},
        // The top-right corner's coordinates count, so an offset camera changes the fit.
        {{2, 1}, 5, {21.778f, 21.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orthoSize);
        BattleFixture f;
        f.world().build([&] {
            engine::GameObject& cam = f.world().createObject("Main Camera");
            cam.setTag("MainCamera");
            cam.transform().setPosition({c.camera, -10});
            cam.addComponent<engine::Camera>().orthoSize = c.orthoSize;
        });
        EXPECT_NEAR(ScreenSize::GetScreenToWorldWidth(), c.scale.x, 1e-3);
        EXPECT_NEAR(ScreenSize::GetScreenToWorldHeight(), c.scale.y, 1e-3);
        engine::SpriteRenderer& bg = scenes::FieldDecor::addFittedBackground(f.world(), nullptr, "white");
        EXPECT_EQ(bg.transform().localScale(), (engine::Vec2{1, 1})) << "fitted when it starts";
        f.frames(1);
        EXPECT_NEAR(bg.transform().localScale().x, c.scale.x, 1e-3);
        EXPECT_NEAR(bg.transform().localScale().y, c.scale.y, 1e-3);
        // The stretch is carried by the transform's scale alone. If the sprite's own size grew as
        // well, the background would be enlarged twice.
        EXPECT_EQ(bg.size, (engine::Vec2{1, 1}));
    }
}

// ---- controls that start unusable

TEST(CostilLovushki, MakesItsButtonsUsableThreeSecondsAfterItStarts) {
    BattleFixture f;
    std::array<engine::Button*, 2> buttons{};
    CostilLovushki* c = nullptr;
    f.world().build([&] {
        engine::GameObject& canvas = f.world().createObject("canvas");
        canvas.addComponent<engine::Canvas>();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = &f.world().createObject("cell" + std::to_string(i), &canvas).addComponent<engine::Button>();
            buttons[i]->interactable = false;
        }
        c = &canvas.addComponent<CostilLovushki>();
        // Filled slots anywhere among the twenty; the rest stay empty.
        c->but[0] = &buttons[0]->gameObject();
        c->but[7] = &buttons[1]->gameObject();
    });
    ASSERT_EQ(c->but.size(), 20u);
    // Lets the component start, and so begin its wait, before the game is paused.
    f.frames(1);
    f.world().setTimeScale(0);
    // At 1/60 s each this is 5 s of unscaled time, longer than the delay, so a wait on real time
    // would already have enabled the buttons.
    f.frames(300);
    EXPECT_FALSE(buttons[0]->interactable) << "the wait is game time";
    f.world().setTimeScale(1);
    // With the starting frame included, about 2.92 s of a 3 s wait have passed here. The further
    // 0.15 s below brings it to about 3.07 s.
    f.run(CostilLovushki::kDelay - 0.1f);
    EXPECT_FALSE(buttons[0]->interactable);
    EXPECT_FALSE(buttons[1]->interactable);
    f.run(0.15f);
    EXPECT_TRUE(buttons[0]->interactable);
    EXPECT_TRUE(buttons[1]->interactable);
}

// ---- the sounds of the traps and the squad

TEST(BattleSounds, TrapAndSquadSoundsAreAudibleUnclippedAndFreeOfClicks) {
    scenes::TrapArt::registerArt();
    scenes::SurvivorArt::registerArt();
    struct Case {
        std::string name;
        float maxSeconds;  // a survivor fires up to three times a second
    };
    std::vector<Case> cases = {{scenes::TrapArt::kGasSound, 1.6f},
                               {scenes::TrapArt::kMineSound, 1.6f},
                               {scenes::TrapArt::kStarSound, 2.f},
                               {scenes::TrapArt::kBearSound, 0.8f}};
    for (int k = 0; k < scenes::SurvivorArt::kCount; ++k) cases.push_back({scenes::SurvivorArt::shotSound(k), 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::SoundClip* clip = engine::SoundLibrary::get(c.name);
        ASSERT_NE(clip, nullptr);
        ASSERT_FALSE(clip->empty());
        EXPECT_LE(clip->duration(), c.maxSeconds);
        const std::size_t n = clip->samples.size();
        // The tail is the last 2 ms, but at most a quarter of the clip, so a very short sound is
        // not judged as all tail and n - edge below cannot wrap round.
        const std::size_t edge = std::min<std::size_t>(n / 4, engine::SoundClip::kSampleRate / 500);  // 2 ms
        float peak = 0;
        float tail = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Scales 16-bit samples to a range of about -1 to 1 and drops the sign, so that the
            // limits below hold for both halves of the wave.
            const float v = std::fabs(static_cast<float>(clip->samples[i]) / 32767.f);
            peak = std::max(peak, v);
            if (i >= n - edge) tail = std::max(tail, v);
        }
        EXPECT_GT(peak, 0.4f);
        EXPECT_LT(peak, 0.95f) << "no sound is pushed to full scale";
        // A sound that starts or stops away from silence clicks.
        EXPECT_LT(std::fabs(static_cast<float>(clip->samples[0]) / 32767.f), 0.02f);
        EXPECT_LT(tail, 0.05f);
    }
}

// ---- the scene's decorations

TEST(FieldDecor, WanderersDriftAndFaceTheWayTheyGo) {
    BattleFixture f;
    const auto made = scenes::FieldDecor::addWanderers(f.world(), nullptr);
    ASSERT_EQ(made.size(), scenes::FieldDecor::defaultSpots().size());
    std::vector<engine::Ref<engine::GameObject>> refs;
    std::vector<engine::Vec3> start;
    for (engine::GameObject* o : made) {
        ASSERT_NE(o->getComponent<Wanderer>(), nullptr);
        refs.emplace_back(o);
        start.push_back(o->transform().position());
    }
    bool anyMoved = false;
    bool facedLeft = false;
    for (int i = 0; i < 60 * 20; ++i) {
        f.frames(1);
        for (std::size_t k = 0; k < refs.size(); ++k) {
            const engine::GameObject& o = *refs[k];
            // Exact equality is intended: the wanderers travel along x and z, so y is never added
            // to and gathers no rounding.
            EXPECT_EQ(o.transform().position().y, start[k].y) << "wanderers keep to their line";
            if (o.transform().position().x != start[k].x) anyMoved = true;
            const Wanderer& w = *o.getComponent<Wanderer>();
            // Both halves must hold in the same frame for the same object: a direction with
            // negative x and a flipped sprite. One such moment among all wanderers in 20 s is
            // enough.
            if (w.moveDirections[static_cast<std::size_t>(w.currentMoveDirection)].x < 0 &&
                o.getComponent<engine::SpriteRenderer>()->flipX)
                facedLeft = true;
        }
    }
    EXPECT_TRUE(anyMoved);
    EXPECT_TRUE(facedLeft);
}

}  // namespace
