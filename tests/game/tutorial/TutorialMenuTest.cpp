// The lesson's mock-up of the town and its message panel: the counters of each step, the
// hints in order through all seventeen steps, the trap labels, and pages that never run past
// the last text.
#include "game/tutorial/TutorialMenu.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tutorial/Tutorial.h"
#include "support/BootFixture.h"

using testsupport::BootFixture;

namespace {

// Two fixtures boot the game and build a lesson screen by hand: the town mock-up with its step
// buttons, and the message panel that pages through texts. The mock-up tests press the step
// methods and compare a single string listing the tracked objects that are switched on, so a hint
// left on by mistake fails just like a missing one. The panel tests call Chenge page by page and
// check text, pointers, background and buttons, up to the load of the first battle.
class LessonFixture {
public:
    // Builds the state in which the lesson starts: the first hint, the first screen and the first
    // panel are on, and the other hints, screens and trap objects are off. The expected strings of
    // the step tests depend on these starting states.
    LessonFixture() {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // boot is only reported and the code goes on.
        EXPECT_TRUE(boot.boot());
        engine::World& w = *boot.world;
        w.build([&] {
            menu = &w.createObject("lesson").addComponent<TutorialMenu>();
            // Labels start with "x" so that a label the menu clears can be told from one it never
            // touched.
            auto label = [&](const char* name) { return &w.createObject(name).addComponent<engine::Label>("x"); };
            menu->health_txt = label("health_txt");
            menu->hours_txt = label("hours_txt");
            menu->restore_txt = label("restore_txt");
            menu->tickets = label("tickets");
            menu->gas = label("gas");
            menu->mine = label("mine");
            menu->zvezda = label("zvezda");
            menu->trap = label("trap");
            // Each row joins a TutorialMenu field, an object name and its starting state, so one
            // loop creates, switches and wires them all. A new hint needs a row here and its name
            // in visible(), otherwise the step tests do not see it.
            for (auto [field, name, on] :
                 std::initializer_list<std::tuple<engine::Ref<engine::GameObject> TutorialMenu::*, const char*, bool>>{
                     {&TutorialMenu::ferst, "ferst", true},
                     {&TutorialMenu::second, "second", false},
                     {&TutorialMenu::third, "third", false},
                     {&TutorialMenu::chetvertay, "chetvertay", false},
                     {&TutorialMenu::pyat, "pyat", false},
                     {&TutorialMenu::shest, "shest", false},
                     {&TutorialMenu::sem, "sem", false},
                     {&TutorialMenu::vosem, "vosem", false},
                     {&TutorialMenu::devyat, "devyat", false},
                     {&TutorialMenu::desyat, "desyat", false},
                     {&TutorialMenu::odinnacat, "odinnacat", false},
                     {&TutorialMenu::dvenadsati, "dvenadsati", false},
                     {&TutorialMenu::trinadsati, "trinadsati", false},
                     {&TutorialMenu::krest1, "krest1", false},
                     {&TutorialMenu::krest2, "krest2", false},
                     {&TutorialMenu::tic, "tic", false},
                     {&TutorialMenu::minebtn, "minebtn", false},
                     {&TutorialMenu::btntomainsc, "btntomainsc", false},
                     {&TutorialMenu::fight, "fight", false}}) {
                engine::GameObject& o = w.createObject(name);
                o.setActive(on);
                menu->*field = &o;
            }
            // Only screen 0 starts on. The steps reach up to screen 8, so nine are needed for the
            // full lesson.
            for (int i = 0; i < 9; ++i) menu->nextscene.push_back(object("nextscene" + std::to_string(i), i == 0));
            // Sixteen of each make 15 the last valid trap button, which the out-of-range test
            // relies on.
            for (int i = 0; i < 16; ++i) {
                menu->btns[i] = object("btns" + std::to_string(i), false);
                menu->image[i] = object("image" + std::to_string(i), false);
            }
            menu->panels = {object("panels0", true), object("panels1", false)};
        });
        boot.frames(1);
    }

