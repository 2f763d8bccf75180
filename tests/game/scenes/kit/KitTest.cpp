// A small screen built from the kit: a column of buttons placed by the layout, a scrolling
// list longer than its room, a modal panel over them and a spotlight on one control. The
// tests check where each control lands and which presses reach it, as a finger's would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../engine/ui/UiFixture.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/UiFactory.h"
#include "scenes/kit/Kit.h"

namespace {

using engine::Anchor;
using engine::Button;
using engine::Layout;
using engine::Rect;
using engine::Vec2;

// A component whose methods the screen's controls are bound to; it counts the calls.
class Counter : public engine::Component {
public:
    std::vector<std::string> calls;
    void Play() { calls.push_back("Play"); }
    void Pick(int i) { calls.push_back("Pick" + std::to_string(i)); }
};

class KitScreen : public engine::test::UiFixture {
protected:
    engine::GameObject* root = nullptr;
    Counter* counter = nullptr;
    std::vector<Button*> menu;
    engine::ScrollList* list = nullptr;
    std::vector<Button*> items;
    scenes::kit::Modal dialog;

    void SetUp() override {
        root = &canvas("Screen");
        counter = &root->addComponent<Counter>();
        // Three menu buttons in a column at the left edge's middle.
        const auto cells = Layout::column({0, 0, 1280, 720}, {300, 70}, 3, 20, Anchor::Left);
        for (int i = 0; i < 3; ++i) {
            Button& b = scenes::kit::button(*root, "Menu" + std::to_string(i), cells[i], "");
            engine::bind<&Counter::Play>(b, *counter);
            menu.push_back(&b);
        }
        // Ten items of 100 px in a list 300 px high.
        list = &scenes::kit::scrollList(*root, "List", {800, 100, 400, 300});
        for (int i = 0; i < 10; ++i) {
            Button& b = scenes::kit::button(list->content(), "Item" + std::to_string(i), {0, 0, 380, 100}, "");
            engine::bind<&Counter::Pick>(b, *counter, i);
            items.push_back(&b);
        }
        dialog = scenes::kit::modal(*root, "Dialog");
        Button& ok = scenes::kit::button(*dialog.body, "Ok", {0, 0, 200, 60}, "");
        engine::bind<&Counter::Play>(ok, *counter);
        step();
    }

    std::vector<std::string> takeCalls() { return std::exchange(counter->calls, {}); }
};

TEST_F(KitScreen, LayoutPlacesTheColumnAndTheListStacksItsItems) {
    // 3 x 70 + 2 x 20 = 250 high, centred on 720: the first starts at 235.
    const Rect expected[] = {{0, 235, 300, 70}, {0, 325, 300, 70}, {0, 415, 300, 70}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu[i]->screenRect(), expected[i]) << i;
    EXPECT_EQ(items[0]->screenRect(), (Rect{800, 100, 380, 100}));
    EXPECT_EQ(items[1]->screenRect(), (Rect{800, 212, 380, 100}));  // gap 12
    EXPECT_FLOAT_EQ(list->maxScroll(), 10 * 100 + 9 * 12 - 300);
    EXPECT_EQ(menu[0]->binding, "Counter.Play");
    EXPECT_EQ(items[4]->binding, "Counter.Pick(4)");
}

TEST_F(KitScreen, PressesReachWhatIsShownAndScrolledItemsFollowTheList) {
    tap(menu[1]->screenRect().center());
    tap(items[0]->screenRect().center());
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"Play", "Pick0"}));

    // Item 3 lies below the window (y 436..536 on a list ending at 400): a finger cannot hit it.
    const Vec2 hidden = items[3]->screenRect().center();
    EXPECT_EQ(world.ui().controlAt(hidden), nullptr);
    tap(hidden);
    EXPECT_TRUE(takeCalls().empty());

    // A drag that starts on an item scrolls the list instead of pressing the item.
    down(1000, 380);
    move(1000, 330);
    move(1000, 200);
    up(1000, 200);
    EXPECT_FLOAT_EQ(list->scroll(), 180);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(items[3]->screenRect().y, 436 - 180);
    tap(items[3]->screenRect().center());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"Pick3"});

    // The wheel scrolls the list under the mouse, never past its ends.
    world.input().pushWheel({1000, 200}, -100);
    step();
    EXPECT_FLOAT_EQ(list->scroll(), list->maxScroll());
    world.input().pushWheel({1000, 200}, 100);
    step();
    EXPECT_FLOAT_EQ(list->scroll(), 0);
}

TEST_F(KitScreen, ModalCoversEverythingAndEscClosesIt) {
    dialog.panel->open();
    step();
    EXPECT_EQ(world.ui().topPanel(), dialog.panel);
    // The card sized to its content: the Ok button plus the padding, at least the inner width.
    engine::UiElement& card = *dialog.body->getComponent<engine::UiElement>();
    EXPECT_FLOAT_EQ(card.rect.w, 560 + 2 * 28);
    EXPECT_FLOAT_EQ(card.rect.h, 60 + 2 * 28);
    EXPECT_EQ(card.screenRect().center(), (Vec2{640, 360}));
    // Nothing behind the dim takes a press; the close control sits on the card's corner.
    tap(menu[0]->screenRect().center());
    tap(items[0]->screenRect().center());
    EXPECT_TRUE(takeCalls().empty());
    ASSERT_NE(dialog.close, nullptr);
    EXPECT_EQ(dialog.close->binding, "Dialog.Close");
    EXPECT_TRUE(card.screenRect().contains(dialog.close->screenRect().center()));

    world.input().pushKeyDown("escape");
    step();
    world.input().pushKeyUp("escape");
    step();
    EXPECT_FALSE(dialog.root->activeSelf());
    EXPECT_EQ(world.ui().topPanel(), nullptr);
    tap(menu[0]->screenRect().center());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"Play"});
}

TEST_F(KitScreen, BackKeyIsTheFallbackAndAPanelThatCannotCloseHoldsEsc) {
    int backs = 0;
    scenes::kit::backKey(*root, "Screen.Pause", [&] { ++backs; });
    step();
    EXPECT_EQ(world.ui().back(), "Screen.Pause");
    EXPECT_EQ(backs, 1);
    dialog.panel->closable = false;
    dialog.panel->open();
    step();
    EXPECT_EQ(world.ui().back(), "");
    EXPECT_TRUE(dialog.root->activeSelf());
    EXPECT_EQ(backs, 1);
}

TEST_F(KitScreen, SpotlightLetsOnlyItsControlBePressed) {
    engine::Spotlight& light = scenes::kit::spotlight(*root, *menu[2], "tutorial_text");
    step();
    const Rect window = light.window();
    EXPECT_EQ(window, (Rect{-10, 405, 320, 90}));
    // The text sits above a control in the lower half, clear of the window.
    EXPECT_LT(light.textBox().y + light.textBox().h, window.y);

    tap(menu[0]->screenRect().center());
    tap(items[0]->screenRect().center());
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(world.ui().controlAt(menu[1]->screenRect().center()), nullptr);
    EXPECT_EQ(world.ui().back(), "");  // Esc does not skip the step
    tap(menu[2]->screenRect().center());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"Play"});

    light.gameObject().setActive(false);
    step();
    tap(menu[0]->screenRect().center());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"Play"});
}

}  // namespace
