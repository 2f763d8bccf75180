// The binding helper: the text comes from the member pointer (class name without its
// namespaces, then the method), arguments show in it, a second bind chains, and a control
// whose component is gone does nothing.
#include "engine/ui/Bind.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace deep::inside {
class Townscript : public engine::Component {
public:
    int ups = 0;
    std::vector<int> loads;
    std::vector<bool> flips;
    void Up() { ++ups; }
    void Load(int scene) { loads.push_back(scene); }
    void Flip(bool on) { flips.push_back(on); }
};
}  // namespace deep::inside

struct spawner : engine::Component {
    int calls = 0;
    void Nextscene() { ++calls; }
};

namespace engine::test {
namespace {

using deep::inside::Townscript;
using BindTest = UiFixture;

TEST_F(BindTest, TheTextIsTheClassAndMethodOfTheMemberPointer) {
    EXPECT_EQ(bindingName<&Townscript::Up>(), "Townscript.Up");
    EXPECT_EQ(bindingName<&Townscript::Load>(), "Townscript.Load");
    EXPECT_EQ(bindingName<&spawner::Nextscene>(), "spawner.Nextscene");
}

TEST_F(BindTest, ControlsCallTheMethodAndReadAsTheyAreBound) {
    GameObject& c = canvas("Canvas");
    auto& town = c.addComponent<Townscript>();
    auto& director = c.addComponent<spawner>();
    Button& up = add<Button>(c, "Up", {0, 0, 100, 50});
    Button& load = add<Button>(c, "Load", {0, 100, 100, 50});
    Toggle& flip = add<Toggle>(c, "Flip", {0, 200, 100, 50});
    Toggle& quiet = add<Toggle>(c, "Quiet", {0, 300, 100, 50});
    bind<&Townscript::Up>(up, town);
    bind<&spawner::Nextscene>(up, director);
    bind<&Townscript::Load>(load, town, 3);
    bind<&Townscript::Flip>(flip, town);  // takes the toggle's value
    bind<&Townscript::Up>(quiet, town);   // takes nothing: the value is dropped
    EXPECT_EQ(up.binding, "Townscript.Up+spawner.Nextscene");
    EXPECT_EQ(load.binding, "Townscript.Load(3)");
    EXPECT_EQ(flip.binding, "Townscript.Flip");

    step();
    tap(50, 25);
    tap(50, 125);
    tap(50, 225);
    tap(50, 325);
    EXPECT_EQ(town.ups, 2);
    EXPECT_EQ(director.calls, 1);
    EXPECT_EQ(town.loads, std::vector<int>{3});
    EXPECT_EQ(town.flips, std::vector<bool>{true});
}

TEST_F(BindTest, AControlWhoseComponentIsGoneDoesNothing) {
    GameObject& c = canvas("Canvas");
    GameObject& holder = world.createObject("Holder");
    auto& town = holder.addComponent<Townscript>();
    Button& up = add<Button>(c, "Up", {0, 0, 100, 50});
    bind<&Townscript::Up>(up, town);
    world.destroy(holder);
    step();
    tap(50, 25);  // must not reach the destroyed component
    EXPECT_EQ(up.binding, "Townscript.Up");
}

}  // namespace
}  // namespace engine::test
