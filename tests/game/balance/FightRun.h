// FightRun: one whole fight of the real game, played by the built-in bot (the expert, or the
// novice with a person's limits). It boots the game
// as the executable does (every scene from the registry, the boot scene's services, a store
// file in a temporary folder), shapes the loaded record for the fight asked for, seeds the
// world's random source, opens the fight's scene with the bot on and steps frames of 1/60 s
// until the victory or the defeat panel shows (or the time cap passes). Headless: nothing is
// drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/automation/ScriptCommand.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/Barricada.h"
#include "game/battle/FightSpeed.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/spawner.h"
#include "game/battle/zommbi.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/publish/PublishHandler.h"
#include "game/localization/LocalizationService.h"
#include "game/localization/StringTableService.h"
#include "game/services/AnalyticsSdk.h"
#include "scenes/SceneRegistry.h"
#include "scenes/battle/Autoplay.h"
#include "support/TempDir.h"

namespace balance {

using Corvane::Core::Progress::ProcessingProgress;
using Corvane::Core::Progress::ProgressData;

// One kind of fight: the scene it runs in and how the record looks when it starts.
struct Scenario {
    const char* name;
    int scene;
    std::function<void(ProcessingProgress&)> shape;
};

// The fixed first fight of a new game: the new-game record as it is (Ferst_launch 1).
inline Scenario firstFight() {
    return {"FirstFight", scenes::kFirstBattle, [](ProcessingProgress&) {}};
}

// A fight past the first one in `town` at level `level` (0 the first), with the new game's
// loadout (the basic weapon alone), barricade, upgrades and trap plan.
inline Scenario townFight(const char* name, int town, int level) {
    return {name, scenes::kBattle, [town, level](ProcessingProgress& p) {
                ProgressData& d = p.data();
                d.Ferst_launch = 2;
                d.Location = town;
                p.SetCurrentLevel(town, level);
            }};
}

enum class Outcome { Won, Lost, Undecided };

inline const char* toString(Outcome o) {
    return o == Outcome::Won ? "won" : o == Outcome::Lost ? "lost" : "undecided";
}

struct FightResult {
    Outcome outcome = Outcome::Undecided;
    double seconds = 0;          // game time from the fight's first frame to its end
    int barricade = -1;          // the barricade's hit points at the end, -1 once it is gone
    int liveEnemies = 0;         // enemies still standing at the end
    uint64_t positionsHash = 0;  // every enemy's tag and position at the end
    uint64_t midFightHash = 0;   // the same, kMidFight seconds into the fight
    int midFightEnemies = 0;     // enemies on the field then
    std::string store;           // the store after leaving the fight (collect or return)
    int speed = 1;               // the game speed the fight ran at
};

class FightRun {
public:
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr double kCapSeconds = 240;
    static constexpr double kMidFight = 30;

    // Boots the game; false when the record did not load.
    bool boot() {
        engine::Log::setEcho(false);
        Project::Core::Localization::StringTableService::reset();
        Project::Core::Localization::LocalizationService::resetForTests();
        Corvane::Core::Publish::PublishHandler::OnLoadData.clear();
        game::AnalyticsSdk::reset();
        store_ = std::make_unique<engine::KeyValueStore>(dir_.file("progress.db"));
        world_ = std::make_unique<engine::World>();
        world_->makeCurrent();
        world_->setStore(store_.get());
        world_->setSaveDir(dir_.path());
        world_->setHeadless(true);
        world_->random().seed(1);
        scenes::registerAllScenes(*world_);
        world_->loadSceneNow(scenes::kBoot);
        for (int i = 0; i < 600 && !loaded(); ++i) world_->step(kFrame);
        return loaded();
    }

    // Plays the fight to its end with the bot; with `leave`, then leaves it as a player
    // would (collect after a victory, return to the town after a defeat) and keeps the store.
    // At `speed` 2 the fight's own speed control is pressed first, as a player would.
    // `player` is the bot: the expert (On) or the novice.
    FightResult play(const Scenario& scenario, uint64_t seed, bool leave = false, int speed = 1,
                     engine::AutoplayMode player = engine::AutoplayMode::On) {
        FightResult r;
        ProcessingProgress& p = *ProcessingProgress::Single;
        scenario.shape(p);
        world_->random().seed(seed);
        world_->loadSceneNow(scenario.scene);
        if (speed != 1)
            if (FightSpeed* control = component<FightSpeed>("speed")) control->SetSpeed(speed);
        scenes::Autoplay::set(*world_, player);
        const double start = world_->time().time;
        spawner* director = component<spawner>("spawn");
        PlayerManager* avatar = component<PlayerManager>("player");
        if (!director || !avatar) return r;
        bool midSeen = false;
        while (world_->time().time - start < kCapSeconds) {
            world_->step(kFrame);
            if (!midSeen && world_->time().time - start >= kMidFight) {
                midSeen = true;
                r.midFightHash = hashEnemies();
                r.midFightEnemies =
                    static_cast<int>(world_->findAllWithTag("zoombi").size() + world_->findAllWithTag("dead").size());
            }
            if (avatar->death) {
                r.outcome = Outcome::Lost;
                break;
            }
            if (director->panel_win && director->panel_win->activeInHierarchy()) {
                r.outcome = Outcome::Won;
                break;
            }
        }
        r.seconds = world_->time().time - start;
        r.speed = world_->speed();
        if (engine::GameObject* b = world_->find("barrikada"))
            if (auto* bar = b->getComponent<Barricada>()) r.barricade = bar->health;
        r.liveEnemies = static_cast<int>(world_->findAllWithTag("zoombi").size());
        r.positionsHash = hashEnemies();
        if (leave && r.outcome != Outcome::Undecided) {
            scenes::Autoplay::set(*world_, engine::AutoplayMode::Off);
            if (r.outcome == Outcome::Won)
                director->Nextscene();
            else
                director->NextsceneLose();
            for (int i = 0; i < 3; ++i) world_->step(kFrame);
            r.store = dumpStore();
        }
        return r;
    }

    engine::World& world() { return *world_; }

private:
    static bool loaded() {
        ProcessingProgress* p = ProcessingProgress::Single.get();
        return p && p->isLoaded();
    }

    template <class T>
    T* component(const char* name) {
        engine::GameObject* o = world_->find(name);
        return o ? o->getComponent<T>() : nullptr;
    }

    // FNV-1a over every enemy's tag and position (in the order the world keeps them).
    uint64_t hashEnemies() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](const void* data, size_t n) {
            const auto* b = static_cast<const unsigned char*>(data);
            for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
        };
        for (const char* tag : {"zoombi", "dead"}) {
            for (engine::GameObject* e : world_->findAllWithTag(tag)) {
                const engine::Vec2 at = e->transform().position2();
                mix(tag, 1);
                mix(&at.x, sizeof at.x);
                mix(&at.y, sizeof at.y);
            }
        }
        return h;
    }

    std::string dumpStore() const {
        std::ostringstream out;
        for (const auto& [key, value] : store_->entries()) {
            out << key << ' ';
            if (const auto* i = std::get_if<int32_t>(&value))
                out << "int " << *i;
            else
                out << "text " << std::get<std::string>(value);
            out << '\n';
        }
        return out.str();
    }

    testsupport::TempDir dir_;
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace balance