    engine::GameObject* object(const std::string& name, bool on) {
        engine::GameObject& o = boot.world->createObject(name);
        o.setActive(on);
        return &o;
    }
    // The search must include inactive objects, since most names asked for are switched off. A
    // name that does not exist would give null here, so names must match those used in the
    // constructor.
    bool shown(const std::string& name) { return boot.world->findIncludingInactive(name)->activeSelf(); }
    std::string text(const char* name) { return boot.world->find(name)->getComponent<engine::Label>()->text(); }
    // The hint objects and screens shown now, in a fixed order.
    std::string visible() {
        // The expected strings in the tests follow this order: hints, panels, then nextscene, btns
        // and image by number. Reordering the list breaks them even when the screen is right.
        std::vector<std::string> names = {"ferst",      "second",  "third",  "chetvertay", "pyat",      "shest",
                                          "sem",        "vosem",   "devyat", "desyat",     "odinnacat", "dvenadsati",
                                          "trinadsati", "krest1",  "krest2", "tic",        "minebtn",   "btntomainsc",
                                          "fight",      "panels0", "panels1"};
        // There are nine nextscene objects but sixteen btns and sixteen image, hence the two
        // limits.
        for (const char* list : {"nextscene", "btns", "image"})
            for (int i = 0; i < (std::string(list) == "nextscene" ? 9 : 16); ++i)
                names.push_back(list + std::to_string(i));
        std::string out;
        for (const std::string& name : names)
            if (shown(name)) out += (out.empty() ? "" : " ") + name;
        return out;
    }

