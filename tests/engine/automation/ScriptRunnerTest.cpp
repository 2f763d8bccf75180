// The script runner against a tiny game: input through the UI's own routing, queries and
// their formats, expect / until semantics, failures and the end of a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AutomationFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

// Sets a label's text once `frames` frames have run: something for until to wait on.
class LateText : public Component {
public:
    // Counted down before the test for zero, so 30 sets the text in the 30th frame. The count then
    // goes on below zero, which keeps it from firing again; left at 0 it does not fire.
    int frames = 0;
    std::string text;
    // Borrowed, and it must be set before the count runs out, since it is used without a check.
    Label* target = nullptr;
    void Update() override {
        if (--frames == 0) target->setText(text);
    }
};

// Records what the keyboard said each frame.
class KeyProbe : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        const Input& in = world().input();
        // A frame in which nothing happens still adds an empty string, so the position in the list
        // is the frame number. In the frame a key goes down it is also held, which reads
        // "downheld".
        seen.push_back(std::string(in.getKeyDown("space") ? "down" : "") + (in.getKey("space") ? "held" : "") +
                       (in.getKeyUp("space") ? "up" : ""));
    }
};

using ScriptRunnerTest = AutomationFixture;

TEST_F(ScriptRunnerTest, PressClicksTheKthVisibleControlWithTheWholeBinding) {
    int start = 0, other = 0, hidden = 0, chain = 0;
    button("Start", {100, 100, 200, 60}, "NewGame.ChekStart", &start);
    button("Other", {100, 200, 200, 60}, "NewGame.ChekStart", &other);
    // It has the same binding as the two above but is inactive, so it must neither be pressed nor
    // take a number in the count.
    button("Hidden", {100, 300, 200, 60}, "NewGame.ChekStart", &hidden).gameObject().setActive(false);
    // A chain that ends in the same name is not pressed while a whole match is on screen.
    button("Chain", {100, 400, 200, 60}, "Townscript.Save", &chain).bind("NewGame.ChekStart", [&] { ++chain; });

    // Numbers start at 1 and a press without one takes the first match, so #2 is the button named
    // Other.
    EXPECT_EQ(run("press NewGame.ChekStart\npress NewGame.ChekStart #2\n"), 0) << out.str();
    EXPECT_EQ(start, 1);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(chain, 0);
    EXPECT_EQ(frames, 4);  // down and up each take a frame, as a finger would
    EXPECT_EQ(out.str(), "script ok\n");
}

TEST_F(ScriptRunnerTest, PressTakesABindingPartOnlyWhenOneControlHasIt) {
    int keep = 0, erase = 0;
    button("Keep", {100, 100, 200, 60}, "ResetPanel.Close", &keep);
    // The second bind adds to the first, giving one control with the chain
    // ProcessingProgress.ResetData+ResetPanel.Close.
    button("Erase", {100, 200, 200, 60}, "ProcessingProgress.ResetData", &erase).bind("ResetPanel.Close", [] {});

    // The whole binding wins over the chain that ends in it...
    EXPECT_EQ(run("press ResetPanel.Close\n"), 0) << out.str();
    EXPECT_EQ(keep, 1);
    EXPECT_EQ(erase, 0);
    // ...and a part that only one chain has presses that chain.
    EXPECT_EQ(run("press ProcessingProgress.ResetData\n"), 0) << out.str();
    EXPECT_EQ(erase, 1);

    // A part that several chains share is ambiguous: the run fails and names them all.
    out.str("");
    button("Other", {100, 300, 200, 60}, "Townscript.Save", nullptr).bind("ProcessingProgress.ResetData", [] {});
    // Nothing is pressed when the choice is unclear: the count for Erase stays at 1 below.
    EXPECT_EQ(run("press ProcessingProgress.ResetData\n"), 1);
    EXPECT_EQ(out.str(),
              "FAIL line 1: 'ProcessingProgress.ResetData' is a part of several bindings: "
              "Canvas/Erase (ProcessingProgress.ResetData+ResetPanel.Close), "
              "Canvas/Other (Townscript.Save+ProcessingProgress.ResetData); "
              "press the whole binding or use press-name\n");
    EXPECT_EQ(erase, 1);
}

