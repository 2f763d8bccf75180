// Animator: frames, one-shot ends, flags, triggers and transitions, and the sprite it drives.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // At 10 frames a second each image lasts 0.1 s, so walk loops every 0.3 s, while bite ends
    // after 0.2 s and die after 0.3 s. The two pointers refer to components of an object in world
    // and are valid only while that object exists.
    AnimatorTest() {
        GameObject& go = world.createObject("zombie");
        sprite = &go.addComponent<SpriteRenderer>();
        anim = &go.addComponent<Animator>();
        anim->addClip("walk", {"walk0", "walk1", "walk2"}, 10);
        anim->addClip("bite", {"bite0", "bite1"}, 10, false);
        anim->addClip("die", {"die0", "die1", "die2"}, 10, false);
        anim->onClipEnd = [this](const std::string& clip) { ended.push_back(clip); };
    }
    World world;
    SpriteRenderer* sprite = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> ended;
};

// No play call is made: the clip added first starts by itself.
TEST_F(AnimatorTest, FirstClipPlaysAtStartAndDrivesTheSprite) {
    world.step(0.01f);
    EXPECT_EQ(anim->currentClip(), "walk");
    EXPECT_EQ(sprite->image, "walk0");
    world.step(0.1f);  // Update moves the clip by the frame's time
    EXPECT_EQ(sprite->image, "walk1");
}

TEST_F(AnimatorTest, LoopingClipWrapsAround) {
    anim->play("walk");
    struct Step {
        float seconds;
        const char* image;
    };
    // The times add up: 0.05, 0.15 and 0.25 s fall in frames 0, 1 and 2, and 0.35 s wraps to 0.05.
    // The last step reaches 0.71 s, which is two loops and 0.11 s, so one long step may pass the
    // clip's end more than once.
    for (const Step& s :
         {Step{0.05f, "walk0"}, Step{0.1f, "walk1"}, Step{0.1f, "walk2"}, Step{0.1f, "walk0"}, Step{0.36f, "walk1"}}) {
        anim->advance(s.seconds);
        EXPECT_EQ(sprite->image, s.image);
    }
    EXPECT_FALSE(anim->isFinished());
    EXPECT_TRUE(ended.empty()) << "a looping clip never ends";
}

TEST_F(AnimatorTest, OneShotEndsOnceAndHoldsItsLastFrame) {
    anim->play("bite");
    anim->advance(0.15f);
    EXPECT_EQ(sprite->image, "bite1");
    EXPECT_TRUE(ended.empty());
    // The total is now 0.21 s, just past the clip's 0.2 s. The long steps that follow must not
    // report the end again.
    anim->advance(0.06f);
    EXPECT_TRUE(anim->isFinished());
    anim->advance(1.f);
    anim->advance(1.f);
    EXPECT_EQ(ended, (std::vector<std::string>{"bite"}));
    EXPECT_EQ(sprite->image, "bite1");

    anim->play("bite");  // an ended one-shot plays again from the start
    EXPECT_EQ(sprite->image, "bite0");
    anim->advance(0.5f);
    EXPECT_EQ(ended, (std::vector<std::string>{"bite", "bite"}));
}

TEST_F(AnimatorTest, PlayingTheRunningClipDoesNotRestartIt) {
    anim->play("walk");
    anim->advance(0.15f);
    anim->play("walk");
    EXPECT_EQ(sprite->image, "walk1");
    anim->play("walk", true);
    EXPECT_EQ(sprite->image, "walk0");
    // An unknown clip name leaves the running clip in place.
    anim->play("nope");
    EXPECT_EQ(anim->currentClip(), "walk");
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionTheyFire) {
    // The "*" source matches whichever clip is playing, including die itself, which the last part
    // of this test relies on.
    anim->addTransition("*", "die", AnimatorCondition::trigger("die"));
    anim->play("walk");
    anim->setTrigger("die");
    anim->setTrigger("unused");
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentClip(), "die");
    EXPECT_FALSE(anim->isTriggerSet("die"));
    EXPECT_TRUE(anim->isTriggerSet("unused")) << "a trigger no transition uses stays set";
    EXPECT_TRUE(anim->consumeTrigger("unused"));
    EXPECT_FALSE(anim->consumeTrigger("unused"));

    // This lands in the middle of frame 1, so the further 0.01 s steps can't change the frame by
    // themselves. A return to frame 0 can only come from a restart.
    anim->advance(0.15f);
    ASSERT_EQ(anim->currentFrame(), 1);
    anim->setTrigger("die");
    anim->resetTrigger("die");
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentFrame(), 1) << "a reset trigger fires nothing";
    anim->setTrigger("die");
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentFrame(), 0) << "a trigger transition into the running clip restarts it";
}

TEST_F(AnimatorTest, FlagsSwitchClipsBothWays) {
    anim->addTransition("walk", "bite", AnimatorCondition::flag("biting", true));
    anim->addTransition("bite", "walk", AnimatorCondition::flag("biting", false));
    anim->play("walk");
    // A flag that was never set reads as false. The bite to walk condition therefore already
    // holds, but it has no effect while walk is playing.
    EXPECT_FALSE(anim->getBool("biting"));
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentClip(), "walk");
    anim->setBool("biting", true);
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentClip(), "bite");
    anim->advance(0.12f);
    EXPECT_EQ(anim->currentFrame(), 1) << "a flag that still holds does not restart the clip";
    anim->setBool("biting", false);
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentClip(), "walk");
}

TEST_F(AnimatorTest, EndTransitionLeavesAFinishedOneShotInTheSameFrame) {
    anim->addTransition("bite", "walk", AnimatorCondition::clipEnd());
    anim->play("bite");
    anim->advance(0.1f);
    EXPECT_EQ(anim->currentClip(), "bite");
    // The total of 0.3 s passes bite's end at 0.2 s. The same advance reports the end and moves on
    // to walk, so the sprite never waits a frame on the finished clip.
    anim->advance(0.2f);
    EXPECT_EQ(ended, (std::vector<std::string>{"bite"}));
    EXPECT_EQ(anim->currentClip(), "walk");
    EXPECT_EQ(sprite->image, "walk0");
}

TEST_F(AnimatorTest, EndCallbackMaySwitchClipsItself) {
    anim->addTransition("bite", "walk", AnimatorCondition::clipEnd());
    // This replaces the fixture's callback, so ended is not filled here. The callback calls play
    // from inside advance, which must cope with the clip changing under it.
    anim->onClipEnd = [this](const std::string&) { anim->play("die"); };
    anim->play("bite");
    anim->advance(1);
    EXPECT_EQ(anim->currentClip(), "die") << "the callback's choice stands over the end transition";
}

TEST_F(AnimatorTest, SpeedAndPausedTime) {
    anim->play("walk");
    anim->speed = 2;
    // At speed 2 this counts as 0.2 s, the start of walk2.
    anim->advance(0.1f);
    EXPECT_EQ(sprite->image, "walk2");
    world.step(0.01f);  // start
    world.setTimeScale(0);
    // If time were running, 0.5 s at speed 2 would add 1 s and take the clip from 0.22 s to 1.22
    // s, which is walk0. Seeing walk2 therefore shows that the clip stood still.
    world.step(0.5f);
    EXPECT_EQ(sprite->image, "walk2") << "paused game time holds the animation";
}

}  // namespace
