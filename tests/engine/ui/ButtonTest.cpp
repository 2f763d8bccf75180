// Buttons: bindings (one and two handlers), the press path and the looks of the states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace engine::test;

namespace {

// One button on a canvas is tapped, pressed, hovered and disabled, and the tests watch either its
// handlers or the colours it is drawn with. It covers x 100 to 300 and y 100 to 160, so the point
// (150, 130) used throughout hits it. Looks are never read from the button's state: the UI is
// drawn into a recording painter and the colour is taken from the recorded calls.
class ButtonTest : public UiFixture {
protected:
    void SetUp() override { button = &add<Button>(canvas("Canvas"), "Collect", {100, 100, 200, 60}); }
    // The colour of the face as drawn now: the largest rounded rect's fill is the edge, the
    // next one the face.
    Color faceColor() {
        // A new recorder for each call keeps earlier draws out. The search starts at index 1 to
        // pass over the edge, so it relies on the button being drawn before anything else.
        RecordingPainter p;
        world.ui().draw(p);
        for (size_t i = 1; i < p.calls.size(); ++i)
            if (p.calls[i].op == "fillRoundedRect") return p.calls[i].color;
        ADD_FAILURE() << "no face drawn";
        return {};
    }
    Button* button = nullptr;
};

TEST_F(ButtonTest, TwoBindingsCallBothInOrderAndJoinWithPlus) {
    std::vector<std::string> calls;
    button->bind("spawner.Nextscene", [&] { calls.push_back("next"); });
    EXPECT_EQ(button->binding, "spawner.Nextscene");
    // A second bind adds to the first instead of replacing it, so one tap runs both handlers.
    button->bind("AdsMediation.ShowRewarded(1)", [&] { calls.push_back("ad"); });
    EXPECT_EQ(button->binding, "spawner.Nextscene+AdsMediation.ShowRewarded(1)");
    tap(150, 130);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "ad"}));

    EXPECT_TRUE(button->hasBinding("spawner.Nextscene"));
    EXPECT_TRUE(button->hasBinding("AdsMediation.ShowRewarded(1)"));
    // Only a complete entry between plus signs matches: neither a part of one, nor a piece that
    // spans the join, nor the empty string.
    EXPECT_FALSE(button->hasBinding("spawner"));
    EXPECT_FALSE(button->hasBinding("Nextscene+AdsMediation"));
    EXPECT_FALSE(button->hasBinding(""));
}

TEST_F(ButtonTest, HandlerThatRebindsTheButtonDuringTheClickIsSafe) {
    int first = 0;
    int second = 0;
    button->onClick = [&] {
        ++first;
        // This assignment replaces the function that is still running, so the button has to keep
        // the old one alive until it returns. The new handler first runs on the second tap.
        button->onClick = [&] { ++second; };
    };
    tap(150, 130);
    tap(150, 130);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonTest, StateTextShowsInteractable) {
    EXPECT_EQ(button->stateText(), "interactable=1");
    button->interactable = false;
    EXPECT_EQ(button->stateText(), "interactable=0");
}

TEST_F(ButtonTest, PressedAndDisabledLookDifferentFromNormal) {
    const Color normal = faceColor();
    EXPECT_EQ(normal, button->color);
    // The press is held while the face is read, then released before the button is disabled, so
    // the two looks do not mix.
    down(150, 130);
    const Color pressed = faceColor();
    up(150, 130);
    button->interactable = false;
    const Color disabled = faceColor();
    EXPECT_NE(pressed, normal);
    EXPECT_LT(pressed.r + pressed.g + pressed.b, normal.r + normal.g + normal.b) << "pressed is darker";
    // Greyed: the channels close together, unlike the orange face.
    EXPECT_LT(std::abs(disabled.r - disabled.b), 0.05f);
    EXPECT_LT(disabled.a, normal.a);
}

TEST_F(ButtonTest, LightsUpOnlyWhileTheMouseRestsOnIt) {
    const Color normal = faceColor();
    world.ui().setHover(Vec2{150, 130});
    const Color hovered = faceColor();
    EXPECT_GT(hovered.r + hovered.g + hovered.b, normal.r + normal.g + normal.b) << "lighter under the mouse";
    EXPECT_TRUE(world.ui().isHovered(*button));

    // A cover in front takes the mouse, as it takes taps; so does leaving the window.
    add<Image>(canvas("Cover", 5), "Dim", {0, 0, 1280, 720});
    EXPECT_EQ(faceColor(), normal);
    // The highlight returns without another setHover call, so the hover is worked out from the
    // stored mouse position and what currently covers it.
    world.findIncludingInactive("Cover")->setActive(false);
    EXPECT_EQ(faceColor(), hovered);
    world.ui().setHover(std::nullopt);
    EXPECT_EQ(faceColor(), normal);

    // A disabled control does not light up.
    world.ui().setHover(Vec2{150, 130});
    button->interactable = false;
    // The disabled colour is taken once with the mouse over the button and once with it at (10,
    // 10), and the two must be equal.
    const Color disabled = faceColor();
    button->interactable = true;
    world.ui().setHover(Vec2{10, 10});
    button->interactable = false;
    EXPECT_EQ(faceColor(), disabled);
}

TEST_F(ButtonTest, CaptionOfADisabledButtonIsDimmed) {
    Label& caption = add<Label>(button->gameObject(), "Text", {0, 0, 200, 60}, "Collect");
    EXPECT_EQ(button->label(), &caption);
    RecordingPainter p;
    world.ui().draw(p);
    // The caption is a child of the button and is drawn after it, so it is the last call.
    const float bright = p.calls.back().color.a;
    button->interactable = false;
    p.calls.clear();
    world.ui().draw(p);
    EXPECT_EQ(p.calls.back().text, "Collect");
    EXPECT_LT(p.calls.back().color.a, bright);
}

TEST_F(ButtonTest, PictureButtonDrawsItsImageTinted) {
    button->image = "house_mark";
    button->color = Color::rgb(0, 200, 0);
    RecordingPainter p;
    world.ui().draw(p);
    // Exactly one call: with an image set, no edge or face is drawn behind it, and the button's
    // colour becomes the tint.
    ASSERT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls[0].op, "drawImage");
    EXPECT_EQ(p.calls[0].text, "house_mark");
    EXPECT_EQ(p.calls[0].color, button->color);
}

}  // namespace