TEST_F(ScriptRunnerTest, PressFailsWhenNoSuchControlIsVisible) {
    int clicks = 0;
    button("Start", {100, 100, 200, 60}, "NewGame.ChekStart", &clicks);
    button("Hidden", {100, 300, 200, 60}, "NewGame.Zapusk").gameObject().setActive(false);

    // The hidden button has the right binding, so this failure comes from its not being visible.
    EXPECT_EQ(run("press NewGame.Zapusk\npress NewGame.ChekStart\n"), 1);
    EXPECT_EQ(out.str(), "FAIL line 1: no visible control with binding 'NewGame.Zapusk'\n");
    EXPECT_EQ(clicks, 0);  // the run stopped at the failure

    out.str("");
    // Blank lines count, so the message gives the line a reader sees in the script file.
    EXPECT_EQ(run("\n\npress NewGame.ChekStart #2\n"), 1);
    EXPECT_EQ(out.str(), "FAIL line 3: #2 asked, but only 1 visible control(s) with binding 'NewGame.ChekStart'\n");
    // "ChekStart" alone is not a part of "NewGame.ChekStart".
    out.str("");
    EXPECT_EQ(run("press ChekStart\n"), 1);
}

TEST_F(ScriptRunnerTest, PressScrollsAListItemIntoViewFirst) {
    // The view is 200 high and six items of 90 need at least 540, so the last item can't be tapped
    // without scrolling.
    ScrollList& list = ScrollList::create(*canvas, "List", {100, 100, 300, 200});
    // Sized once and not grown, because the buttons keep pointers to its elements.
    std::vector<int> clicks(6, 0);
    for (int i = 0; i < 6; ++i)
        button("Item" + std::to_string(i), {0, 0, 280, 90}, "Shop.Buy(" + std::to_string(i) + ")", &clicks[i],
               &list.content())
            .rect = {0, 0, 280, 90};
    // All six buttons start with the same rectangle, so a frame is stepped before the script to
    // let the list place them.
    world.step(1.f / 60.f);
    EXPECT_EQ(run("press Shop.Buy(5)\npress Shop.Buy(0)\n"), 0) << out.str();
    EXPECT_EQ(out.str(), "script ok\n");  // nothing "blocked": each was in view when tapped
    // Pressing 5 and then 0 makes the list scroll both ways, down to the last item and back up to
    // the first.
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(list.scroll(), 0);  // back at the top for the first item
}

TEST_F(ScriptRunnerTest, PressThroughACoverPrintsBlockedAndTheCoverTakesIt) {
    int clicks = 0;
    button("Start", {100, 100, 200, 60}, "NewGame.ChekStart", &clicks);
    GameObject& top = world.createObject("Popup");
    // The higher sorting order puts this canvas over the fixture's one, which holds the button.
    top.addComponent<Canvas>().sortingOrder = 10;
    GameObject& coverObj = world.createObject("Cover", &top);
    coverObj.addComponent<Image>().rect = Canvas::kScreen;

    // A blocked press is reported but is not a failure: the script goes on and ends with code 0,
    // as a player may tap a covered spot too.
    EXPECT_EQ(run("press NewGame.ChekStart\n"), 0);
    EXPECT_EQ(out.str(), "blocked\nscript ok\n");
    EXPECT_EQ(clicks, 0);

    out.str("");
    // Switching off the parent takes the cover with it, and the same press now gets through.
    top.setActive(false);
    EXPECT_EQ(run("press NewGame.ChekStart\n"), 0);
    EXPECT_EQ(out.str(), "script ok\n");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, PressNameFindsTheControlByNameOrPath) {
    int a = 0, b = 0;
    GameObject& panelA = world.createObject("PanelA", canvas);
    GameObject& panelB = world.createObject("PanelB", canvas);
    button("Ok", {100, 100, 200, 60}, "A.Ok", &a, &panelA);
    button("Ok", {400, 100, 200, 60}, "B.Ok", &b, &panelB);
    label("Caption", "not a control");

    // A name can be a path's tail, a full path from the root, or a bare name. The bare "Ok" fits
    // both buttons and takes the first, so PanelA's is clicked twice and PanelB's once.
    EXPECT_EQ(run("press-name PanelB/Ok\npress-name /Canvas/PanelA/Ok\npress-name Ok\n"), 0) << out.str();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    // "anelB/Ok" is the tail of a path as text but not by whole names, so it must not match.
    // "Caption" exists but is a label, which gets its own message.
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"press-name Nothing", "FAIL line 1: no object named 'Nothing'"},
        {"press-name Caption", "FAIL line 1: 'Caption' is not a control"},
        {"press-name anelB/Ok", "FAIL line 1: no object named 'anelB/Ok'"},
    };
    for (const auto& [script, message] : failures) {
        out.str("");
        EXPECT_EQ(run(script), 1);
        EXPECT_EQ(out.str(), message + "\n");
    }
    // The object is still found while inactive, so the message says it is not visible instead of
    // claiming there is none.
    panelB.setActive(false);
    out.str("");
    EXPECT_EQ(run("press-name PanelB/Ok"), 1);
    EXPECT_EQ(out.str(), "FAIL line 1: the control 'PanelB/Ok' is not visible\n");
}

