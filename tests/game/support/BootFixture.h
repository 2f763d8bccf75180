// BootFixture: the persistent services of the boot scene in a test world with a real store
// file: progress service, publish bridge with the store build's modules, tutorial handler,
// analytics module and the start menu's four objects. boot() runs frames until the record is
// loaded; relaunch() starts a new world on the same store file, as a second launch would.
#pragma once

#include <memory>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/boot/NewGame.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/publish/GooglePlayAdsModule.h"
#include "game/core/publish/GooglePlayDataModule.h"
#include "game/core/publish/PublishHandler.h"
#include "game/localization/LocalizationService.h"
#include "game/localization/StringTableService.h"
#include "game/services/AnalyticsModule.h"
#include "game/services/AnalyticsSdk.h"
#include "game/tutorial/TutorialHandler.h"
#include "support/TempDir.h"

namespace testsupport {

class BootFixture {
public:
    BootFixture() {
        engine::Log::setEcho(false);
        start();
    }
    ~BootFixture() { stop(); }

    // Drops the world (as quitting the game would: no save) and builds a new one.
    void relaunch() {
        stop();
        start();
    }

    // Runs frames of 1/60 s until the progress service has loaded (at most 2 s).
    bool boot() {
        for (int i = 0; i < 120 && !progress().isLoaded(); ++i) world->step(1.f / 60.f);
        return progress().isLoaded();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(1.f / 60.f);
    }

    engine::KeyValueStore& store() { return *store_; }
    Corvane::Core::Progress::ProcessingProgress& progress() { return *progress_; }
    NewGame& menu() { return *menu_; }

    std::unique_ptr<engine::World> world;
    engine::GameObject* loading = nullptr;
    engine::GameObject* newGameButton = nullptr;
    engine::GameObject* continueButton = nullptr;
    engine::GameObject* selectLanguage = nullptr;
    TempDir dir;

private:
    void start() {
        using namespace Corvane::Core;
        Project::Core::Localization::StringTableService::reset();
        Project::Core::Localization::LocalizationService::resetForTests();
        Publish::PublishHandler::OnLoadData.clear();
        game::AnalyticsSdk::reset();
        store_ = std::make_unique<engine::KeyValueStore>(dir.file("progress.db"));
        world = std::make_unique<engine::World>();
        world->random().seed(1);
        world->setStore(store_.get());
        world->setSaveDir(dir.path());
        world->build([&] {
            engine::GameObject& services = world->createObject("services");
            auto& bridge = services.addComponent<Publish::PublishHandler>();
            bridge.dataModule = &services.addComponent<GooglePlayDataModule>();
            bridge.adsModule = &services.addComponent<GooglePlayAdsModule>();
            progress_ = &world->createObject("progress").addComponent<Progress::ProcessingProgress>();
            world->createObject("tutorial").addComponent<Project::Meta::Tutorial::Services::TutorialHandler>();
            engine::GameObject& menuObject = world->createObject("menu");
            menuObject.addComponent<AnalyticsModule>();
            menu_ = &menuObject.addComponent<NewGame>();
            loading = &world->createObject("loading", &menuObject);
            newGameButton = &world->createObject("newGameButton", &menuObject);
            continueButton = &world->createObject("continueButton", &menuObject);
            selectLanguage = &world->createObject("selectLanguage", &menuObject);
            for (engine::GameObject* o : {newGameButton, continueButton, selectLanguage}) o->setActive(false);
            menu_->loading = loading;
            menu_->newGameButton = newGameButton;
            menu_->continueButton = continueButton;
            menu_->selectLanguage = selectLanguage;
            progress_->newGame = menu_;
        });
        for (int i = 0; i <= 5; ++i) world->registerScene(i, [](engine::World&) {});
    }
    void stop() {
        world.reset();
        store_.reset();
    }

    std::unique_ptr<engine::KeyValueStore> store_;
    Corvane::Core::Progress::ProcessingProgress* progress_ = nullptr;
    NewGame* menu_ = nullptr;
};

}  // namespace testsupport
