// BattleFixture: a small fight field in a test world with a real store file.
//
// The world holds the progress service with a new-game record (loaded through
// PreLoadData("local"), so Ferst_launch is 1 until a test says otherwise), the static data
// service with the game's own level data (or data a test gives), empty scenes 0-5 (so the
// director's scene loads work), and on request the pieces of the battle scene:
//
//   lanes:     eight points "n.1" at (kLaneStartX, laneY(n)) and "n.2" at (kLaneEndX, laneY(n))
//   barricade: "barrikada", tag "barricade", a tall box at kBarricadeX covering every lane end,
//              with a label, a bar and a sprite
//   player:    "player", tag "Player", with a (disabled) PlayerManager and a box
//   director:  "spawn" at kSpawn with every label, panel, canvas and survivor slot filled
//   enemies:   templates tagged "zoombi" with a sprite, a box and a zommbi; placed by the
//              director or by the test
//
// Time runs through world().step: frames(n), run(seconds) and runUntil(condition, seconds),
// at 60 frames a second unless asked otherwise.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/Barricada.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/spawner.h"
#include "game/battle/zommbi.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/publish/PublishHandler.h"
#include "game/core/staticdata/StaticDataHandler.h"
#include "game/services/AnalyticsSdk.h"
#include "support/TempDir.h"

namespace testsupport {

class BattleFixture {
public:
    using ProcessingProgress = Corvane::Core::Progress::ProcessingProgress;
    using ProgressData = Corvane::Core::Progress::ProgressData;
    using StaticDataHandler = Project::Core::StaticData::Services::StaticDataHandler;
    using GameplayStaticData = Project::Core::StaticData::Services::GameplayStaticData;

    static constexpr float kFrame = 1.f / 60.f;
    static constexpr float kLaneStartX = 3.f;
    static constexpr float kLaneEndX = -2.f;
    static constexpr float kBarricadeX = -2.5f;
    static constexpr engine::Vec2 kSpawn{7.f, 0.f};
    static constexpr engine::Vec2 kPlayer{-6.f, 0.f};
    static float laneY(int lane) { return 4.5f - 2.f * static_cast<float>(lane); }  // 2.5, 0.5, -1.5, -3.5

    // What the director of addDirector() is wired to.
    struct Director {
        spawner* director = nullptr;
        engine::Label* coins = nullptr;
        engine::Label* coins2 = nullptr;
        engine::Label* tickets = nullptr;
        engine::Label* offer = nullptr;
        engine::GameObject* panelWin = nullptr;
        engine::GameObject* buttonOffer = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::SpriteRenderer* background = nullptr;
        std::array<engine::GameObject*, 4> people{};
    };

    BattleFixture() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        game::AnalyticsSdk::reset();
        Corvane::Core::Publish::PublishHandler::OnLoadData.clear();
        store_ = std::make_unique<engine::KeyValueStore>(dir.file("progress.db"));
        world_ = std::make_unique<engine::World>();
        world_->makeCurrent();
        world_->random().seed(7);
        world_->setStore(store_.get());
        world_->setSaveDir(dir.path());
        for (int i = 0; i <= 5; ++i) world_->registerScene(i, [](engine::World&) {});
        world_->build([&] {
            progress_ = &world_->createObject("progress").addComponent<ProcessingProgress>();
            staticData_ = &world_->createObject("staticdata").addComponent<StaticDataHandler>();
        });
        // The service's own start waits for the string tables and a publish bridge; the
        // fixture loads the record itself, at once.
        progress_->setEnabled(false);
        progress_->PreLoadData("local");
        staticData_->SetGameplay(StaticDataHandler::LoadGameplay(StaticDataHandler::GAMEPLAY_DATA_PATH));
        engine::Log::takeNew();
    }
    ~BattleFixture() {
        world_.reset();
        store_.reset();
    }

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    engine::KeyValueStore& store() { return *store_; }
    ProcessingProgress& progress() { return *progress_; }
    ProgressData& record() { return progress_->data(); }
    StaticDataHandler& staticData() { return *staticData_; }

    // The record of a player past the first fight, in town `town`, at level `level` of it.
    void afterFirstFight(int town = 0, int level = 0) {
        record().Ferst_launch = 2;
        record().Location = town;
        progress_->SetCurrentLevel(town, level);
    }

