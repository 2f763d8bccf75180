// Toggle values and notifications, alone and in groups with and without switch-off, from
// taps and from code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::test;

namespace {

// Builds toggles and groups under one canvas, changes them by taps and by code, and compares the
// logged notifications in their exact order. make() places and binds a toggle, tapToggle() presses
// its centre through a world step, and take() hands over the log and empties it. An expectation
// therefore sees just what happened since the last take(), and a test that skips one would find
// older entries mixed in.
class ToggleTest : public UiFixture {
protected:
    void SetUp() override { root = &canvas("Canvas"); }

    // Toggle i sits at x = 100 * i; every notification is logged as "name=0/1".
    Toggle& make(const std::string& name, bool on, ToggleGroup* group = nullptr) {
        // The count is read before the new toggle is added, so the first sits at 0 and the second
        // at 100. With a width of 80 they do not overlap, and a tap on a centre hits a single one.
        const float x = 100.f * static_cast<float>(toggles.size());
        Toggle& t = add<Toggle>(*root, name, {x, 0, 80, 40}, on);
        // The group and the handler are set after construction with `on`, so the starting value is
        // not logged and two toggles can start on in one group.
        t.group = Ref<ToggleGroup>(group);
        // The name is captured by copy, because the handler runs after make() has returned.
        t.bind("Test." + name, [this, name](bool v) { log.push_back(name + "=" + (v ? "1" : "0")); });
        toggles.push_back(&t);
        return t;
    }
    ToggleGroup& group(bool allowSwitchOff) {
        ToggleGroup& g = world.createObject("Group", root).addComponent<ToggleGroup>();
        g.allowSwitchOff = allowSwitchOff;
        return g;
    }
    void tapToggle(const Toggle& t) { tap(t.screenRect().center()); }
    // std::exchange returns the old log and leaves an empty one behind in a single step.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    GameObject* root = nullptr;
    // Just the size is read, to place the next toggle; the pointers are not followed, even after a
    // toggle is destroyed.
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ToggleTest, SetToTheSameValueDoesNothingAnyChangeNotifies) {
    Toggle& t = make("t", false);
    t.setIsOn(false);
    EXPECT_TRUE(take().empty());
    t.setIsOn(true);
    t.setIsOn(true);
    EXPECT_EQ(take(), (Log{"t=1"}));
    // The silent set changes the value all the same, so the first tap below turns the toggle on
    // again.
    t.setIsOnWithoutNotify(false);
    EXPECT_FALSE(t.isOn());
    EXPECT_TRUE(take().empty());
    tapToggle(t);
    tapToggle(t);
    EXPECT_EQ(take(), (Log{"t=1", "t=0"}));
    EXPECT_EQ(t.stateText(), "interactable=1 on=0");
}

TEST_F(ToggleTest, CodeChangesApplyEvenWhenTheToggleDoesNotReact) {
    Toggle& t = make("t", false);
    t.interactable = false;
    tapToggle(t);
    EXPECT_FALSE(t.isOn());
    t.setIsOn(true);  // scripts set toggles regardless of their look
    EXPECT_TRUE(t.isOn());
    EXPECT_EQ(take(), (Log{"t=1"}));
}

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOffEachNotifying) {
    ToggleGroup& g = group(true);
    Toggle& a = make("a", true, &g);
    Toggle& b = make("b", false, &g);
    Toggle& c = make("c", false, &g);
    b.setIsOn(true);
    // The toggle that goes off reports before the one that comes on. Handlers that depend on this
    // order would break if it changed.
    EXPECT_EQ(take(), (Log{"a=0", "b=1"}));
    tapToggle(c);
    EXPECT_EQ(take(), (Log{"b=0", "c=1"}));
    EXPECT_EQ(g.activeToggles(), (std::vector<Toggle*>{&c}));
    EXPECT_FALSE(a.isOn());

    // With switch-off allowed the last one can be turned off, by tap or code.
    tapToggle(c);
    EXPECT_EQ(take(), (Log{"c=0"}));
    EXPECT_FALSE(g.anyOn());
}

