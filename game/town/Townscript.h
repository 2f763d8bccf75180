// Townscript: the controller of the town scene, the hub between fights. It shows the player's
// resources, sells barricade hit points, holds the house search with the trap stock and the
// ticket exchanges, and leads to the level map, to a fight and back to the world map.
//
// One current value: the planner, the weapon shop, the barricade upgrade and the loadout
// change the same record during a visit, so the hub never keeps a value of its own across
// an action. Its copies (Money, Gas, People, BarricadHp, upgrade_barricade, People_position
// and the trap stock) are read from the live record right before each action uses them, the
// action changes the record itself, and SaveData writes only what the hub alone owns (the
// town's search list) before saving the whole record. No save of the hub can undo another
// screen's change, and the top bar follows the record whenever it changes.
//
// House search: the houses are the children of Screen[Location], named "0", "1"... in house
// order, each a button with a "Mark" image (HouseMark). Every visit draws 2 to 5 search hours
// per house from a budget of 12; Search rolls every marked house once per visit for gas or
// money, a trap and a person, and appends the searched houses to the town's saved list,
// which blocks them on later visits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Project::UI::Core::Localization {
class LocaleDropdown;
}

class Townscript : public engine::Component {
public:
    static constexpr int kTowns = 6;
    static constexpr int kSearchHours = 12;

    engine::Ref<Project::UI::Core::Localization::LocaleDropdown> LocaleDropdown;
    engine::Ref<engine::Label> Tiketstore;
    int32_t upgrade_barricade = 1;
    engine::Ref<engine::Label> gasfr;
    engine::Ref<engine::Label> barhp;
    engine::Ref<engine::Label> servv;
    engine::Ref<engine::Label> barhpup;
    int32_t Multiplayer = 1;
    engine::Ref<engine::GameObject> ScreenMaps;
    std::array<engine::Ref<engine::GameObject>, kTowns> Screen;
    engine::Ref<engine::Label> ui_gas;
    engine::Ref<engine::Label> ui_gold;
    engine::Ref<engine::Label> ui_people;
    engine::Ref<engine::Label> ui_hpbarricad;
    engine::Ref<engine::Label> ui1;
    engine::Ref<engine::Label> ui;
    int32_t c_People = 0;
    int32_t c_Gas = 0;
    int32_t c_Gold = 0;
    int32_t c_HP = 0;
    int32_t countbuldings = 13;
    int32_t countHp = 0;
    // Search hours left this visit; marking houses and hit-point steps spend them.
    int32_t time = kSearchHours;
    std::vector<engine::Ref<engine::Button>> b;
    std::vector<int32_t> t;
    std::vector<bool> l;
    std::string Town_search_data;
    int32_t Money = 0;
    // The town on show, 0-5 (town 0 when the record holds another number).
    int32_t Location = 0;
    int32_t Gas = 0;
    int32_t People = 0;
    int32_t BarricadHp = 0;
    // Money per hit-point step (scene data, positive).
    int32_t PriceBarricadeHp = 0;
    engine::Ref<engine::Label> PriceBarricadeHpText;
    engine::Ref<engine::Button> UpHpButton;
    engine::Ref<engine::Button> DownHpButton;
    engine::Ref<engine::Button> ConfirmUpHpButton;
    engine::Ref<engine::AudioSource> shtrix;
    engine::Ref<engine::AudioSource> lastik;
    int32_t zvezda = 0;
    int32_t mina = 0;
    int32_t trap = 0;
    int32_t gas_balon = 0;
    int32_t c_zvezda = 0;
    int32_t c_mina = 0;
    int32_t c_trap = 0;
    int32_t c_gas_balon = 0;
    engine::Ref<engine::Label> Gas_;
    engine::Ref<engine::Label> Money_;
    std::string People_position;
    std::string Traps;
    engine::Ref<engine::Label> zvezdain;
    engine::Ref<engine::Label> trapin;
    engine::Ref<engine::Label> minain;
    engine::Ref<engine::Label> gas_baloonin;

    // Scene data beyond the hub's own list: the search control (disabled once the visit's
    // search is done), the panel that shows a search's finds, the label that says when no
    // video is available for the free ticket, and the sounds of a search and a purchase.
    engine::Ref<engine::Button> SearchButton;
    engine::Ref<engine::GameObject> SearchResult;
    engine::Ref<engine::Label> VideoNotice;
    engine::Ref<engine::AudioSource> searchSound;
    engine::Ref<engine::AudioSource> purchaseSound;
    engine::Ref<engine::AudioSource> coinsSound;

    // Raised after the hub refreshed its labels from the record (panels of the town listen
    // to redraw what they show of the same values).
    engine::Event<> OnRefreshed;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Reports a tutorial step and refreshes the resource labels from the record.
    void ReloadData();
    // The top bar and the hit-point controls from the live record. The hook for the town's
    // other screens: call it after changing the record.
    void RefreshLabels();

    void Up();
    void Down();
    void ConfirmUpHp();
    // Writes the town's search list into the record and saves the whole record.
    void SaveData();
    void StartBattle();
    void TutorialSuccessStep();
    // Saves, then loads the fight 0.1 s of game time later (from the persistent routine host).
    void StartFight();
    void BackToWorld();

    // House search (the house table b, t, l).
    void Buttonclicer(engine::Button& button);
    void Chek(int32_t i);
    // Once per visit: later calls do nothing.
    void Search();
    void LoadTownData();
    void BlockHouse(const std::string& text);
    void SavedataTownSearch();
    int32_t PeopleInSquad();
    void TrapsAdd();
    void TrapsSave();
    // Ticket exchanges: 0 one ticket for 500 money, 1 one ticket for 10 gas, any other code but
    // 11 two tickets for two of each trap; 11 asks for a rewarded video whose reward is a
    // ticket (nothing when no video is available; the notice label says so).
    void AddSomeBonus(int32_t code);

    // Barricade maximum and hit-point step at the current barricade level.
    int32_t barricadeMaximum() const { return 50 * upgrade_barricade; }
    int32_t hpStep() const { return 5 * upgrade_barricade + 5; }
    bool searchDone() const { return _searched; }
    bool waitingForVideo() const { return _videoRequested; }

    // The current town from a stored number: 0-5 as it is, anything else town 0 (logged).
    static int32_t townOnShow(int32_t storedLocation);
    // The house number of a search-list item, or -1 when it is not a plain decimal number
    // below `houseCount`.
    static int32_t houseNumber(const std::string& item, int32_t houseCount);

private:
    // Reads the hub's copies from the live record (nothing before the record is loaded).
    void Pull();
    void ApplyHpButtons();
    void ShowPending();
    void GrantVideoTicket();
    void ShowVideoNotice();
    void Play(const engine::Ref<engine::AudioSource>& source);

    bool _searched = false;
    bool _videoRequested = false;
    engine::Subscription _reward;
    bool _fightRequested = false;
    // What the top bar shows now, to redraw it only when the record changed.
    std::array<int32_t, 6> _shown{};
    bool _shownValid = false;
};
