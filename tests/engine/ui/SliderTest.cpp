// The bar: clamping to its range, notifications, the printed value and pointer control when
// made interactable.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace engine::test;

namespace {

// Puts one bar with the range 0 to 50 on a canvas and checks the value it holds, reports, prints
// and draws. SetUp logs notifications in `changes`, which lets a test tell a silent set from one
// that notifies. The bar does not react to pointers until a test makes it interactable.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        bar = &add<Slider>(canvas("Canvas"), "sliderhealth", {100, 100, 400, 20});
        bar->minValue = 0;
        bar->maxValue = 50;
        bar->onValueChanged = [this](float v) { changes.push_back(v); };
    }
    Slider* bar = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedToTheRange) {
    struct Case {
        float set;
        float expect;
    };
    // NAN has to end up as the minimum. NaN compares equal to nothing, so a bar that kept it would
    // fail the check.
    for (const Case c : {Case{25, 25}, Case{-5, 0}, Case{80, 50}, Case{50, 50}, Case{NAN, 0}}) {
        bar->setValueWithoutNotify(c.set);
        EXPECT_EQ(bar->value(), c.expect) << "set " << c.set;
    }
    bar->setValueWithoutNotify(40);
    // Just the limit is written here, with no new set of the value, yet value() must respect it at
    // once.
    bar->maxValue = 30;  // a narrower range clamps the value it holds
    EXPECT_EQ(bar->value(), 30);
    EXPECT_FLOAT_EQ(bar->normalizedValue(), 1);
}

TEST_F(SliderTest, NotifiesOnlyRealChanges) {
    bar->setValue(10);
    bar->setValue(10);
    // 60 is clamped before it is reported, so the log gets 50; 70 then gives 50 again, which is no
    // change.
    bar->setValue(60);
    bar->setValue(70);  // still the clamped 50
    bar->setValueWithoutNotify(5);
    EXPECT_EQ(changes, (std::vector<float>{10, 50}));
}

TEST_F(SliderTest, StateTextPrintsUpToThreeDecimals) {
    struct Case {
        float v;
        const char* text;
    };
    // The lower limit must go below zero first, or -2.25 would be clamped to 0.
    bar->minValue = -10;
    // 1.23456 rounds to 1.235, and trailing zeros are dropped. -0.0001 rounds to zero and must
    // print without a minus sign.
    for (const Case c : {Case{45, "45"}, Case{0.5f, "0.5"}, Case{1.23456f, "1.235"}, Case{-0.0001f, "0"},
                         Case{-2.25f, "-2.25"}, Case{0, "0"}}) {
        bar->setValueWithoutNotify(c.v);
        EXPECT_EQ(bar->stateText(), std::string("interactable=0 value=") + c.text);
    }
}

TEST_F(SliderTest, DrawsBackgroundAndAFillOfTheValue) {
    bar->setValueWithoutNotify(25);
    RecordingPainter p;
    world.ui().draw(p);
    ASSERT_GE(p.calls.size(), 2u);
    EXPECT_EQ(p.calls[0].rect, (Rect{100, 100, 400, 20}));
    EXPECT_EQ(p.calls[0].color, bar->backgroundColor);
    EXPECT_EQ(p.calls[1].color, bar->fillColor);
    // The fill's full width is 4 less than the bar's, so half the range gives 396 / 2 = 198.
    EXPECT_NEAR(p.calls[1].rect.w, (400 - 4) / 2.f, 0.01f);

    // The painter appends its calls, so the fill of the first drawing would still be found without
    // this.
    p.calls.clear();
    bar->setValueWithoutNotify(0);
    world.ui().draw(p);
    for (const DrawCall& c : p.calls) EXPECT_NE(c.color, bar->fillColor) << "an empty bar shows no fill";
}

TEST_F(SliderTest, InteractableBarFollowsThePointer) {
    bar->interactable = true;
    bar->wholeNumbers = true;
    // x = 300 is halfway between 100 and 500, so the value is half of 50.
    down(300, 110);  // the middle
    EXPECT_EQ(bar->value(), 25);
    move(1000, 110);  // dragging past the end
    EXPECT_EQ(bar->value(), 50);
    up(1000, 110);
    EXPECT_EQ(changes, (std::vector<float>{25, 50}));
}

}  // namespace