    // ---- time
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world_->step(dt);
    }
    void run(float seconds, float dt = kFrame) {
        const double end = world_->time().time + seconds - 1e-6;
        while (world_->time().time < end) world_->step(dt);
    }
    // Steps frames until `done` holds (checked after each frame); false after `seconds`.
    bool runUntil(const std::function<bool()>& done, float seconds, float dt = kFrame) {
        const double end = world_->time().time + seconds;
        while (world_->time().time < end) {
            world_->step(dt);
            if (done()) return true;
        }
        return false;
    }
    double now() const { return world_->time().time; }

    // ---- the field
    void addLanes() {
        world_->build([&] {
            for (int lane = 1; lane <= 4; ++lane) {
                world_->createObject(std::to_string(lane) + ".1")
                    .transform()
                    .setPosition({kLaneStartX, laneY(lane), 0});
                world_->createObject(std::to_string(lane) + ".2").transform().setPosition({kLaneEndX, laneY(lane), 0});
            }
        });
    }

    Barricada& addBarricade() {
        Barricada* b = nullptr;
        world_->build([&] {
            engine::GameObject& o = world_->createObject("barrikada");
            o.setTag("barricade");
            o.transform().setPosition({kBarricadeX, 0, 0});
            auto& box = o.addComponent<engine::BoxCollider2D>();
            box.size = {1.f, 10.f};
            auto& sprite = o.addComponent<engine::SpriteRenderer>();
            b = &o.addComponent<Barricada>();
            for (int k = 0; k < 6; ++k) b->lvlbar[static_cast<std::size_t>(k)] = "barricade_lvl" + std::to_string(k);
            b->barricada = &sprite;
            engine::GameObject& hud = world_->createObject("barricadeHud");
            hud.addComponent<engine::Canvas>();
            b->ui = &world_->createObject("ui", &hud).addComponent<engine::Label>();
            b->sliderhealth = &world_->createObject("sliderhealth", &hud).addComponent<engine::Slider>();
        });
        return *b;
    }

    engine::GameObject& addPlayer(engine::Vec2 at = kPlayer) {
        engine::GameObject* o = nullptr;
        world_->build([&] {
            o = &world_->createObject("player");
            o->setTag("Player");
            o->transform().setPosition({at, 0});
            o->addComponent<engine::BoxCollider2D>().size = {0.6f, 1.f};
            o->addComponent<PlayerManager>().setEnabled(false);
        });
        return *o;
    }

    // An enemy template: tag "zoombi", a white sprite, a box and a zommbi set up by `configure`
    // (template values); with `fallClip`, an animator whose one-shot "death" clip of 0.3 s
    // plays when the "death" flag is set.
    engine::TemplatePtr enemyTemplate(std::function<void(zommbi&)> configure = {}, bool fallClip = false,
                                      std::string name = "zombie") {
        return engine::makeTemplate(std::move(name), [configure, fallClip](engine::GameObject& root) {
            root.setTag("zoombi");
            auto& sprite = root.addComponent<engine::SpriteRenderer>();
            sprite.image = "white";
            sprite.color = engine::Color{0.2f, 0.8f, 0.3f, 1};
            root.addComponent<engine::BoxCollider2D>().size = {0.8f, 1.2f};
            if (fallClip) {
                auto& anim = root.addComponent<engine::Animator>();
                anim.addClip("walk", {"white"}, 10);
                anim.addClip("death", {"white", "white", "white"}, 10, false);
                anim.addTransition("*", "death", engine::AnimatorCondition::flag("death"));
            }
            auto& z = root.addComponent<zommbi>();
            if (configure) configure(z);
        });
    }
    // A template that only counts how often it is placed, per kind (no behaviour), tagged
    // `tag`; for the director's draws.
    engine::TemplatePtr countingTemplate(int kind, std::string tag = "counted") {
        return engine::makeTemplate("kind" + std::to_string(kind), [this, kind, tag](engine::GameObject& root) {
            root.setTag(tag);
            ++placed[static_cast<std::size_t>(kind)];
        });
    }
    std::array<int, 9> placed{};

    zommbi& addEnemy(engine::Vec2 at, std::function<void(zommbi&)> configure = {}, bool fallClip = false) {
        engine::GameObject& o = world_->instantiate(enemyTemplate(std::move(configure), fallClip), {at, 0});
        return *o.getComponent<zommbi>();
    }

    // The director on "spawn", its labels, panels, canvas, backdrop and survivors; `configure`
    // runs before it wakes (scene data: isFirstFight, zombicount, prefzomby...). Without
    // templates given, every kind places enemyTemplate().
    Director addDirector(std::function<void(spawner&)> configure = {}) {
        Director d;
        world_->build([&] {
            engine::GameObject& backdrop = world_->createObject("background");
            d.background = &backdrop.addComponent<engine::SpriteRenderer>();
            d.background->image = "scene_backdrop";
            engine::GameObject& hud = world_->createObject("maincanvas");
            d.canvas = &hud.addComponent<engine::Canvas>();
            d.coins = &world_->createObject("coins", &hud).addComponent<engine::Label>();
            d.coins2 = &world_->createObject("coins2", &hud).addComponent<engine::Label>();
            d.tickets = &world_->createObject("tiketsText", &hud).addComponent<engine::Label>();
            d.offer = &world_->createObject("offer", &hud).addComponent<engine::Label>();
            d.panelWin = &world_->createObject("panel_win", &hud);
            d.buttonOffer = &world_->createObject("button_offer", d.panelWin);
            d.panelWin->setActive(false);
            for (std::size_t p = 0; p < 4; ++p) {
                d.people[p] = &world_->createObject("survivor" + std::to_string(p));
                d.people[p]->setActive(false);
            }
            engine::GameObject& spawn = world_->createObject("spawn");
            spawn.transform().setPosition({kSpawn, 0});
            auto& s = spawn.addComponent<spawner>();
            s.coins = d.coins;
            s.coins2 = d.coins2;
            s.tiketsText = d.tickets;
            s.offer = d.offer;
            s.panel_win = d.panelWin;
            s.button_offer = d.buttonOffer;
            s.maincanvas = d.canvas;
            s.reference = d.background;
            for (std::size_t k = 0; k < 6; ++k) s.ImageRef[k] = "fixed_bg" + std::to_string(k);
            for (std::size_t p = 0; p < 4; ++p) s.People[p] = d.people[p];
            const engine::TemplatePtr enemy = enemyTemplate();
            for (auto& t : s.prefzomby) t = enemy;
            if (configure) configure(s);
            d.director = &s;
        });
        return d;
    }

    int countTagged(const std::string& tag) const { return static_cast<int>(world_->findAllWithTag(tag).size()); }

    // Error lines logged since the last call (information lines are dropped).
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const engine::LogLine& line : engine::Log::takeNew())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    TempDir dir;

private:
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::World> world_;
    ProcessingProgress* progress_ = nullptr;
    StaticDataHandler* staticData_ = nullptr;
};

}  // namespace testsupport
