// Layout rules: anchors, rows, columns and grids (a short last row follows the anchor),
// flows, fitting a panel to hand-placed children, and groups that close up when a child hides.
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::test {
namespace {

// Compares rectangles from Layout, Flow and LayoutGroup with ones worked out by hand. The
// placement functions take plain numbers and need no world; they share this area, which spans x
// 100 to 500 and y 100 to 300 around the centre (300, 200). The last test builds real objects,
// because fitting and arranging write their results into the rects of elements.
const Rect kArea{100, 100, 400, 200};

TEST(Layout, AnchorsPlaceASizeInsideAnArea) {
    struct Case {
        Anchor anchor;
        Vec2 offset;
        Rect expected;
    };
    // Bottom with offset (0, -10) gives x = 100 + (400 - 40) / 2 = 280 and y = 300 - 20 - 10 =
    // 270. The offset is added as it stands whatever the anchor, so a negative y moves up.
    const Case cases[] = {
        {Anchor::TopLeft, {}, {100, 100, 40, 20}},     {Anchor::Center, {}, {280, 190, 40, 20}},
        {Anchor::BottomRight, {}, {460, 280, 40, 20}}, {Anchor::Bottom, {0, -10}, {280, 270, 40, 20}},
        {Anchor::Right, {-5, 0}, {455, 190, 40, 20}},  {Anchor::Top, {0, 8}, {280, 108, 40, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layout::anchored(kArea, {40, 20}, c.anchor, c.offset), c.expected) << static_cast<int>(c.anchor);
}

TEST(Layout, RowsColumnsAndGrids) {
    // Three cells and two gaps take 3 * 100 + 2 * 20 = 340 of the 400, so the row starts 30 in, at
    // 130, and steps by 120.
    EXPECT_EQ(Layout::row(kArea, {100, 40}, 3, 20),
              (std::vector<Rect>{{130, 180, 100, 40}, {250, 180, 100, 40}, {370, 180, 100, 40}}));
    EXPECT_EQ(Layout::column(kArea, {100, 40}, 2, 10, Anchor::TopLeft),
              (std::vector<Rect>{{100, 100, 100, 40}, {100, 150, 100, 40}}));
    // Five cells, three a row: the short last row is centred under a centred block...
    const auto centred = Layout::grid(kArea, {100, 40}, 5, 3, {20, 10});
    ASSERT_EQ(centred.size(), 5u);
    EXPECT_EQ(centred[0], (Rect{130, 155, 100, 40}));
    // Two cells and a gap are 220 wide in a block of 340, so the last row starts 60 further in, at
    // 190.
    EXPECT_EQ(centred[3], (Rect{190, 205, 100, 40}));
    // ...and keeps to the left under a block anchored left.
    EXPECT_EQ(Layout::grid(kArea, {100, 40}, 5, 3, {20, 10}, Anchor::TopLeft)[3], (Rect{100, 150, 100, 40}));
    EXPECT_TRUE(Layout::grid(kArea, {100, 40}, 0, 3, {}).empty());
    EXPECT_EQ(Layout::bounds(centred), (Rect{130, 155, 340, 90}));
}

TEST(Layout, FlowPlacesOneAfterAnother) {
    Flow f = Flow::column({10, 20}, 5);
    EXPECT_EQ(f.next({100, 30}), (Rect{10, 20, 100, 30}));
    // The flow stands at 20 + 30 + 5 = 55 after the first item; the skip adds 15, so the next one
    // starts at 70.
    f.skip(15);
    EXPECT_EQ(f.next({60, 10}), (Rect{10, 70, 60, 10}));
    // The extent runs from y 20 to 80 and includes the skip, but not the gap after the last item.
    // Its width is that of the widest item.
    EXPECT_EQ(f.extent(), (Vec2{100, 60}));
}

using LayoutGroupTest = UiFixture;

TEST_F(LayoutGroupTest, APanelFitsItsChildrenAndAGroupClosesUpWhenOneHides) {
    GameObject& c = canvas("Canvas");
    UiElement& panel = add<UiElement>(c, "Panel", {500, 300, 10, 10});
    add<UiElement>(panel.gameObject(), "A", {40, 50, 100, 30});
    add<UiElement>(panel.gameObject(), "B", {60, 100, 200, 40});
    // The children span (40, 50) to (260, 140), which is 220 by 90; a padding of 10 on each side
    // makes 240 by 110.
    Layout::fitToChildren(panel, 10, Anchor::Center);
    EXPECT_EQ(panel.rect, (Rect{385, 250, 240, 110}));  // centre (505, 305) kept
    // The children are shifted too: A moves from (40, 50) to (10, 10), the padding.
    EXPECT_EQ(panel.gameObject().children()[0]->getComponent<UiElement>()->rect, (Rect{10, 10, 100, 30}));

    UiElement& box = add<UiElement>(c, "Box", {0, 0, 0, 0});
    auto& group = box.gameObject().addComponent<LayoutGroup>();
    group.axis = LayoutGroup::Axis::Column;
    group.gap = 10;
    group.padding = 5;
    group.fitContent = true;
    group.cross = Anchor::Left;
    UiElement& a = add<UiElement>(box.gameObject(), "A", {0, 0, 100, 30});
    UiElement& b = add<UiElement>(box.gameObject(), "B", {0, 0, 50, 20});
    UiElement& d = add<UiElement>(box.gameObject(), "D", {0, 0, 80, 40});
    group.arrange();
    // B starts at 5 + 30 + 10 = 45 and D at 45 + 20 + 10 = 75; the box ends at 75 + 40 + 5 = 120.
    EXPECT_EQ(b.rect, (Rect{5, 45, 50, 20}));
    EXPECT_EQ(d.rect, (Rect{5, 75, 80, 40}));
    EXPECT_EQ(box.rect, (Rect{0, 0, 110, 120}));
    b.gameObject().setActive(false);
    step();
    // Hiding B frees its height of 20 and one gap of 10, so D and the bottom of the box both move
    // up by 30, with no direct call to arrange.
    EXPECT_EQ(d.rect.y, 45);
    EXPECT_EQ(box.rect.h, 90);
    (void)a;
}

}  // namespace
}  // namespace engine::test