TEST_F(ScriptRunnerTest, RawPointerCommandsDriveTheUi) {
    int clicks = 0;
    button("Start", {100, 100, 200, 60}, "NewGame.ChekStart", &clicks);
    // Down on the button, drag off it and back, up on it: a click.
    EXPECT_EQ(run("down 150 120\nmove 900 600\nmove 160 130\nup\ntap 200 130\ntap 900 600\n"), 0) << out.str();
    // The two clicks are the release at 160,130, back on the button, and the tap at 200,130; the
    // tap at 900,600 hits nothing.
    EXPECT_EQ(clicks, 2);
    // The down, the two moves and the up take a frame each, and the two taps take two each: 4 + 4
    // = 8.
    EXPECT_EQ(frames, 8);

    out.str("");
    // The tap has already lifted its pointer, so the bare up on the next line has nothing to
    // release.
    EXPECT_EQ(run("tap 1 1\nup\n"), 1);
    EXPECT_EQ(out.str(), "FAIL line 2: up: no pointer is down (use down X Y first)\n");
}

TEST_F(ScriptRunnerTest, StickHoldsTheVisibleJoystickUntilReleased) {
    GameObject& hud = world.createObject("Hud", canvas);
    Joystick& first = world.createObject("Stick", &hud).addComponent<Joystick>();
    first.rect = {40, 480, 200, 200};

    EXPECT_EQ(run("stick 0.5 -1\nwait 0.1\n"), 0) << out.str();
    // The run is over and its runner is gone, yet the axes still read 0.5 and -1: the hold stays
    // on the joystick itself.
    EXPECT_EQ(first.axes(), Vec2(0.5f, -1));

    // A new fight's joystick takes over the hold; the hidden one lets go.
    hud.setActive(false);
    Joystick& second = world.createObject("Stick2", canvas).addComponent<Joystick>();
    second.rect = {40, 480, 200, 200};
    EXPECT_EQ(run("stick 1 0\nframes 1\n"), 0) << out.str();
    EXPECT_EQ(second.axes(), Vec2(1, 0));

    out.str("");
    EXPECT_EQ(run("stick 0 0\n"), 0);
    // A stick at 0 0 removes the override, handing the joystick back to real input, instead of
    // holding it at the centre.
    EXPECT_FALSE(second.hasOverride());
    EXPECT_EQ(second.axes(), Vec2(0, 0));

    // Both joysticks still exist but neither is visible, and a stick command needs a visible one.
    second.gameObject().setActive(false);
    out.str("");
    EXPECT_EQ(run("stick 1 1\n"), 1);
    EXPECT_EQ(out.str(), "FAIL line 1: no joystick on screen\n");
}

TEST_F(ScriptRunnerTest, KeyIsDownOneFrameAndUpTheNext) {
    KeyProbe& probe = world.createObject("Probe").addComponent<KeyProbe>();
    EXPECT_EQ(run("key space\nframes 1\n"), 0);
    // The key command takes two frames and "frames 1" adds the third. On release the key is no
    // longer held, so the second entry is just "up".
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"downheld", "up", ""}));
}

