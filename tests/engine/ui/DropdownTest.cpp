// Dropdown values (silent and notifying sets, clamping) and the open list: drawn on top of
// every canvas, picking with a tap, closing with a tap outside.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

using namespace engine;
using namespace engine::test;

namespace {

// The tests change one dropdown by direct sets and by taps, and record each notification it sends.
// Its face covers y 100 to 150, and a button on a higher canvas covers y 150 to 350 right below,
// so the click counter tells whether the open list or the button received a tap. While a list is
// open the UI offers taps to it before any canvas, wherever they land. Selecting from the list,
// tapping outside, escape and hiding the dropdown each close it.
class DropdownTest : public UiFixture {
protected:
    void SetUp() override {
        GameObject& c = canvas("Town", 0);
        dd = &add<Dropdown>(c, "LocaleDropdown", {100, 100, 300, 50});
        dd->options = {"English", "Русский", "Deutsch"};
        dd->bind("LocaleDropdown.LocaleSelected", [this](int v) { changes.push_back(v); });
        // A button on a higher canvas, right where the list opens.
        GameObject& top = canvas("Hud", 5);
        behind = &add<Button>(top, "Behind", {100, 150, 300, 200});
        behind->onClick = [this] { ++behindClicks; };
    }

    Dropdown* dd = nullptr;
    Button* behind = nullptr;
    std::vector<int> changes;
    int behindClicks = 0;
};

TEST_F(DropdownTest, SilentSetDoesNotNotifySetValueDoes) {
    dd->setValueWithoutNotify(2);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_TRUE(changes.empty());
    dd->setValue(2);  // no change
    EXPECT_TRUE(changes.empty());
    // The first call that both changes the value and may notify, so the record holds this one
    // entry.
    dd->setValue(1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(dd->selectedText(), "Русский");
    EXPECT_EQ(dd->stateText(), "interactable=1 value=1");
}

TEST_F(DropdownTest, ValueStaysWithinTheOptions) {
    // With three options the indexes run from 0 to 2, so 7 becomes 2 and -3 becomes 0.
    dd->setValue(7);
    EXPECT_EQ(dd->value(), 2);
    dd->setValueWithoutNotify(-3);
    EXPECT_EQ(dd->value(), 0);
    dd->options.pop_back();
    // Two options remain, so the highest index is now 1.
    dd->setValueWithoutNotify(2);
    EXPECT_EQ(dd->value(), 1);
    dd->options.clear();
    // No set call came after the clear, yet the value reads 0 and not 1: it is held against the
    // options as they are now.
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(dd->selectedText(), "");
}

TEST_F(DropdownTest, TapOpensTheListOnTopAndAnItemTapSelectsIt) {
    // The face is not covered; the list opens below it, over the higher canvas.
    tap(250, 125);
    ASSERT_TRUE(dd->isOpen());
    const Rect item2 = dd->itemRect(2);
    EXPECT_TRUE(dd->listRect().contains(item2.center()));
    EXPECT_GE(item2.y, 150.f);

    RecordingPainter p;
    world.ui().draw(p);
    const std::vector<std::string> texts = p.texts();
    ASSERT_GE(texts.size(), 3u);
    // The closed face may draw its own text earlier, so only the last three are compared.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"English", "Русский", "Deutsch"}))
        << "the open list is drawn after every canvas";

    tap(item2.center());
    EXPECT_FALSE(dd->isOpen());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(behindClicks, 0) << "the list took the tap, not the button under it";
}

TEST_F(DropdownTest, TapOutsideClosesWithoutSelectingOrClickingThrough) {
    tap(250, 125);
    ASSERT_TRUE(dd->isOpen());
    // Nothing lies at this point, but the open list claims the whole screen, which is how a tap
    // outside reaches it and closes it.
    EXPECT_EQ(world.ui().controlAt({1000, 600}), dd);
    tap(1000, 600);
    EXPECT_FALSE(dd->isOpen());
    EXPECT_TRUE(changes.empty());
    tap(250, 200);  // closed again: the button under the list area gets taps
    EXPECT_EQ(behindClicks, 1);

    // Picking the current value again closes the list without a notification.
    tap(250, 125);
    // Item 0 is already selected, and choosing it again is not a change.
    tap(dd->itemRect(0).center());
    EXPECT_FALSE(dd->isOpen());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, DownOnOneItemAndUpOnAnotherPicksNothing) {
    tap(250, 125);
    // An item is picked only when press and release fall on the same one; after a mismatch the
    // list stays open for another try.
    down(dd->itemRect(0).center().x, dd->itemRect(0).center().y);
    up(dd->itemRect(1).center().x, dd->itemRect(1).center().y);
    EXPECT_TRUE(dd->isOpen());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, HidingOrDisablingTheDropdownClosesItsList) {
    tap(250, 125);
    ASSERT_TRUE(dd->isOpen());
    dd->gameObject().setActive(false);
    EXPECT_FALSE(dd->isOpen());
    EXPECT_EQ(world.ui().openDropdown(), nullptr);
    dd->gameObject().setActive(true);
    // The hidden dropdown must have let go of its list, so this tap opens it anew.
    tap(250, 125);
    ASSERT_TRUE(dd->isOpen());
    dd->interactable = false;
    // The same point belonged to the dropdown while its list was open; once disabled it claims
    // nothing.
    EXPECT_EQ(world.ui().controlAt({1000, 600}), nullptr);
}

TEST_F(DropdownTest, ListNearTheBottomOpensAbove) {
    // The face now ends at y 690 and leaves only 30 pixels of a 720 high screen, too little for
    // the list below it.
    dd->rect = {100, 640, 300, 50};
    tap(250, 660);
    ASSERT_TRUE(dd->isOpen());
    const Rect list = dd->listRect();
    EXPECT_LE(list.y + list.h, 640.f);
    EXPECT_GE(list.y, 0.f);
}

TEST_F(DropdownTest, EscapeClosesTheList) {
    tap(250, 125);
    world.ui().keyPressed("escape");
    EXPECT_FALSE(dd->isOpen());
}

}  // namespace