    BootFixture boot;
    TutorialMenu* menu = nullptr;
};

TEST(TutorialMenu, OpensWithFreshCountersAndClearedStockLabels) {
    LessonFixture f;
    EXPECT_EQ(f.text("health_txt"), "0");
    EXPECT_EQ(f.text("hours_txt"), "12");
    EXPECT_EQ(f.text("restore_txt"), "0");
    // The empty text must have been written by the menu, because each label was created with "x".
    for (const char* label : {"trap", "mine", "gas", "zvezda", "tickets"}) EXPECT_EQ(f.text(label), "") << label;
    EXPECT_EQ(f.menu->ticket, 39);
}

TEST(TutorialMenu, TheFirstControlSwitchesOnlyAtTheSeventhPress) {
    LessonFixture f;
    // Each press adds 1 to health and 25 to restore and takes 1 from the 12 hours: six presses
    // give 6, 150 and 6. The hint and the panel change only with the seventh.
    for (int i = 0; i < 6; ++i) f.menu->OnChange();
    EXPECT_EQ(f.text("health_txt"), "6");
    EXPECT_EQ(f.text("hours_txt"), "6");
    EXPECT_EQ(f.text("restore_txt"), "150");
    EXPECT_EQ(f.visible(), "ferst panels0 nextscene0");
    f.menu->OnChange();
    EXPECT_EQ(f.text("health_txt"), "7");
    EXPECT_EQ(f.text("hours_txt"), "5");
    EXPECT_EQ(f.text("restore_txt"), "175");
    EXPECT_EQ(f.visible(), "second panels1 nextscene0");
    // The arguments are hours spent: 5 - 2 - 1 = 2.
    f.menu->Btn1(2);
    f.menu->Btn2(1);
    EXPECT_EQ(f.text("hours_txt"), "2");
}

// Every step in order: what each press leaves on screen.
TEST(TutorialMenu, AllSeventeenStepsShowTheirHintsInOrder) {
    // One lesson runs through the whole table, so each row starts from what the row before it left
    // on screen. Rows cannot be moved or tested alone.
    LessonFixture f;
    struct Step {
        std::function<void(TutorialMenu&)> press;
        const char* visible;
    };
    // Btn6 stands twice because its first press changes nothing in this list and only the second
    // moves the hint on. Each of the first three trap presses shows its image and swaps its button
    // for the next, as btns0 for btns1; the fourth brings btntomainsc instead.
    const Step steps[] = {
        {[](TutorialMenu& m) {
             // All seven presses belong to one row, since the first six leave the hint as it was.
             for (int i = 0; i < 7; ++i) m.OnChange();
         },
         "second panels1 nextscene0"},
        {[](TutorialMenu& m) { m.Btn1(2); }, "third krest1 panels1 nextscene0"},
        {[](TutorialMenu& m) { m.Btn2(1); }, "chetvertay krest1 krest2 nextscene0"},
        {[](TutorialMenu& m) { m.Btn3(); }, "pyat nextscene1"},
        {[](TutorialMenu& m) { m.Btn4(); }, "shest nextscene2"},
        {[](TutorialMenu& m) { m.Btn5(); }, "sem tic nextscene3"},
        {[](TutorialMenu& m) { m.Btn6(); }, "sem tic nextscene3"},
        {[](TutorialMenu& m) { m.Btn6(); }, "vosem tic nextscene3"},
        {[](TutorialMenu& m) { m.Btn7(); }, "devyat nextscene2"},
        {[](TutorialMenu& m) { m.Btn8(); }, "desyat nextscene4"},
        {[](TutorialMenu& m) { m.Btn9(); }, "odinnacat nextscene5"},
        {[](TutorialMenu& m) { m.Btn10(); }, "dvenadsati nextscene6"},
        {[](TutorialMenu& m) { m.Btn11(); }, "trinadsati nextscene7"},
        {[](TutorialMenu& m) { m.Btn12(); }, "minebtn nextscene8"},
        {[](TutorialMenu& m) { m.Mine(); }, "nextscene8 btns0"},
        {[](TutorialMenu& m) { m.Btn123(0); }, "nextscene8 btns1 image0"},
        {[](TutorialMenu& m) { m.Btn123(1); }, "nextscene8 btns2 image0 image1"},
        {[](TutorialMenu& m) { m.Btn123(2); }, "nextscene8 btns3 image0 image1 image2"},
        {[](TutorialMenu& m) { m.Btn123(3); }, "btntomainsc nextscene8 image0 image1 image2 image3"},
        {[](TutorialMenu& m) { m.Lastscene(); }, "fight nextscene2"},
    };
    int n = 0;
    for (const Step& s : steps) {
        s.press(*f.menu);
        EXPECT_EQ(f.visible(), s.visible) << "press " << n;
        ++n;
    }
    EXPECT_EQ(f.menu->a1, 0);
    // The final step empties the stock, ticket and health labels, so no numbers from the lesson
    // stay on screen.
    for (const char* label : {"trap", "mine", "gas", "zvezda", "tickets", "health_txt"})
        EXPECT_EQ(f.text(label), "") << label;
}

TEST(TutorialMenu, TicketsAndTrapLabelsFollowTheirSteps) {
    LessonFixture f;
    // The step methods can be called without the steps before them, so this test goes straight to
    // the tickets. Btn5 shows 39 and each Btn6 takes 2 off, 37 and then 35, with the hint changing
    // on the second.
    f.menu->Btn5();
    EXPECT_EQ(f.text("tickets"), "39");
    f.menu->Btn6();
    EXPECT_EQ(f.text("tickets"), "37");
    EXPECT_TRUE(f.shown("sem"));
    f.menu->Btn6();
    EXPECT_EQ(f.text("tickets"), "35");
    EXPECT_TRUE(f.shown("vosem"));

    // This step fills the trap label with 4. The next three placings bring it to 3, 2 and 1.
    f.menu->Btn12();
    EXPECT_EQ(f.text("trap"), "4");
    f.menu->Btn123(0);
    EXPECT_EQ(f.text("trap"), "3");
    f.menu->Btn123(1);
    f.menu->Btn123(2);
    EXPECT_EQ(f.text("trap"), "1");
    f.menu->Btn123(3);
    EXPECT_EQ(f.menu->a1, 0);
    EXPECT_EQ(f.text("trap"), "1") << "the last placing leaves the label until Lastscene";
}

TEST(TutorialMenu, TrapButtonsBeyondTheLessonLowerTheirOwnStockAndNoneReadsPastTheList) {
    LessonFixture f;
    struct Case {
        int button;
        int a1, a2, a3, a4;
    };
    // The same menu takes all presses, so the expected numbers add up from row to row. Buttons 5,
    // 9 and 15 each lower a different number from 4 to 3, while 16, the first past the list, -1
    // and 1000 leave all four alone.
    for (const Case c : {Case{5, 4, 3, 4, 4}, Case{9, 4, 3, 3, 4}, Case{15, 4, 3, 3, 3}, Case{16, 4, 3, 3, 3},
                         Case{-1, 4, 3, 3, 3}, Case{1000, 4, 3, 3, 3}}) {
        f.menu->Btn123(c.button);
        EXPECT_EQ(std::vector<int>({f.menu->a1, f.menu->a2, f.menu->a3, f.menu->a4}),
                  std::vector<int>({c.a1, c.a2, c.a3, c.a4}))
            << "button " << c.button;
    }
    EXPECT_TRUE(f.shown("image15"));
    // For button -1 the next one would be number 0, which makes btns0 the object that a missing
    // range check would show.
    EXPECT_FALSE(f.shown("btns0")) << "an index outside the list shows nothing";
    // A scene that gave fewer screens than nine: the late steps skip what is missing.
    f.menu->nextscene.resize(3);
    // Only screens 0 to 2 are left. Btn12 normally shows screen 8, which is gone, while the screen
    // 2 used by Lastscene is still there.
    f.menu->Btn12();
    f.menu->Lastscene();
    EXPECT_TRUE(f.shown("fight"));
}

// Builds the message panel at its opening text. Its pointers, the first paging button, the fight
// button and the panel before the battle start hidden, so whatever appears later was switched on
// by paging or a press.
class MessageFixture {
public:
    MessageFixture() {
        EXPECT_TRUE(boot.boot());
        engine::World& w = *boot.world;
        w.build([&] {
            panel = &w.createObject("panel").addComponent<Tutorial>();
            panel->ui_Text = &w.createObject("ui_Text").addComponent<engine::Label>();
            background = &w.createObject("background").addComponent<engine::Image>();
            // A name different from both pictures in impanel, so a test can tell that the early
            // pages leave the background alone.
            background->image = "first";
            panel->panel = background;
            panel->impanel = {"hud", "town"};
            // Twelve texts are the opening one and eleven pages, so next can go from 0 to 11.
            // These are keys; the panel shows the texts found under them.
            for (int i = 0; i < 12; ++i) panel->message[i] = "lesson_text_" + std::to_string(i);
            for (int i = 0; i < 7; ++i) panel->palec[i] = object("palec" + std::to_string(i), false);
            panel->button = object("button", false);
            // Paging starts with button2 on and button off. They change places at page 8.
            panel->button2 = object("button2", true);
            panel->fightButton = object("fightButton", false);
            panel->panelraskladka = object("panelraskladka", false);
        });
        boot.frames(2);
    }
    engine::GameObject* object(const std::string& name, bool on) {
        engine::GameObject& o = boot.world->createObject(name);
        o.setActive(on);
        return &o;
    }
    bool shown(const std::string& name) { return boot.world->findIncludingInactive(name)->activeSelf(); }
    // Lists the visible pointers by number: "23" means palec2 and palec3 are on, and an empty
    // string means none. Single digits are enough because there are seven.
    std::string pointers() {
        std::string out;
        for (int i = 0; i < 7; ++i)
            if (shown("palec" + std::to_string(i))) out += std::to_string(i);
        return out;
    }