TEST_F(ScriptRunnerTest, TypeWritesIntoTheFocusedFieldOnly) {
    InputField& field = world.createObject("Money", canvas).addComponent<InputField>();
    field.rect = {100, 100, 300, 40};
    field.setText("12");
    // Without a focused field the command fails and the text stays as it was, so lost typing can't
    // go unnoticed.
    EXPECT_EQ(run("type 3"), 1);
    EXPECT_EQ(out.str(), "FAIL line 1: type: no input field has the focus (press-name the field first)\n");
    EXPECT_EQ(field.text(), "12");
    out.str("");
    // Pressing the field gives it the focus. Backspace turns "12" into "1", and typing "5 a" makes
    // it "15 a", so the space inside the typed text is kept.
    EXPECT_EQ(run("press-name Money\nkey backspace\ntype 5 a\nexpect text Money == 15 a\n"), 0) << out.str();
}

TEST_F(ScriptRunnerTest, SceneStoreAndGetPrintTheirLines) {
    // The scene's builder does nothing: the test needs just a current scene number to print.
    world.registerScene(3, [](World&) {});
    world.loadSceneNow(3);
    store->setString("b", "slash/list/");
    store->setInt("a", -4);
    store->setString("c", "");
    // An absent key is an answer, not a failure, so "get zz" prints a line and the script goes on.
    ASSERT_EQ(run("scene\nstore\nget a\nget zz\n"), 0);
    // Unflushed writes included, sorted by key.
    EXPECT_EQ(out.str(), "scene 3\na int -4\nb text slash/list/\nc text \na int -4\nzz absent\nscript ok\n");
}

TEST_F(ScriptRunnerTest, TextAndStateSeeInactiveObjectsToo) {
    label("Money", "Coins: 120");
    GameObject& panel = world.createObject("Shop", canvas);
    label("Price", "two\nlines", &panel);
    Toggle& t = world.createObject("Sound", canvas).addComponent<Toggle>();
    t.rect = {0, 400, 60, 60};
    InputField& field = world.createObject("PlayerName", canvas).addComponent<InputField>();
    field.setTextWithoutNotify("Ana");
    // Switching off the panel hides the Price label too, whose own flag is untouched. Its text can
    // still be read, and its state is active=0 because the parents count.
    panel.setActive(false);

    ASSERT_EQ(run("text Money\ntext Shop/Price\ntext PlayerName\nstate Shop\nstate Shop/Price\nstate Sound\n"
                  "state Canvas\n"),
              0)
        << out.str();
    // The toggle's part comes from stateText itself, so this checks that it is added after the
    // active flag, not how it is worded.
    EXPECT_EQ(out.str(),
              "Coins: 120\ntwo\nlines\nAna\nactive=0\nactive=0\nactive=1 " + t.stateText() + "\nactive=1\nscript ok\n");

    for (const auto& [script, message] :
         std::vector<std::pair<std::string, std::string>>{{"text Nope", "FAIL line 1: no object named 'Nope'"},
                                                          {"text Shop", "FAIL line 1: 'Shop' has no label"},
                                                          {"state Nope", "FAIL line 1: no object named 'Nope'"}}) {
        out.str("");
        EXPECT_EQ(run(script), 1);
        EXPECT_EQ(out.str(), message + "\n");
    }
}

TEST_F(ScriptRunnerTest, ControlsListsEveryVisibleControl) {
    button("Start", {100, 100, 200, 60}, "NewGame.ChekStart");
    button("Off", {100, 200, 200, 60}, "NewGame.Zapusk").interactable = false;
    // A button without a binding is listed with "-" in its place.
    world.createObject("Plain", canvas).addComponent<Button>().rect = {100, 300, 10, 10};
    button("Gone", {100, 400, 200, 60}, "X.Y").gameObject().setActive(false);
    // A panel whose group is switched off: its buttons show but do not react.
    GameObject& panel = world.createObject("Dialog", canvas);
    // The group's flag overrides the button's own, so Yes is listed with interactable=0 although
    // nothing was set on the button itself.
    panel.addComponent<CanvasGroup>().interactable = false;
    button("Yes", {500, 100, 100, 60}, "Dialog.Yes", nullptr, &panel);
    ASSERT_EQ(run("controls\n"), 0);
    EXPECT_EQ(out.str(),
              "Canvas/Start NewGame.ChekStart interactable=1\n"
              "Canvas/Off NewGame.Zapusk interactable=0\n"
              "Canvas/Plain - interactable=1\n"
              "Canvas/Dialog/Yes Dialog.Yes interactable=0\n"
              "script ok\n");
}

