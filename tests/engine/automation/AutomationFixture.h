// AutomationFixture: a tiny game for the script runner: a world with a save store in a
// temporary folder, one canvas, and helpers that add buttons, labels and joysticks; frames
// are stepped by the runner through World::step(1/60) as the application does.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace engine::test {

// Records screenshots instead of drawing them; can pretend the disk refused.
class RecordingPlatform : public Platform {
public:
    std::vector<std::string> shots;
    bool failShots = false;

    bool init(const PlatformOptions&, std::string&) override { return true; }
    bool pollEvents(World&) override { return true; }
    void present(World&) override {}
    bool screenshot(World&, const std::string& path, std::string& error) override {
        if (failShots) {
            error = "disk full";
            return false;
        }
        shots.push_back(path);
        std::ofstream(path) << "png";
        return true;
    }
    bool isHeadless() const override { return true; }
};

class AutomationFixture : public ::testing::Test {
protected:
    AutomationFixture() {
        char pattern[] = "/tmp/lastline-automation-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        dir = made ? made : "";
        Log::setEcho(false);
        Log::takeNew();
        store = std::make_unique<KeyValueStore>(dir + "/progress.db");
        world.setStore(store.get());
        world.setSaveDir(dir);
        GameObject& c = world.createObject("Canvas");
        c.addComponent<Canvas>();
        canvas = &c;
    }
    ~AutomationFixture() override {
        Log::setEcho(true);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    Button& button(const std::string& name, Rect r, const std::string& binding, int* clicks = nullptr,
                   GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent ? parent : canvas);
        Button& b = o.addComponent<Button>();
        b.rect = r;
        b.bind(binding, [clicks] {
            if (clicks) ++*clicks;
        });
        return b;
    }
    Label& label(const std::string& name, const std::string& text, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent ? parent : canvas);
        Label& l = o.addComponent<Label>(text);
        l.rect = {0, 0, 200, 30};
        return l;
    }

    // Runs the script text; the output is in `out`.
    int run(const std::string& text) {
        ScriptRunner runner(
            world, platform,
            [this] {
                world.step(static_cast<float>(Script::kFrameSeconds));
                ++frames;
                return frames < closeAfter;
            },
            out);
        runner.autoplay = autoplay;
        runner.campaign = campaign;
        return runner.run(Script::parse(text));
    }
    std::vector<std::string> outputLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    std::string dir;
    std::unique_ptr<KeyValueStore> store;  // outlives the world
    World world;
    RecordingPlatform platform;
    GameObject* canvas = nullptr;
    std::ostringstream out;
    int frames = 0;
    int closeAfter = 1 << 30;  // frames after which the "window" closes
    ScriptRunner::AutoplayHook autoplay;
    ScriptRunner::CampaignHook campaign;
};

}  // namespace engine::test