    BootFixture boot;
    Tutorial* panel = nullptr;
    engine::Image* background = nullptr;
};

TEST(Tutorial, PagesThroughEveryTextWithItsPointersAndBackgrounds) {
    MessageFixture f;
    // The readable sentence shows that the key was looked up, not printed as it is.
    EXPECT_EQ(f.panel->ui_Text->text(),
              "Welcome to Lastline! The dead are coming, and only your barricade stands in "
              "their way.");
    struct Page {
        const char* pointers;
        const char* background;
        bool pager2;
        bool pager;
    };
    // Row 0 is the state after the first press, hence pages[page - 1] below. The background goes
    // from "first" to "hud" at page 4, to "town" at page 7 only, and back. Page 11 hides both
    // paging buttons, and the fight button takes their place.
    const Page pages[] = {
        {"", "first", true, false}, {"0", "first", true, false}, {"1", "first", true, false}, {"", "hud", true, false},
        {"23", "hud", true, false}, {"45", "hud", true, false},  {"", "town", true, false},   {"6", "hud", false, true},
        {"6", "hud", false, true},  {"6", "hud", false, true},   {"", "hud", false, false},
    };
    for (int page = 1; page <= 11; ++page) {
        f.panel->Chenge();
        // A frame passes before the checks, so they read the page after the panel has had time to
        // update.
        f.boot.frames(1);
        const Page& p = pages[page - 1];
        EXPECT_EQ(f.panel->next, page);
        EXPECT_EQ(f.pointers(), p.pointers) << "page " << page;
        EXPECT_EQ(f.background->image, p.background) << "page " << page;
        EXPECT_EQ(f.shown("button2"), p.pager2) << "page " << page;
        EXPECT_EQ(f.shown("button"), p.pager) << "page " << page;
        EXPECT_FALSE(f.panel->ui_Text->text().empty()) << "page " << page;
    }
    EXPECT_TRUE(f.shown("fightButton"));
    EXPECT_FALSE(f.panel->canPage());
    const std::string last = f.panel->ui_Text->text();
    // A twelfth press must change nothing: index 11 is the last text, and one more step would read
    // past the end of message.
    f.panel->Chenge();
    EXPECT_EQ(f.panel->next, 11) << "no page after the last text";
    EXPECT_EQ(f.panel->ui_Text->text(), last);
}

TEST(Tutorial, TheFirstPageChangesOnlyTheTextAndTheLastLeadsToTheFirstBattle) {
    MessageFixture f;
    f.panel->Chenge();
    f.boot.frames(1);
    EXPECT_EQ(f.pointers(), "");
    EXPECT_EQ(f.background->image, "first");
    EXPECT_NE(f.panel->ui_Text->text().find("four lanes"), std::string::npos);
    // The battle takes two presses: this one only opens panelraskladka, and GoToFerstBattle then
    // loads the scene.
    f.panel->ToFerstBattle();
    EXPECT_TRUE(f.shown("panelraskladka"));
    std::vector<int> loads;
    // The listener is added after the boot, so earlier loads are not counted. The check then
    // proves that exactly one scene is loaded, index 2, and that this happens within the next
    // frame.
    f.boot.world->sceneLoaded.add([&](int i) { loads.push_back(i); });
    f.panel->GoToFerstBattle();
    f.boot.frames(1);
    EXPECT_EQ(loads, std::vector<int>{2});
}

}  // namespace