TEST_F(ScriptRunnerTest, ExpectComparesTheWholeOutputOrAPart) {
    label("Money", "Coins: 120");
    store->setInt("Gas", 3);
    store->setInt("Money", 9);
    // In the third line the script gets a backslash and an n, two characters, where the store's
    // output has a real line break, so the comparison fails. The message escapes both, which keeps
    // it on one line and still shows them apart.
    EXPECT_EQ(run("expect text Money == Coins: 120\n"
                  "expect text Money ~ 12\n"
                  "expect store == Gas int 3\\nMoney int 9\n"),
              1);
    // Multi-line output compares joined by newlines; a script line cannot hold one, so a
    // whole-store == only fits a one-entry store and ~ is the tool for the rest.
    EXPECT_EQ(outputLines().back(),
              "FAIL line 3: store: expected \"Gas int 3\\\\nMoney int 9\", got \"Gas int 3\\nMoney int 9\"");

    out.str("");
    // A passing expect prints the query's whole output, not just the part that matched, so both
    // store lines appear twice.
    EXPECT_EQ(run("expect store ~ int 3\nexpect store ~ Money int 9\n"), 0);
    EXPECT_EQ(out.str(), "Gas int 3\nMoney int 9\nGas int 3\nMoney int 9\nscript ok\n");

    // One case for each kind of message: an unequal whole, a part not contained, and a query that
    // fails by itself.
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {"expect text Money == Coins: 12", "FAIL line 1: text Money: expected \"Coins: 12\", got \"Coins: 120\""},
             {"expect get Gas ~ int 4", "FAIL line 1: get Gas: \"Gas int 3\" does not contain \"int 4\""},
             {"expect text Nope == x", "FAIL line 1: text Nope: no object named 'Nope'"}}) {
        out.str("");
        EXPECT_EQ(run(script), 1);
        EXPECT_EQ(out.str(), message + "\n");
    }
}

TEST_F(ScriptRunnerTest, UntilRunsFramesUntilTheQueryMatches) {
    Label& status = label("Status", "Loading");
    LateText& late = world.createObject("Late").addComponent<LateText>();
    // Thirty frames is half a second, well inside the one second that until is given below.
    late.frames = 30;
    late.text = "Ready";
    late.target = &status;

    // Already true: no frame runs.
    ASSERT_EQ(run("until text Status == Loading 1\n"), 0);
    // The condition is tested before the first frame is run.
    EXPECT_EQ(frames, 0);
    ASSERT_EQ(run("until text Status == Ready 1\n"), 0) << out.str();
    EXPECT_EQ(frames, 30);
    // When until succeeds it prints the output that matched, as expect does.
    EXPECT_EQ(out.str(), "Loading\nscript ok\nReady\nscript ok\n");
}

TEST_F(ScriptRunnerTest, UntilGivesUpAfterItsTime) {
    label("Status", "Loading");
    EXPECT_EQ(run("until text Status ~ Ready 0.5\nwait 1\n"), 1);
    // 0.5 s is 30 frames, and none of the 60 that "wait 1" would add, since the script stops at
    // the failure.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(out.str(),
              "FAIL line 1: text Status: still not matching after 0.5 s: \"Loading\" does not contain \"Ready\"\n");
}

