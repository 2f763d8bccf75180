// Pointer routing (topmost control, covers, canvas order, labels and icons inside buttons,
// reacting, click rules, one capture per finger), layout of nested elements and draw order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace engine::test;

namespace {

// Sends pointers into small interfaces and checks who hears them, where nested elements land and
// in which order things are drawn. Buttons made with counted() add their name to `clicks`, so one
// list shows both which button clicked and when. A press goes to the topmost raycast target and
// from there to the control it belongs to, which keeps that pointer until its up. Picking and
// drawing share one order: canvases by sorting order, then the hierarchy, with later ones in
// front.
class UiRoutingTest : public UiFixture {
protected:
    // A button that counts its clicks into `clicks[name]`.
    Button& counted(GameObject& parent, const std::string& name, Rect r) {
        Button& b = add<Button>(parent, name, r);
        // The name is captured by copy, because the handler outlives the caller's string.
        b.bind("Test." + name, [this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

using Names = std::vector<std::string>;

TEST_F(UiRoutingTest, LaterSiblingIsOnTopAndTakesTheClick) {
    GameObject& c = canvas("Canvas");
    counted(c, "Back", {100, 100, 200, 100});
    counted(c, "Front", {150, 120, 200, 100});
    tap(160, 130);  // both contain it
    tap(110, 110);  // only the back one
    EXPECT_EQ(clicks, (Names{"Front", "Back"}));
}

TEST_F(UiRoutingTest, CoverInFrontSwallowsAndInvisibleCoverToo) {
    GameObject& c = canvas("Canvas");
    counted(c, "Play", {100, 100, 200, 100});
    Image& cover = add<Image>(c, "Cover", Canvas::kScreen);
    cover.color = Color::clear();  // see-through, still a raycast target
    // hitTest names the object under the point, while controlAt names the control that would hear
    // it. The cover is hit but has no control at or above it, so the pointer stops there and does
    // not fall through to the button.
    EXPECT_EQ(world.ui().controlAt({150, 150}), nullptr);
    EXPECT_EQ(world.ui().hitTest({150, 150}), &cover.gameObject());
    tap(150, 150);
    EXPECT_TRUE(clicks.empty());

    cover.raycastTarget = false;  // scenery lets pointers through
    tap(150, 150);
    EXPECT_EQ(clicks, (Names{"Play"}));
}

TEST_F(UiRoutingTest, HigherCanvasSortingOrderBeatsHierarchyOrder) {
    // Front is created first, so the hierarchy alone would put it behind; its order of 5 has to
    // win.
    GameObject& front = canvas("Front", 5);
    GameObject& back = canvas("Back", 0);  // later in the hierarchy, but lower order
    counted(front, "InFront", {0, 0, 400, 400});
    counted(back, "Behind", {0, 0, 400, 400});
    tap(50, 50);
    // Writing the field is enough: the next tap already follows the new order.
    back.getComponent<Canvas>()->sortingOrder = 10;  // the game raises a canvas at run time
    tap(50, 50);
    EXPECT_EQ(clicks, (Names{"InFront", "Behind"}));

    // Equal orders: hierarchy order, the later canvas in front.
    back.getComponent<Canvas>()->sortingOrder = 5;
    tap(50, 50);
    EXPECT_EQ(clicks.back(), "Behind");
}

TEST_F(UiRoutingTest, ControlsOfAnInactiveOrDisabledCanvasAreNotThere) {
    GameObject& top = canvas("Top", 3);
    GameObject& low = canvas("Low", 0);
    counted(top, "TopButton", {0, 0, 200, 200});
    counted(low, "LowButton", {0, 0, 200, 200});
    // The two taps test two separate switches: first the object is inactive, then it is active
    // again with just its Canvas component disabled.
    top.setActive(false);
    tap(50, 50);
    top.setActive(true);
    top.getComponent<Canvas>()->setEnabled(false);
    tap(50, 50);
    EXPECT_EQ(clicks, (Names{"LowButton", "LowButton"}));
    // TopButton is not listed although its own object is active, because its canvas is disabled.
    EXPECT_EQ(world.ui().visibleControls().size(), 1u);
}

TEST_F(UiRoutingTest, LabelAndIconInsideAButtonPassTheClickToIt) {
    GameObject& c = canvas("Canvas");
    Button& b = counted(c, "Ok", {100, 100, 200, 80});
    add<Label>(b.gameObject(), "Text", {0, 0, 200, 80}, "OK");
    // The rect is relative to the button, so on screen the icon covers (110, 110) to (150, 150).
    // The first tap falls on it and the second, at (250, 150), misses it.
    Image& icon = add<Image>(b.gameObject(), "Icon", {10, 10, 40, 40});
    EXPECT_TRUE(icon.raycastTarget);
    // The icon is what gets hit, and the search for a control then climbs from it to the button.
    EXPECT_EQ(world.ui().hitTest({120, 120}), &icon.gameObject());
    EXPECT_EQ(world.ui().controlAt({120, 120}), &b);
    tap(120, 120);  // on the icon
    tap(250, 150);  // on the label only
    EXPECT_EQ(clicks, (Names{"Ok", "Ok"}));
}

TEST(UiReactTest, ButtonsThatDoNotReactNeverClick) {
    // A greyed button is still there and covers what is behind it; a hidden one is not.
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas below capture nothing and reach the parent and the
        // world through the button.
        void (*disable)(Button&);
        int behindClicks;
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }, 0},
        {"group not interactable",
         [](Button& b) { b.gameObject().parent()->addComponent<CanvasGroup>().interactable = false; }, 0},
        {"object inactive", [](Button& b) { b.gameObject().setActive(false); }, 1},
        {"parent inactive", [](Button& b) { b.gameObject().parent()->setActive(false); }, 1},
        {"component disabled", [](Button& b) { b.setEnabled(false); }, 1},
        {"destroyed this frame", [](Button& b) { b.world().destroy(b.gameObject()); }, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new world for each case keeps one way of disabling from affecting the next.
        World w;
        GameObject& c = w.createObject("Canvas");
        c.addComponent<Canvas>();
        int behind = 0;
        int front = 0;
        Button& back = w.createObject("Behind", &c).addComponent<Button>();
        back.rect = {0, 0, 300, 300};
        back.onClick = [&] { ++behind; };
        // The panel gives Front a parent of its own, so the cases that change the parent leave
        // Behind alone.
        GameObject& panel = w.createObject("Panel", &c);
        Button& b = w.createObject("Front", &panel).addComponent<Button>();
        b.rect = {0, 0, 300, 300};
        b.onClick = [&] { ++front; };
        // The button must react beforehand, or the check after disabling would prove nothing.
        ASSERT_TRUE(b.reacts());
        k.disable(b);
        // This holds before any step has run, even for the destroyed button, which is still there
        // to be asked but no longer reacts.
        EXPECT_FALSE(b.reacts());
        // Down and up arrive in the same frame and are still handled one after the other, as a
        // full click.
        w.input().pushPointer({0, PointerPhase::Down, {50, 50}});
        w.input().pushPointer({0, PointerPhase::Up, {50, 50}});
        w.step(0.016f);
        EXPECT_EQ(front, 0);
        EXPECT_EQ(behind, k.behindClicks);
    }
}

TEST_F(UiRoutingTest, ButtonDisabledBetweenDownAndUpDoesNotClick) {
    GameObject& c = canvas("Canvas");
    Button& b = counted(c, "A", {0, 0, 100, 100});
    down(50, 50);
    b.interactable = false;
    up(50, 50);
    // Switched back on before the check, so a click that was merely held back until now would show
    // up.
    b.interactable = true;
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiRoutingTest, ClickNeedsDownAndUpOnTheSameControl) {
    GameObject& c = canvas("Canvas");
    counted(c, "A", {0, 0, 100, 100});
    counted(c, "B", {200, 0, 100, 100});
    down(50, 50);
    // The pointer stays with A while it moves. The up over B then fails A's test, and B never had
    // the down.
    move(250, 50);
    up(250, 50);  // down on A, up on B: neither
    EXPECT_TRUE(clicks.empty());

    down(250, 50);
    move(500, 500);
    move(260, 60);  // slid off and back on: still a click
    up(260, 60);
    EXPECT_EQ(clicks, (Names{"B"}));

    up(50, 50);  // an up with no down before it does nothing
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiRoutingTest, CoverAppearingBeforeTheUpCancelsTheClick) {
    GameObject& c = canvas("Canvas");
    counted(c, "A", {0, 0, 100, 100});
    Image& cover = add<Image>(c, "Cover", Canvas::kScreen);
    // The cover is hidden at first so that the down can reach A. At the up it is the topmost
    // target in place of A, and the click is lost.
    cover.gameObject().setActive(false);
    down(50, 50);
    cover.gameObject().setActive(true);
    up(50, 50);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiRoutingTest, ButtonShowsPressedOnlyWhileThePointerIsOverIt) {
    GameObject& c = canvas("Canvas");
    Button& b = counted(c, "A", {0, 0, 100, 100});
    down(50, 50);
    EXPECT_TRUE(b.isPressed());
    // Sliding off drops the pressed look but not the capture, which is why moving back shows it
    // again without a new down.
    move(400, 400);
    EXPECT_FALSE(b.isPressed());
    move(60, 60);
    EXPECT_TRUE(b.isPressed());
    up(60, 60);
    EXPECT_FALSE(b.isPressed());
}

TEST_F(UiRoutingTest, TwoFingersAreCapturedSeparately) {
    GameObject& c = canvas("Canvas");
    Joystick& joy = add<Joystick>(c, "joy", {100, 420, 200, 200});  // centre (200, 520), radius 100
    PointerArea& aim = add<PointerArea>(c, "aim", {640, 0, 640, 720});
    std::vector<std::string> seen;
    // The id in each entry shows which finger the area heard, and not just that it heard one.
    aim.onDown = [&](const PointerEvent& e) { seen.push_back("down" + std::to_string(e.id)); };
    aim.onDrag = [&](const PointerEvent& e) { seen.push_back("drag" + std::to_string(e.id)); };
    aim.onUp = [&](const PointerEvent& e) { seen.push_back("up" + std::to_string(e.id)); };

    // Both downs are handled in one step, and each finger gets a capture of its own.
    push(PointerPhase::Down, 250, 520, 1);  // finger 1 on the stick, half right
    push(PointerPhase::Down, 900, 300, 2);  // finger 2 on the aim area
    step();
    EXPECT_NEAR(joy.horizontal(), 0.5f, 1e-4);
    EXPECT_TRUE(aim.isHeld());

    // Finger 1 slides over the aim area: it still drives the stick (clamped), not the area.
    push(PointerPhase::Move, 900, 520, 1);
    push(PointerPhase::Move, 950, 320, 2);
    step();
    // Finger 1 is now 700 right of the centre and level with it, so the axis is clamped to exactly
    // 1.
    EXPECT_NEAR(joy.horizontal(), 1.f, 1e-4);
    // Finger 1 also moved inside this area in the same step, but the position is that of finger 2.
    EXPECT_EQ(aim.position(), (Vec2{950, 320}));

    push(PointerPhase::Up, 900, 520, 1);
    step();
    EXPECT_EQ(joy.horizontal(), 0.f);
    EXPECT_TRUE(aim.isHeld()) << "lifting the stick finger must not release the aim";
    up(100, 100, 2);  // finger 2 lifts outside the area: the area still hears it
    EXPECT_FALSE(aim.isHeld());
    // A single drag is logged: the move and the up of finger 1 did not reach the area, although
    // both lay inside it.
    EXPECT_EQ(seen, (Names{"down2", "drag2", "up2"}));
}

TEST_F(UiRoutingTest, PointerAreaHearsTheUpEvenIfSwitchedOffMeanwhile) {
    GameObject& c = canvas("Canvas");
    PointerArea& aim = add<PointerArea>(c, "aim", {0, 0, 640, 720});
    int ups = 0;
    aim.onUp = [&](const PointerEvent&) { ++ups; };
    down(100, 100, 3);
    aim.gameObject().setActive(false);
    up(100, 100, 3);
    // Exactly one: the up is neither lost when the area is hidden nor reported twice.
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(aim.isHeld());
}

TEST_F(UiRoutingTest, LostUpIsFinishedByTheNextDownOfThatPointer) {
    GameObject& c = canvas("Canvas");
    Button& a = counted(c, "A", {0, 0, 100, 100});
    counted(c, "B", {200, 0, 100, 100});
    down(50, 50);
    // Both presses use pointer 0. The new down first ends the old press on A without a click, and
    // then captures B.
    down(250, 50);  // the up of the first press never came
    EXPECT_FALSE(a.isPressed());
    up(250, 50);
    EXPECT_EQ(clicks, (Names{"B"}));
}

TEST_F(UiRoutingTest, HandlerThatDestroysItsButtonIsSafe) {
    GameObject& c = canvas("Canvas");
    Button& b = add<Button>(c, "Close", {0, 0, 100, 100});
    int n = 0;
    // The button is destroyed while its own handler is still running, so the code that called it
    // has to cope with that. The second tap must find nothing, which keeps n at 1.
    b.onClick = [&] {
        ++n;
        world.destroy(b.gameObject());
    };
    tap(50, 50);
    tap(50, 50);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(world.ui().controlAt({50, 50}), nullptr);
}

TEST_F(UiRoutingTest, BarThatOnlyShowsLetsPointersThrough) {
    GameObject& c = canvas("Canvas");
    counted(c, "Under", {0, 0, 400, 100});
    Slider& bar = add<Slider>(c, "hp", {0, 0, 400, 30});
    tap(50, 10);
    // The bar now takes the tap itself, so Under is left with the one click from before.
    bar.interactable = true;
    tap(50, 10);
    EXPECT_EQ(clicks, (Names{"Under"}));
}

TEST_F(UiRoutingTest, GroupThatDoesNotBlockRaycastsLetsPointersThrough) {
    GameObject& c = canvas("Canvas");
    counted(c, "Under", {0, 0, 400, 400});
    GameObject& overlay = world.createObject("Overlay", &c);
    overlay.addComponent<CanvasGroup>().blocksRaycasts = false;
    // Glow lies on top of Under, but the group above it lets the pointer through.
    add<Image>(overlay, "Glow", {0, 0, 400, 400});
    tap(50, 50);
    EXPECT_EQ(clicks, (Names{"Under"}));
}

// ---- layout

TEST(UiLayoutTest, RectsAreRelativeToTheNearestElementAbove) {
    World world;
    GameObject& c = world.createObject("Canvas");
    c.addComponent<Canvas>();
    GameObject& panel = world.createObject("Panel", &c);
    panel.addComponent<Image>().rect = {100, 50, 600, 400};
    GameObject& group = world.createObject("Group", &panel);  // no element: passes through
    GameObject& row = world.createObject("Row", &group);
    row.addComponent<Image>().rect = {20, 30, 200, 60};
    GameObject& text = world.createObject("Text", &row);
    Label& label = text.addComponent<Label>();
    label.rect = {5, 5, 100, 20};
    // The row adds its offset to the panel's: 100 + 20 = 120 and 50 + 30 = 80. The label then adds
    // 5 to each, giving (125, 85).
    EXPECT_EQ(row.getComponent<Image>()->screenRect(), (Rect{120, 80, 200, 60}));
    EXPECT_EQ(label.screenRect(), (Rect{125, 85, 100, 20}));
    EXPECT_EQ(c.getComponent<Canvas>()->screenRect(), Canvas::kScreen);

    // Hit testing uses the same placement.
    EXPECT_EQ(world.ui().hitTest({121, 81}), &row);
    EXPECT_EQ(world.ui().hitTest({110, 60}), &panel);
    EXPECT_EQ(world.ui().hitTest({50, 20}), nullptr);
}

// ---- drawing

TEST_F(UiRoutingTest, DrawsCanvasesInOrderParentsFirstAndSkipsHidden) {
    // High is created first, so its text can come last only through its sorting order.
    GameObject& high = canvas("High", 2);
    GameObject& low = canvas("Low", 1);
    Label& a = add<Label>(low, "A", {0, 0, 100, 30}, "low-parent");
    add<Label>(a.gameObject(), "A1", {0, 0, 100, 30}, "low-child");
    add<Label>(low, "B", {0, 40, 100, 30}, "low-sibling");
    add<Label>(high, "C", {0, 0, 100, 30}, "high");
    add<Label>(high, "Hidden", {0, 0, 100, 30}, "hidden").gameObject().setActive(false);
    RecordingPainter p;
    world.ui().draw(p);
    // A parent is drawn before its child, and the child before the parent's next sibling, so later
    // texts lie on top.
    EXPECT_EQ(p.texts(), (Names{"low-parent", "low-child", "low-sibling", "high"}));
}

TEST_F(UiRoutingTest, VisibleControlsAreInDrawOrder) {
    GameObject& high = canvas("High", 2);
    GameObject& low = canvas("Low", 1);
    Button& h = add<Button>(high, "H", {0, 0, 10, 10});
    Button& l1 = add<Button>(low, "L1", {0, 0, 10, 10});
    Button& l2 = add<Button>(l1.gameObject(), "L2", {0, 0, 10, 10});
    add<Label>(low, "NotAControl", {0, 0, 10, 10});
    // L2 is a button inside a button and is listed as a control of its own, right after L1; the
    // label is left out.
    EXPECT_EQ(world.ui().visibleControls(), (std::vector<UiControl*>{&l1, &l2, &h}));
}

TEST_F(UiRoutingTest, NestedCanvasIsALayerOfItsOwn) {
    GameObject& outer = canvas("Outer", 0);
    // The inner canvas is sorted by its own order of 9 and not by its parent's 0. As an ordinary
    // child of Outer it would lie behind OuterButton, which comes later.
    GameObject& inner = canvas("Inner", 9, &outer);
    counted(inner, "InnerButton", {0, 0, 200, 200});
    counted(outer, "OuterButton", {0, 0, 200, 200});  // later in the hierarchy, lower order
    tap(50, 50);
    EXPECT_EQ(clicks, (Names{"InnerButton"}));
}

}  // namespace
