#include "scenes/campaign/CampaignPlayer.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace scenes {
namespace {

using engine::QueryKind;
using engine::QueryResult;

std::optional<int> toInt(std::string_view s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

constexpr int kBoot = 0, kLesson = 1, kFirstFight = 2, kWorldMap = 3, kTown = 4, kFight = 5;
constexpr int kSearchHours = 12;
// Weapons bought with tickets, in this order: each a step up from the one before. The
// flamethrower is not among them: it burns only what comes near and holds a town's crowd
// less well than the assault rifle before it.
constexpr std::array<int, 3> kWeaponPlan = {1, 5, 10};
// Cartridges the bot wants for the weapon it takes into a fight, bought with the money the
// upgrades leave.
constexpr int kWantedCartridges = 60;
// The longest a fight may take before the player gives up on it, in seconds of play, and
// the time after which the expert takes over from a novice that cannot end it.
constexpr double kLongestFight = 900;
constexpr double kNoviceGivesUp = 300;
// Fights played in an easier town, for its pay, after the player's own town beat it.
constexpr int kEarningFights = 6;
// Money the player keeps back from cartridges, for the next repair.
constexpr int kMoneyKept = 300;

}  // namespace

// ---- hands

bool CampaignPlayer::press(const std::string& binding, int k) {
    return hands_.press(binding, k).done();
}

bool CampaignPlayer::pressName(const std::string& name) {
    return hands_.pressName(name).done();
}

std::string CampaignPlayer::must(const std::string& binding, int k) {
    const Pressed p = hands_.press(binding, k);
    if (p.done()) return {};
    if (p.outcome == Pressed::Outcome::Blocked) return "something covered " + binding;
    return p.why;
}

std::string CampaignPlayer::mustName(const std::string& name) {
    const Pressed p = hands_.pressName(name);
    if (p.done()) return {};
    if (p.outcome == Pressed::Outcome::Blocked) return "something covered " + name;
    return p.why;
}

bool CampaignPlayer::active(const std::string& name) {
    const QueryResult r = hands_.query(QueryKind::State, name);
    return r.ok && r.joined().find("active=1") != std::string::npos;
}

bool CampaignPlayer::interactable(const std::string& name) {
    const QueryResult r = hands_.query(QueryKind::State, name);
    return r.ok && r.joined().find("active=1") != std::string::npos &&
           r.joined().find("interactable=1") != std::string::npos;
}

bool CampaignPlayer::on(const std::string& name) {
    const QueryResult r = hands_.query(QueryKind::State, name);
    return r.ok && r.joined().find("on=1") != std::string::npos;
}

std::optional<std::string> CampaignPlayer::text(const std::string& name) {
    const QueryResult r = hands_.query(QueryKind::Text, name);
    if (!r.ok) return std::nullopt;
    return r.joined();
}

std::optional<int> CampaignPlayer::number(const std::string& name) {
    const std::optional<std::string> t = text(name);
    if (!t) return std::nullopt;
    // A label may hold more than the number ("45/50"): the leading number counts.
    size_t end = 0;
    while (end < t->size() && (((*t)[end] >= '0' && (*t)[end] <= '9') || (end == 0 && (*t)[end] == '-'))) ++end;
    return toInt(std::string_view(*t).substr(0, end));
}

int CampaignPlayer::scene() {
    const QueryResult r = hands_.query(QueryKind::Scene);
    const std::string line = r.joined();
    return line.size() > 6 ? toInt(std::string_view(line).substr(6)).value_or(-1) : -1;
}

CampaignRecord CampaignPlayer::record() {
    return CampaignRecord::fromStore(hands_.query(QueryKind::Store).lines);
}

template <class Check>
bool CampaignPlayer::waitFor(Check check, double seconds) {
    const int frames = static_cast<int>(seconds * 60) + 1;
    for (int i = 0; i < frames; i += 6) {
        if (check()) return true;
        if (!hands_.frames(6)) return false;
    }
    return check();
}

// ---- the road

std::string CampaignPlayer::play(int fights) {
    int sameScene = 0, lastScene = -2, lastPlayed = -1;
    while (fights == 0 || played_ < fights) {
        const int s = scene();
        if (s == kTown) {
            const Record r = record();
            if (r.firstLaunch != 1 && r.location == kTowns - 1 && r.unlocked[kTowns - 1] >= kLevels) {
                hands_.print("campaign won after " + std::to_string(played_) + " fights");
                return {};
            }
        }
        // Every screen must lead on: a screen met again and again without a fight between
        // means the player goes round in circles.
        if (s == lastScene && played_ == lastPlayed) {
            if (++sameScene > 6) return "campaign: no way on from scene " + std::to_string(s);
        } else {
            sameScene = 0;
        }
        lastScene = s;
        lastPlayed = played_;

        if (s == kTown) {
            visitsWithoutFight_ = played_ == lastTownVisit_ ? visitsWithoutFight_ + 1 : 0;
            lastTownVisit_ = played_;
            if (visitsWithoutFight_ > 6)
                return "campaign: the town led to no fight in " + std::to_string(visitsWithoutFight_) + " visits";
        }
        std::string why;
        switch (s) {
            case kBoot:
                why = startMenu();
                break;
            case kFirstFight:
            case kFight:
                why = fight();
                break;
            case kWorldMap:
                why = worldMap();
                break;
            case kTown:
                why = town();
                break;
            case kLesson:
                why = "the lesson is on screen; the campaign starts from the start menu's new game";
                break;
            default:
                why = "no scene is on screen";
        }
        if (!why.empty()) return "campaign: " + why;
    }
    return {};
}

std::string CampaignPlayer::startMenu() {
    const bool ready =
        waitFor([&] { return active("selectLanguage") || active("continueButton") || active("newGameButton"); }, 15);
    if (!ready) return "the start menu shows no way into the game";
    if (active("selectLanguage")) {
        if (std::string e = must("SelectLanguage.SelectLocale(0)"); !e.empty()) return e;
        hands_.frames(2);
    }
    // The new game goes straight to the first fight; a saved game continues in the town.
    if (active("continueButton")) {
        if (std::string e = mustName("continueButton"); !e.empty()) return e;
    } else if (std::string e = mustName("newGameButton"); !e.empty()) {
        return e;
    }
    fightTown_ = 0;
    fightLevel_ = 0;
    fightIsOpenLevel_ = true;
    if (!waitFor([&] { return scene() != kBoot; }, 5)) return "the start menu led nowhere";
    return {};
}

std::string CampaignPlayer::fight() {
    if (!waitFor([&] { return active("player"); }, 5)) return "the fight shows no player";
    if (scene() == kFirstFight) {
        fightTown_ = 0;
        fightLevel_ = 0;
        fightIsOpenLevel_ = true;
    }
    hands_.setAutoplay(fighter_);
    bool won = false;
    const auto decided = [&] {
        won = active("panel_win");
        return won || active("panel_lose");
    };
    bool over = waitFor(decided, kNoviceGivesUp);
    bool tookOver = false;
    if (!over && fighter_ != engine::AutoplayMode::On) {
        // A fight the novice cannot end (a walker it cannot hit, held where it stands) is
        // finished by the expert, and said so.
        hands_.setAutoplay(engine::AutoplayMode::On);
        tookOver = true;
        over = waitFor(decided, kLongestFight - kNoviceGivesUp);
    }
    hands_.setAutoplay(engine::AutoplayMode::Off);
    if (!over) return "a fight went on for " + std::to_string(static_cast<int>(kLongestFight)) + " s";
    if (tookOver)
        hands_.print("fight " + std::to_string(played_ + 1) + ": the novice could not end it in " +
                     std::to_string(static_cast<int>(kNoviceGivesUp)) + " s; the expert finished it");

    if (won) {
        hands_.frames(3);
        bool doubled = false;
        // The offer shows for a moment after the victory: a video for twice the pay.
        if (interactable("button_offer") && press("PlayerManager.ActivateRewardX3")) {
            waitFor([&] { return active("AdsVideoBackdrop") || active("multiRewardView"); }, 3);
            const bool earned = waitFor(
                [&] {
                    return active("multiRewardView") || !active("AdsVideoBackdrop") ||
                           text("AdsVideoCountdown").value_or("").find("earned") != std::string::npos;
                },
                30);
            hands_.frames(2);
            if (earned && active("AdsVideoClose")) pressName("AdsVideoClose");
            hands_.frames(3);
            if (active("CollectDouble") && press("spawner.Nextscenewithmoney")) doubled = true;
        }
        if (!doubled) {
            if (active("AdsVideoClose")) pressName("AdsVideoClose");
            if (std::string e = must("spawner.Nextscene"); !e.empty()) return "collecting a victory: " + e;
        }
    } else {
        if (std::string e = must("spawner.NextsceneLose"); !e.empty()) return "leaving a defeat: " + e;
    }
    if (!waitFor([&] { return scene() == kTown; }, 5)) return "the fight did not lead back to the town";
    hands_.frames(2);
    ++played_;
    defeatsInARow_ = won ? 0 : defeatsInARow_ + 1;
    if (fightIsOpenLevel_) {
        lossStreak_ = won ? 0 : lossStreak_ + 1;
        lastWasLoss_ = !won;
    } else {
        lastWasLoss_ = false;
    }
    report(won);
    return {};
}

void CampaignPlayer::report(bool won) {
    const Record r = record();
    hands_.print("fight " + std::to_string(played_) + ": town " + std::to_string(fightTown_) + " level " +
                 std::to_string(fightLevel_) + (won ? " won" : " lost") + " money " + std::to_string(r.money) +
                 " tickets " + std::to_string(r.tickets) + " gas " + std::to_string(r.gas) + " barricade " +
                 std::to_string(r.hp) + "/" + std::to_string(r.maxHp()));
}

std::string CampaignPlayer::worldMap() {
    if (!waitFor([&] { return active("Startbutton"); }, 5)) return "the world map shows no travel button";
    hands_.frames(3);
    const int to = travelTo_;
    travelTo_ = -1;
    if (to >= 0) {
        if (std::string e = mustName("town" + std::to_string(to)); !e.empty()) return e;
        hands_.frames(2);
        const Record r = record();
        if (interactable("Startbutton")) {
            nextTownGas_ = 0;
            if (std::string e = must("WorldTransfer.Poexali"); !e.empty()) return e;
            if (!waitFor([&] { return scene() == kTown; }, 10)) return "the car ride never arrived";
            hands_.frames(3);
            return {};
        }
        // The map says what the trip needs.
        nextTownGas_ = std::max(r.gas + 1, number("ui_dist").value_or(r.gas + 10));
    }
    if (std::string e = must("WorldTransfer.Backtocity"); !e.empty()) return e;
    if (!waitFor([&] { return scene() == kTown; }, 5)) return "the way back from the world map led nowhere";
    hands_.frames(2);
    return {};
}

// ---- the town

std::string CampaignPlayer::town() {
    if (!waitFor([&] { return text("Money_").value_or("") != ""; }, 5)) return "the town shows no money";
    hands_.frames(3);
    if (active("UpWeapon") || active("Traps")) return followTutorial();

    Record r = record();
    const int t = r.location;
    const int open = r.unlocked[static_cast<size_t>(t)];
    // Three defeats in a row: back to the town before, to earn with levels it has won there.
    if (homeTown_ < 0 && defeatsInARow_ >= 3 && t > 0) {
        homeTown_ = t;
        earnUntil_ = played_ + kEarningFights;
        defeatsInARow_ = 0;
        travelTo_ = t - 1;
        return must("Townscript.BackToWorld");
    }
    const bool earning = homeTown_ >= 0 && homeTown_ != t;
    // Losing where it came to earn as well: one town further back, down to the first.
    if (earning && defeatsInARow_ >= 2 && t > 0) {
        earnUntil_ = played_ + kEarningFights;
        defeatsInARow_ = 0;
        travelTo_ = t - 1;
        return must("Townscript.BackToWorld");
    }
    if (homeTown_ >= 0 && (!earning || played_ >= earnUntil_)) {
        const int home = homeTown_;
        homeTown_ = -1;
        if (earning) {
            // Whatever was earned is spent at home.
            travelTo_ = home;
            return must("Townscript.BackToWorld");
        }
    }
    // A town whose every level is won is left for the next, once the gas holds out.
    if (!earning && open >= kLevels && t + 1 < kTowns && r.gas >= nextTownGas_) {
        travelTo_ = t + 1;
        return must("Townscript.BackToWorld");
    }

    bool pending = false;
    if (std::string e = repair(pending); !e.empty()) return "repair: " + e;
    if (std::string e = search(); !e.empty()) return "search: " + e;
    if (std::string e = exchange(); !e.empty()) return "exchange: " + e;
    if (!earning && open >= kLevels && t + 1 < kTowns && record().gas >= nextTownGas_) {
        travelTo_ = t + 1;
        return must("Townscript.BackToWorld");
    }
    if (std::string e = shop(earning); !e.empty()) return "shop: " + e;
    if (std::string e = upgradeBarricade(); !e.empty()) return "barricade upgrade: " + e;
    if (std::string e = loadout(); !e.empty()) return "loadout: " + e;
    if (std::string e = plan(); !e.empty()) return "plan: " + e;

    // The open level; after two defeats in a row there, the one before it once, for its pay.
    int level = std::min(open, kLevels - 1);
    fightIsOpenLevel_ = open < kLevels;
    if (earning && open > 0) {
        // The highest level won there: the best pay of the town.
        level = std::min(open, kLevels) - 1;
        fightIsOpenLevel_ = false;
    } else if (open > 0 && open < kLevels && lastWasLoss_ && lossStreak_ >= 2) {
        level = open - 1;
        fightIsOpenLevel_ = false;
    }
    fightTown_ = t;
    fightLevel_ = level + 1;
    return startLevel(level);
}

std::string CampaignPlayer::followTutorial() {
    const Record r = record();
    fightTown_ = r.location;
    fightLevel_ = std::min(r.unlocked[static_cast<size_t>(r.location)], kLevels - 1) + 1;
    fightIsOpenLevel_ = r.unlocked[static_cast<size_t>(r.location)] < kLevels;
    // Each step lights one control; the stage ends with the fight of the open level.
    std::vector<std::pair<bool, std::string>> steps;  // (by name, what)
    if (active("UpWeapon")) {
        steps = {{false, "WeaponShopPanel.Open"},
                 {false, "Upgrade_weapon.UpgradeGun"},
                 {true, "SaveData"},
                 {false, "LoadoutPanel.Open"},
                 {false, "Chose_Weapon.ChangeWeapon(0)"},
                 {false, "Chose_Weapon.ChooseWeapon(0)"},
                 {true, "SaveData"},
                 {false, "Townscript.StartBattle"}};
    } else {
        steps = {{false, "PlannerPanel.Open"},
                 {false, "Traps_city_plan.ButtonCheck(0)"},
                 {true, "SaveData"},
                 {false, "Townscript.StartBattle"}};
    }
    for (const auto& [byName, what] : steps) {
        if (std::string e = byName ? mustName(what) : must(what); !e.empty()) return "tutorial: " + e;
        hands_.frames(2);
    }
    const int open = std::min(r.unlocked[static_cast<size_t>(r.location)], kLevels - 1);
    return startLevel(open);
}

std::string CampaignPlayer::repair(bool& pending) {
    const Record r = record();
    int steps = 0;
    while (r.hp + steps * r.hpStep() < r.maxHp() && steps < kSearchHours - 2) {
        if (!interactable("UpHpButton")) break;
        if (std::string e = must("Townscript.Up"); !e.empty()) return e;
        ++steps;
    }
    if (steps == 0) return {};
    // Paid now when the money covers it; otherwise the search brings the pending steps in.
    if (interactable("ConfirmUpHpButton")) {
        if (std::string e = must("Townscript.ConfirmUpHp"); !e.empty()) return e;
    } else {
        pending = true;
    }
    return {};
}

std::string CampaignPlayer::search() {
    if (!interactable("SearchButton")) return {};
    const int t = record().location;
    struct House {
        int number, hours;
    };
    std::vector<House> free;
    for (int i = 0;; ++i) {
        const std::string house = "Screen" + std::to_string(t) + "/" + std::to_string(i);
        const QueryResult s = hands_.query(QueryKind::State, house);
        if (!s.ok) break;
        if (s.joined().find("interactable=1") == std::string::npos) continue;
        free.push_back({i, number(house + "/Hours").value_or(kSearchHours + 1)});
    }
    std::stable_sort(free.begin(), free.end(), [](const House& a, const House& b) { return a.hours < b.hours; });
    int hours = number("ui").value_or(0);
    for (const House& h : free) {
        if (h.hours > hours) continue;
        if (std::string e = mustName("Screen" + std::to_string(t) + "/" + std::to_string(h.number)); !e.empty())
            return e;
        hours = number("ui").value_or(0);
    }
    // A search with no house marked still brings the pending repair in.
    if (std::string e = must("Townscript.Search"); !e.empty()) return e;
    hands_.frames(2);
    if (active("SearchResult")) {
        if (std::string e = must("SearchResult.Close"); !e.empty()) return e;
        hands_.frames(1);
    }
    return {};
}

std::string CampaignPlayer::exchange() {
    Record r = record();
    int nextWeapon = 0;
    for (int w : kWeaponPlan)
        if (!r.owned[static_cast<size_t>(w)]) {
            nextWeapon = w;
            break;
        }
    static constexpr std::array<int, 11> kTicketPrice = {0, 15, 20, 25, 25, 30, 30, 35, 35, 40, 50};
    const int keep = nextWeapon ? kTicketPrice[static_cast<size_t>(nextWeapon)] : 0;
    const bool broke = r.money < 500 && r.tickets == 0;
    const bool wantGas = r.gas < nextTownGas_;
    const bool wantTraps = r.tickets >= keep + 2;
    if (!broke && !wantGas && !wantTraps && !(r.money < 300 && r.tickets > 0)) return {};

    if (std::string e = must("ExchangePanel.Open"); !e.empty()) return e;
    hands_.frames(2);
    // With nothing left, a video is worth a ticket.
    if (broke && interactable("Exchange11")) {
        press("Townscript.AddSomeBonus(11)");
        waitFor([&] { return active("AdsVideoBackdrop"); }, 3);
        waitFor([&] { return text("AdsVideoCountdown").value_or("").find("earned") != std::string::npos; }, 30);
        if (active("AdsVideoClose")) pressName("AdsVideoClose");
        hands_.frames(3);
        r = record();
    }
    if (wantGas) {
        for (int i = 0; i < (nextTownGas_ - r.gas + 9) / 10 && r.tickets > 0; ++i, --r.tickets) {
            if (std::string e = must("Townscript.AddSomeBonus(1)"); !e.empty()) return e;
        }
    }
    r = record();
    // Money only when it is short and the tickets cannot make a weapon soon.
    if (r.money < 300 && r.tickets > 0 && (r.tickets < keep / 2 || nextWeapon == 0))
        if (std::string e = must("Townscript.AddSomeBonus(0)"); !e.empty()) return e;
    r = record();
    while (r.tickets >= keep + 2) {
        if (std::string e = must("Townscript.AddSomeBonus(2)"); !e.empty()) return e;
        r.tickets -= 2;
    }
    if (active("ExchangePanel")) {
        if (std::string e = must("ExchangePanel.Close"); !e.empty()) return e;
        hands_.frames(1);
    }
    return {};
}

std::string CampaignPlayer::shop(bool earning) {
    Record r = record();
    if (std::string e = must("WeaponShopPanel.Open"); !e.empty()) return e;
    hands_.frames(2);
    for (int w : kWeaponPlan) {
        if (r.owned[static_cast<size_t>(w)]) continue;
        if (std::string e = must("Upgrade_weapon.Upload_data(" + std::to_string(w) + ")"); !e.empty()) return e;
        if (interactable("button_buy") && number("price_ticket").value_or(1 << 30) <= r.tickets) {
            if (std::string e = must("Upgrade_weapon.ByuWeapon"); !e.empty()) return e;
            r.tickets -= number("price_ticket").value_or(0);
            r.owned[static_cast<size_t>(w)] = 1;
        }
        break;  // the list is bought in order
    }
    // Upgrades stay, cartridges are spent: the basic weapon's next level first (unless the
    // barricade's is cheaper: its turn comes on its own screen), then cartridges for the best
    // weapon with what is left, none while earning in an easier town, where the basic
    // weapon does.
    if (std::string e = must("Upgrade_weapon.Upload_data(0)"); !e.empty()) return e;
    for (int i = 0; i < 4; ++i) {
        const int price = number("upgradeprice").value_or(1 << 30);
        const int money = number("money").value_or(0);
        const int barricadePrice = r.barricadeLevel < 8 ? r.barricadeLevel * 3000 : 1 << 30;
        if (money < price || barricadePrice < price) break;
        if (std::string e = must("Upgrade_weapon.UpgradeGun"); !e.empty()) return e;
    }
    int best = 0;
    for (int w : kWeaponPlan)
        if (r.owned[static_cast<size_t>(w)]) best = w;
    if (best && !earning) {
        if (std::string e = must("Upgrade_weapon.Upload_data(" + std::to_string(best) + ")"); !e.empty()) return e;
        for (int i = 0; i < 8; ++i) {
            const int held = number("countammo").value_or(0);
            const int price = number("ammoprice").value_or(1 << 30);
            const int money = number("money").value_or(0);
            if (held >= kWantedCartridges || money - price < kMoneyKept) break;
            if (std::string e = must("Upgrade_weapon.BuyAmmo"); !e.empty()) return e;
        }
    }
    if (std::string e = mustName("SaveData"); !e.empty()) return e;
    hands_.frames(2);
    return {};
}

std::string CampaignPlayer::upgradeBarricade() {
    const Record r = record();
    if (r.barricadeLevel >= 8) return {};
    const int price = r.barricadeLevel * 3000;
    const int weaponPrice = (r.upgrades[0] + 1) * 1000;
    if (r.money < price || price > weaponPrice * 2) return {};
    if (std::string e = must("BarricadePanel.Open"); !e.empty()) return e;
    hands_.frames(2);
    if (interactable("knopka")) press("Upgrade_barricade.UpdateBarricada");
    if (std::string e = mustName("SaveData"); !e.empty()) return e;
    hands_.frames(2);
    return {};
}

std::string CampaignPlayer::loadout() {
    const Record r = record();
    int best = 0;
    for (int w : kWeaponPlan)
        if (r.owned[static_cast<size_t>(w)] && r.cartridges[static_cast<size_t>(w)] > 0) best = w;
    if (r.loadout[0] == best && r.loadout[1] == 0) return {};
    if (std::string e = must("LoadoutPanel.Open"); !e.empty()) return e;
    hands_.frames(2);
    // The second slot empty (it carries the basic weapon), the first with the best one.
    if (std::string e = must("Chose_Weapon.ChangeWeapon(1)"); !e.empty()) return e;
    hands_.frames(2);
    if (active("panel")) {
        hands_.key("escape");
        hands_.frames(2);
    }
    if (std::string e = must("Chose_Weapon.ChangeWeapon(0)"); !e.empty()) return e;
    hands_.frames(2);
    if (!active("panel")) {
        if (std::string e = must("Chose_Weapon.ChangeWeapon(0)"); !e.empty()) return e;
        hands_.frames(2);
    }
    if (best) {
        if (std::string e = must("Chose_Weapon.ChooseWeapon(" + std::to_string(best) + ")"); !e.empty()) return e;
        hands_.frames(2);
    } else if (active("panel")) {
        hands_.key("escape");
        hands_.frames(2);
    }
    if (std::string e = mustName("SaveData"); !e.empty()) return e;
    hands_.frames(2);
    return {};
}

std::string CampaignPlayer::plan() {
    const Record r = record();
    const int placedPeople = static_cast<int>(std::count(r.squadPlan.begin(), r.squadPlan.end(), '1'));
    const bool traps = r.traps[0] + r.traps[1] + r.traps[2] + r.traps[3] > 0;
    if (!traps && (r.people == 0 || placedPeople >= 4)) return {};
    if (std::string e = must("PlannerPanel.Open"); !e.empty()) return e;
    hands_.frames(2);

    // Every person on a free squad position.
    int people = r.people;
    if (people > 0 && interactable("People_toggle")) {
        if (!on("People_toggle")) pressName("People_toggle");
        for (int k = 0; k < 4 && people > 0; ++k) {
            if (k < static_cast<int>(r.squadPlan.size()) && r.squadPlan[static_cast<size_t>(k)] == '1') continue;
            if (std::string e = must("Traps_city_plan.ButtonCheckpeople(" + std::to_string(k) + ")"); !e.empty())
                return e;
            --people;
        }
    }

    // Every trap held on a free cell, lane by lane so that each lane gets its share.
    static const std::array<const char*, 4> kToggles = {"gasbaloon_toggle", "mine_toggle", "zvezda_toggle",
                                                        "trap_toggle"};
    std::string cells = r.trapPlan;
    cells.resize(20, '0');
    std::vector<int> freeCells;
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 4; ++row)
            if (cells[static_cast<size_t>(row * 5 + col)] == '0') freeCells.push_back(row * 5 + col);
    size_t next = 0;
    // Bear traps and stars hold the walkers in front, mines and balloons blow them up.
    for (int kind : {3, 2, 1, 0}) {
        int held = r.traps[static_cast<size_t>(kind)];
        if (held <= 0 || next >= freeCells.size()) continue;
        if (!interactable(kToggles[static_cast<size_t>(kind)])) continue;
        // The placing takes the first toggle that is on, in the order of the list.
        for (int other = 0; other < 4; ++other) {
            const bool want = other == kind;
            if (on(kToggles[static_cast<size_t>(other)]) != want && interactable(kToggles[static_cast<size_t>(other)]))
                pressName(kToggles[static_cast<size_t>(other)]);
        }
        if (!on(kToggles[static_cast<size_t>(kind)])) continue;
        for (; held > 0 && next < freeCells.size(); --held, ++next) {
            if (std::string e = must("Traps_city_plan.ButtonCheck(" + std::to_string(freeCells[next]) + ")");
                !e.empty())
                return e;
        }
    }
    if (std::string e = mustName("SaveData"); !e.empty()) return e;
    hands_.frames(2);
    return {};
}

std::string CampaignPlayer::startLevel(int levelIndex) {
    if (!active("ScreenMaps")) {
        if (std::string e = must("Townscript.StartBattle"); !e.empty()) return e;
        hands_.frames(2);
    }
    const int group = std::clamp(levelIndex / 10, 0, 3);
    for (int g = 0; g < group; ++g) {
        if (std::string e = must("MapView.NextGroup"); !e.empty()) return e;
        hands_.frames(1);
    }
    // The cards of the page in order; a locked one's cover takes the press.
    if (std::string e = must("CardLevelView.StartLevel", levelIndex % 10 + 1); !e.empty())
        return "level " + std::to_string(levelIndex + 1) + ": " + e;
    if (!waitFor([&] { return scene() == kFight; }, 5)) return "the level card led to no fight";
    return {};
}

}  // namespace scenes