TEST_F(ScriptRunnerTest, UntilWaitsForAnObjectToAppear) {
    class Spawner : public Component {
    public:
        // This counter belongs to the component; the frames checked after the run are the
        // fixture's.
        int frames = 10;
        void Update() override {
            if (--frames == 0) {
                GameObject& o = world().createObject("Panel");
                o.addComponent<Label>("open");
            }
        }
    };
    world.createObject("Spawner").addComponent<Spawner>();
    // Where expect would fail at once on a missing object, until takes it as "not yet" and tries
    // again after the next frame.
    EXPECT_EQ(run("until text Panel == open 1\n"), 0) << out.str();
    EXPECT_EQ(frames, 10);

    out.str("");
    // When the time is up, the reason from the last try ends the message; here 0.1 s is six
    // frames.
    EXPECT_EQ(run("until state Never == active=1 0.1\n"), 1);
    EXPECT_EQ(out.str(), "FAIL line 1: state Never: still not matching after 0.1 s: no object named 'Never'\n");
}

TEST_F(ScriptRunnerTest, AnalyticsReportsOnlyNewCompleteLines) {
    const std::string file = dir + "/analytics.jsonl";
    // Written before the runner exists, so this event counts as belonging to an earlier run.
    std::ofstream(file) << "{\"t\":0,\"name\":\"before_the_run\"}\n";

    // Events written by the game while the script runs (here: by a component, frame 1).
    class Sender : public Component {
    public:
        std::string file;
        int frame = 0;
        // Frame 1 writes one whole line and the start of a second; frame 2 completes it. The
        // stream is closed at the end of each update, so the text is in the file when the script's
        // next command reads it.
        void Update() override {
            std::ofstream out(file, std::ios::app);
            if (++frame == 1) out << "{\"t\":1,\"name\":\"level_start\",\"params\":{\"level\":1}}\n{\"t\":1,\"na";
            if (frame == 2) out << "me\":\"half\"}\n";
        }
    };
    world.createObject("Sender").addComponent<Sender>().file = file;

    // The four queries print nothing, then level_start, then the completed half line, then nothing
    // again. A line without its line break is held back, or its two pieces would be printed as
    // separate events.
    ASSERT_EQ(run("analytics\nframes 1\nanalytics\nframes 1\nanalytics\nanalytics\n"), 0);
    EXPECT_EQ(out.str(),
              "{\"t\":1,\"name\":\"level_start\",\"params\":{\"level\":1}}\n"
              "{\"t\":1,\"name\":\"half\"}\n"
              "script ok\n");
}

TEST_F(ScriptRunnerTest, AnalyticsAllShowsTheRunsEventsWithoutTakingThem) {
    const std::string file = dir + "/analytics.jsonl";
    std::ofstream(file) << "{\"name\":\"before_the_run\"}\n";
    // Built by hand instead of through run(), because the events must be added after the runner is
    // made, which is when it notes where the file ended.
    ScriptRunner runner(
        world, platform, [] { return true; }, out);
    std::ofstream(file, std::ios::app) << "{\"name\":\"a\"}\n{\"name\":\"b\"}\n";
    // The first command takes both events. "all" still finds them, out of order as well, and the
    // last line shows that nothing new is left.
    ASSERT_EQ(runner.run(Script::parse("analytics\nexpect analytics all ~ \"b\"\nexpect analytics all ~ \"a\"\n"
                                       "expect analytics == \n")),
              0);
    EXPECT_EQ(out.str().find("before_the_run"), std::string::npos) << "events of earlier runs stay out";
}

TEST_F(ScriptRunnerTest, AnalyticsStartsOverWhenTheFileIsReplaced) {
    const std::string file = dir + "/analytics.jsonl";
    std::ofstream(file) << "{\"name\":\"an old long event from another run\"}\n";
    ScriptRunner runner(
        world, platform, [] { return true; }, out);
    // The new file is shorter than the place the runner had noted, so reading on from there would
    // miss the event; the runner must start again at the top.
    std::ofstream(file, std::ios::trunc) << "{\"name\":\"new\"}\n";
    ASSERT_EQ(runner.run(Script::parse("analytics")), 0);
    EXPECT_EQ(out.str(), "{\"name\":\"new\"}\nscript ok\n");
}

TEST_F(ScriptRunnerTest, LogPrintsNewLinesWithTheirLevel) {
    Log::info("booting");
    Log::error("store moved aside");
    // Lines logged before the run are printed too. The first log takes them, so the second prints
    // nothing and the expect compares with an empty output.
    ASSERT_EQ(run("log\nlog\nexpect log == \n"), 0);
    EXPECT_EQ(out.str(), "[info] booting\n[error] store moved aside\nscript ok\n");
}