TEST_F(ToggleTest, InactiveMemberOfTheGroupIsTurnedOffToo) {
    ToggleGroup& g = group(false);
    Toggle& a = make("a", true, &g);
    Toggle& b = make("b", false, &g);
    // An inactive object stays a member: it is still switched off, still notifies and is still
    // listed by the group.
    a.gameObject().setActive(false);
    b.setIsOn(true);
    EXPECT_FALSE(a.isOn());
    EXPECT_EQ(take(), (Log{"a=0", "b=1"}));
    EXPECT_EQ(g.toggles(), (std::vector<Toggle*>{&a, &b}));
}

TEST_F(ToggleTest, WithoutSwitchOffTheLastOneOnStaysOn) {
    ToggleGroup& g = group(false);
    Toggle& w1 = make("w1", true, &g);
    Toggle& w2 = make("w2", false, &g);
    tapToggle(w1);  // tapping the one that is on
    w1.setIsOn(false);
    // The silent set is refused as well. The rule that one stays on guards the value and not just
    // the notification.
    w1.setIsOnWithoutNotify(false);
    EXPECT_TRUE(w1.isOn());
    EXPECT_TRUE(take().empty());

    // The way to turn w1 off is to turn another one on.
    tapToggle(w2);
    EXPECT_EQ(take(), (Log{"w1=0", "w2=1"}));
    EXPECT_EQ(w1.stateText(), "interactable=1 on=0");
    EXPECT_EQ(w2.stateText(), "interactable=1 on=1");
}

TEST_F(ToggleTest, SilentSetInAGroupIsSilentForEveryToggle) {
    ToggleGroup& g = group(false);
    Toggle& a = make("a", true, &g);
    Toggle& b = make("b", false, &g);
    // The silence covers A too, although it is the group that turns it off.
    b.setIsOnWithoutNotify(true);
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(take().empty());
}

TEST_F(ToggleTest, OffIsAllowedWhileAnotherOneIsStillOn) {
    // Scene data may start with two on; either may then be turned off.
    ToggleGroup& g = group(false);
    Toggle& a = make("a", true, &g);
    make("b", true, &g);
    // B is still on, so the group is not left with none and lets A go off.
    a.setIsOn(false);
    EXPECT_EQ(take(), (Log{"a=0"}));
}

TEST_F(ToggleTest, DestroyedToggleLeavesItsGroup) {
    ToggleGroup& g = group(false);
    Toggle& a = make("a", true, &g);
    Toggle& b = make("b", false, &g);
    world.destroy(a.gameObject());
    // The group's list is read after a step, once the destroyed object is gone.
    step();
    EXPECT_EQ(g.toggles(), (std::vector<Toggle*>{&b}));
    b.setIsOn(true);
    // No "a=0" appears, since the group no longer reaches the destroyed toggle.
    EXPECT_EQ(take(), (Log{"b=1"}));
}

// A toggle that does more on every tap, as a selectable item does.
class CountingToggle : public Toggle {
public:
    int presses = 0;
    void press() override {
        // The base class decides about the value first; the count then grows whether or not the
        // value changed.
        Toggle::press();
        ++presses;
    }
};

TEST_F(ToggleTest, OverriddenPressRunsOnEveryTapEvenWhenTheValueCannotChange) {
    ToggleGroup& g = group(false);
    CountingToggle& t = add<CountingToggle>(*root, "item", {0, 100, 80, 40});
    // Turned on before it joins, the toggle is then the single member of a group that keeps one
    // on, so neither tap below can change its value.
    t.setIsOn(true);
    t.group = Ref<ToggleGroup>(&g);
    tap(40, 120);
    tap(40, 120);
    EXPECT_EQ(t.presses, 2);
    EXPECT_TRUE(t.isOn());
}

}  // namespace
