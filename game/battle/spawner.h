// spawner: the director of one fight, on the scene object named "spawn". It sets the fight
// up from the saved record (town, roster of enemy kinds, number of enemies, manned squad
// positions, background), makes a spawn draw once a second until every enemy is out,
// declares the victory when none is left alive, runs the reward offer's countdown, shows the
// reward at every kill, and ends the fight: a victory pays the level's rewards, lowers the
// town's population and opens the next level; a defeat empties the squad. Both save the
// record and load the town scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Label;
class Canvas;
class Animator;
class SpriteRenderer;
}  // namespace engine
namespace Corvane::Core::Progress {
class ProcessingProgress;
}  // namespace Corvane::Core::Progress

class spawner : public engine::Component {
public:
    // Set on the first-battle scene's director: the fixed first-fight rewards apply.
    bool isFirstFight = false;
    engine::Ref<engine::Label> tiketsText;
    std::array<int, 6> TownPeople0{};
    std::string TownPeople;
    std::vector<int> randommonstr;
    std::string enemyhere;
    std::string EnemyTown;
    int moneyall = 0;
    engine::Ref<engine::Canvas> maincanvas;
    engine::Ref<engine::Animator> coin;
    engine::Ref<engine::Label> coins;
    engine::Ref<engine::Label> coins2;
    int ZombiCount = 0;
    // Spawn template of each enemy kind 0-8.
    std::vector<engine::TemplatePtr> prefzomby = std::vector<engine::TemplatePtr>(9);
    // Countdown shared by the spawn draws, the clearing wait and the reward offer.
    float timespawn = 1;
    engine::Ref<engine::GameObject> panel_win;
    engine::Ref<engine::GameObject> button_offer;
    engine::Ref<engine::GameObject> barricade;
    engine::Ref<engine::Label> offer;
    bool timer = false;

private:
    int Location = 0;  // town number + 1; 5 in the first fight
    int Country = 0;   // region + 1; 5 in the first fight

public:
    // Image names of the fixed backgrounds; entry 4 is the first fight's.
    std::array<std::string, 6> ImageRef{};
    engine::Ref<engine::SpriteRenderer> reference;
    std::array<int, 6> zombicount{20, 32, 44, 47, 53, 60};
    std::array<engine::Ref<engine::GameObject>, 4> People{};

    // Enemies of the first fight, and its rewards per collect.
    static constexpr int kFirstFightEnemies = 30;
    static constexpr int kFirstFightCoins = 1000;
    static constexpr int kFirstFightTickets = 5;
    // Wait between two checks of the field after the last spawn.
    static constexpr float kClearingCheck = 4;
    // The reward offer hides when the countdown drops below this.
    static constexpr float kOfferHide = 1.6f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Spawns one enemy of a random kind of the roster at the director's spot.
    void LevelMonstr();
    // A kill: plays the coin animation and shows the reward of one collect (in the first
    // fight the reward shows only with the victory).
    void Money(int price);
    // Pays the victory rewards with multiplier a and saves the record.
    void Save(int a);
    // Collect buttons of the victory panel: plain, and after the rewarded ad (doubled).
    void Nextscene();
    void Nextscenewithmoney();
    // Return button of the defeat panel.
    void NextsceneLose();

    int LocationNumber() const { return Location; }
    int CountryNumber() const { return Country; }

    // The roster of one EnemyTown0 item ("0,1,5"): the listed kinds in order, a kind listed
    // twice twice. Pieces that are not a decimal number, or name a kind without a template
    // in `templates`, are left out and logged at error level.
    static std::vector<int> ParseRoster(const std::string& item, const std::vector<engine::TemplatePtr>& templates);

    // The rewards of one collect: 1000 coins and 5 tickets in the first fight, else the
    // picked level's group.
    int RewardCoins() const;
    int RewardTickets() const;

private:
    // The barricade's hit points, 0 when it is gone.
    int BarricadeHealth() const;
    // The hit points the record keeps: the first fight lends a stronger barricade than the
    // one the save holds, and the save keeps only what its own barricade can hold.
    int SavedBarricadeHealth(Corvane::Core::Progress::ProcessingProgress& P, bool firstLaunch) const;
    void LeaveFight(int multiplier);
    void SaveAmmo();
    void ShowCountdown();
    // The reward of one collect on the HUD and the victory panel.
    void ShowReward();

    bool ready_ = false;  // the record was there at set-up
    bool left_ = false;   // a leaving operation has run
};