TEST_F(ScriptRunnerTest, ScreenshotMakesItsFolder) {
    const std::string shot = dir + "/shots/deep/boot.png";
    ASSERT_EQ(run("screenshot " + shot + "\n"), 0) << out.str();
    ASSERT_EQ(platform.shots.size(), 1u);
    EXPECT_EQ(platform.shots[0], shot);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/shots/deep"));

    // The platform now refuses, and its error text must reach the script's message.
    platform.failShots = true;
    out.str("");
    EXPECT_EQ(run("screenshot x.png\n"), 1);
    EXPECT_EQ(out.str(), "FAIL line 1: screenshot x.png failed: disk full\n");
}

TEST_F(ScriptRunnerTest, AutoplayGoesThroughTheGamesHook) {
    // No hook is set yet; the command then says so and the script still passes.
    ASSERT_EQ(run("autoplay on\n"), 0);
    EXPECT_EQ(out.str(), "no fight is on screen\nscript ok\n");

    using engine::AutoplayMode;
    std::vector<AutoplayMode> calls;
    // Text returned by this hook is printed and an empty string prints nothing, so three calls
    // give a single line of output.
    autoplay = [&](World& w, AutoplayMode mode) {
        EXPECT_EQ(&w, &world);
        calls.push_back(mode);
        return mode == AutoplayMode::On ? std::string("autoplay on") : std::string();
    };
    out.str("");
    ASSERT_EQ(run("autoplay on\nautoplay novice\nautoplay off\n"), 0);
    EXPECT_EQ(calls, (std::vector<AutoplayMode>{AutoplayMode::On, AutoplayMode::Novice, AutoplayMode::Off}));
    EXPECT_EQ(out.str(), "autoplay on\nscript ok\n");
}

TEST_F(ScriptRunnerTest, TheCampaignPlaysWithTheScriptsHands) {
    ASSERT_EQ(run("autoplay campaign 3\n"), 0);
    EXPECT_EQ(out.str(), "no campaign player is built in\nscript ok\n");

    int starts = 0, hidden = 0;
    button("Start", {100, 100, 200, 60}, "NewGame.ChekStart", &starts);
    button("Behind", {400, 100, 200, 60}, "Shop.Buy", &hidden);
    label("Money_", "1200");
    GameObject& top = world.createObject("Popup");
    top.addComponent<Canvas>().sortingOrder = 10;
    // The cover has the same rectangle as Behind and leaves Start free, so one press gets through
    // and the other is blocked.
    world.createObject("Cover", &top).addComponent<Image>().rect = {400, 100, 200, 60};

    using engine::AutoplayMode;
    using Outcome = ScriptHands::Pressed::Outcome;
    std::vector<std::string> seen;
    // The hook plays through the hands it is given. Their presses return an outcome instead of
    // failing the script or printing, so the player can decide what to do next.
    campaign = [&](ScriptHands& hands, int fights, AutoplayMode fighter) {
        // With no number in the command the fights come in as 0, and with no fighter named it is
        // the novice.
        seen.push_back(std::to_string(fights) + (fighter == AutoplayMode::Novice ? " novice" : " expert"));
        EXPECT_EQ(hands.press("NewGame.ChekStart").outcome, Outcome::Done);
        EXPECT_EQ(hands.press("Shop.Buy").outcome, Outcome::Blocked);
        const ScriptHands::Pressed missing = hands.pressName("Nowhere");
        EXPECT_EQ(missing.outcome, Outcome::Missing);
        EXPECT_EQ(missing.why, "no object named 'Nowhere'");
        EXPECT_EQ(hands.query(QueryKind::Text, "Money_").joined(), "1200");
        EXPECT_EQ(hands.query(QueryKind::Get, "Money").joined(), "Money absent");
        const int before = frames;
        EXPECT_TRUE(hands.frames(5));
        EXPECT_EQ(frames, before + 5);
        hands.print("fight 1: town 0 level 1 won");
        // Unlike the autoplay hook, text returned here is a failure: the script stops with it as
        // the message. Asking for 4 fights sets this off.
        return fights > 3 ? std::string("campaign: no way on") : std::string();
    };
    out.str("");
    ASSERT_EQ(run("autoplay campaign 3\nautoplay campaign expert\n"), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"3 novice", "0 expert"}));
    // One press of Start for each of the two campaign commands.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(hidden, 0);  // the cover took those presses, and nothing was printed for them
    EXPECT_EQ(out.str(), "fight 1: town 0 level 1 won\nfight 1: town 0 level 1 won\nscript ok\n");

    // Where the player finds no way on, the script fails there.
    out.str("");
    EXPECT_EQ(run("autoplay campaign 4\nwait 1\n"), 1);
    EXPECT_EQ(out.str(), "fight 1: town 0 level 1 won\nFAIL line 1: campaign: no way on\n");
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunWell) {
    // The last line would fail if it ran, as no scene 99 is loaded, so a code of 0 shows that quit
    // skips what follows.
    EXPECT_EQ(run("wait 0.5\nquit\nexpect scene == scene 99\n"), 0);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(out.str(), "script ok\n");
}

// A control of the game that ends it, as the start menu's Quit does: each case on a fresh
// world, since a quit once asked for stays asked for.
struct GameQuitCase {
    const char* script;
    int code;
    const char* output;
};

// gtest builds the fixture anew for each case, which gives it the fresh world it needs.
class GameQuitTest : public AutomationFixture, public ::testing::WithParamInterface<GameQuitCase> {};

TEST_P(GameQuitTest, EndsTheRunOnlyWhereTheScriptMeantIt) {
    GameObject& o = world.createObject("Quit", canvas);
    Button& quit = o.addComponent<Button>();
    quit.rect = {0, 0, 100, 40};
    // This asks the world to quit, as a game's own button would, without telling the runner, which
    // has to notice it after the press.
    quit.bind("QuitGame.Quit", [this] { world.requestQuit(); });
    EXPECT_EQ(run(GetParam().script), GetParam().code);
    EXPECT_EQ(out.str(), GetParam().output);
}

// A quit by the game passes when nothing but a quit command follows it. The last case doesn't
// press the button, and its scene is -1 because none was loaded.
INSTANTIATE_TEST_SUITE_P(
    ScriptRunner, GameQuitTest,
    ::testing::Values(GameQuitCase{"press QuitGame.Quit\n", 0, "game quit\nscript ok\n"},
                      GameQuitCase{"press QuitGame.Quit\nquit\n", 0, "game quit\nscript ok\n"},
                      // A press that quits by accident leaves the rest unchecked: no pass.
                      GameQuitCase{"press QuitGame.Quit\nexpect scene == scene 1\n", 1,
                                   "game quit\nFAIL line 1: the game quit before the script's end\n"},
                      // Without the quit, the same script goes on to its checks.
                      GameQuitCase{"frames 1\nexpect scene == scene -1\n", 0, "scene -1\nscript ok\n"}));

TEST_F(ScriptRunnerTest, AFaultyScriptRunsNoFrame) {
    EXPECT_EQ(run("wait 1\nwiat 2\n"), 1);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(out.str(), "FAIL line 2: unknown command 'wiat'\n");
}

TEST_F(ScriptRunnerTest, AClosedWindowFailsTheRun) {
    // The fixture's frame callback returns false in the 10th frame, which the runner takes as a
    // closed window; it breaks off the 60-frame wait there.
    closeAfter = 10;
    EXPECT_EQ(run("wait 1\nscene\n"), 1);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(out.str(), "FAIL line 1: the window was closed\n");
}

TEST_F(ScriptRunnerTest, WaitStepsExactlyOneSixtiethASecond) {
    ASSERT_EQ(run("wait 2\nframes 3\n"), 0);
    // 2 s is 120 frames, and three more make 123. The time is compared with a tolerance because it
    // is a sum of many rounded steps of 1/60.
    EXPECT_EQ(world.time().frameCount, 123);
    EXPECT_NEAR(world.time().unscaledTime, 123.0 / 60.0, 1e-4);
}

}  // namespace
}  // namespace engine::test
