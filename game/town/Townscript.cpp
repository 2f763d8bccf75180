/*
 * Runs the town screen, where the player spends hours on searching houses and strengthening the
 * barricade, and trades tickets for supplies. Fields such as Money and Gas are working copies:
 * Pull fills them from the progress record, an action changes them and writes them back, and
 * SaveData or SaveProgressData stores the record. Start must run first, since it sizes the
 * per-house arrays b, t and l that the other methods index. Update compares the record with the
 * values last shown and refreshes the labels when they differ.
 */
#include "game/town/Townscript.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/boot/CoroutinesContainer.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SlashList.h"
#include "game/core/publish/PublishHandler.h"
#include "game/localization/LocaleDropdown.h"
#include "game/services/AdsMediation.h"
#include "game/town/HouseMark.h"
#include "game/tutorial/TutorialHandler.h"

using Corvane::Core::Progress::ProcessingProgress;
using Project::Meta::Tutorial::Services::TutorialHandler;
using Project::Meta::Tutorial::Services::TutorialStageType;

namespace {

constexpr float kFightDelay = 0.1f;
constexpr float kNoticeSeconds = 2.5f;
constexpr int32_t kSquadSize = 4;

// Logs nothing, unlike town::liveProgress, because Update calls it every frame.
ProcessingProgress* liveProgress() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    return p && p->isLoaded() ? p : nullptr;
}

void show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->setText(text);
}

void show(const engine::Ref<engine::Label>& label, int32_t value) {
    show(label, std::to_string(value));
}

void enable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
}

void successStep() {
    if (TutorialHandler* t = TutorialHandler::Single.get()) t->SuccessStep();
}

engine::Routine LoadSceneFight(engine::World& world) {
    co_await engine::waitSeconds(kFightDelay);
    world.loadScene(SceneIds::kBattle);
}

engine::Routine HideLater(engine::Ref<engine::GameObject> object) {
    co_await engine::waitSeconds(kNoticeSeconds);
    // Looked up after the wait, as the object may have been destroyed in the meantime.
    if (engine::GameObject* o = object.get()) o->setActive(false);
}

}  // namespace

// The result is used as an index into Screen. A stored -1 shows town 0, and the record keeps its
// own number.
int32_t Townscript::townOnShow(int32_t storedLocation) {
    if (storedLocation >= 0 && storedLocation < kTowns) return storedLocation;
    engine::Log::error("Location " + std::to_string(storedLocation) + " is not a town; town 0 is shown");
    return 0;
}

int32_t Townscript::houseNumber(const std::string& item, int32_t houseCount) {
    // Nine digits at most: 999999999 still fits an int32, so the conversion below cannot overflow.
    // With 12 houses "11" gives 11, while "12", "-1" and "1a" give -1.
    if (item.empty() || item.size() > 9) return -1;
    if (!std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    int32_t value = -1;
    std::from_chars(item.data(), item.data() + item.size(), value);
    return value < houseCount ? value : -1;
}

// Overwrites the working copies, so a change not yet written to the record is lost. Methods that
// change them call this first and write back before the next refresh.
void Townscript::Pull() {
    ProcessingProgress* p = liveProgress();
    if (!p) return;
    upgrade_barricade = p->upgrade_barricade();
    Traps = p->Traps();
    People_position = p->People_position();
    Gas = p->Gas();
    Money = p->Money();
    People = p->People();
    BarricadHp = p->BarricadHp();
}

void Townscript::Start() {
    if (auto* bridge = Corvane::Core::Publish::PublishHandler::Single.get()) bridge->ShowInterstitialAds();
    ProcessingProgress* p = liveProgress();
    if (!p) {
        engine::Log::error("Townscript: the progress record is not loaded");
        return;
    }
    show(Tiketstore, p->Tickets());
    Pull();
    Location = townOnShow(p->Location());
    // Scales the gold and trap finds of Search: town 0 pays once, town 1 twice.
    Multiplayer = Location + 1;
    if (const std::string* list = p->data().townSearchData(Location)) Town_search_data = *list;

    engine::GameObject* screen = Screen[static_cast<size_t>(Location)].get();
    countbuldings = screen ? screen->childCount() : 0;
    // b, t and l run in parallel, indexed by house number: the button, the hours it costs and
    // whether it is marked for this search.
    b.assign(static_cast<size_t>(countbuldings), {});
    t.assign(static_cast<size_t>(countbuldings), 0);
    l.assign(static_cast<size_t>(countbuldings), false);
    for (int32_t i = 0; i < countbuldings; ++i) {
        // The children must be named "0" to countbuldings - 1. A missing one leaves a null button
        // but keeps its index, so the later houses do not shift.
        engine::GameObject* house = screen->findChild(std::to_string(i));
        engine::Button* button = house ? house->getComponent<engine::Button>() : nullptr;
        if (!button)
            engine::Log::error("Townscript: town " + std::to_string(Location) + " has no house " + std::to_string(i));
        b[static_cast<size_t>(i)] = button;
    }

    show(ui, time);
    show(gasfr, Gas);
    show(servv, People);
    show(barhp, std::to_string(BarricadHp) + "/" + std::to_string(barricadeMaximum()));

    for (int32_t i = 0; i < countbuldings; ++i) {
        // Drawn anew at each Start and not saved, so the same house can cost different hours on
        // another visit.
        const int32_t hours = world().random().range(2, 6);
        t[static_cast<size_t>(i)] = hours;
        // Each house shows its hours, so the player can plan the search.
        if (engine::Button* button = b[static_cast<size_t>(i)].get())
            if (engine::GameObject* label = button->gameObject().findChild("Hours"))
                if (auto* text = label->getComponent<engine::Label>()) text->setText(std::to_string(hours));
    }

    show(PriceBarricadeHpText, countHp * PriceBarricadeHp);
    ApplyHpButtons();
    ReloadData();
    // Has to follow the filling of b and l, which BlockHouse changes.
    LoadTownData();

    if (TutorialHandler* tutorial = TutorialHandler::Single.get()) {
        tutorial->TryActivateStage(TutorialStageType::UpWeapon);
        tutorial->TryActivateStage(TutorialStageType::Traps);
    }
    if (auto* dropdown = LocaleDropdown.get()) dropdown->Initialize();

    // The handler holds a Ref and checks it, so a reward arriving after the town is gone does
    // nothing.
    const engine::Ref<Townscript> self(this);
    _reward = engine::Subscription(AdsMediation::OnRewarded, [self] {
        if (Townscript* town = self.get()) town->GrantVideoTicket();
    });
}

void Townscript::OnDestroy() {
    // Ends the reward subscription together with the town.
    _reward.reset();
}

void Townscript::Update() {
    ProcessingProgress* p = liveProgress();
    if (!p) return;
    // The order of the values must match the assignment to _shown in RefreshLabels, or the two
    // would keep differing and refresh every frame.
    const std::array<int32_t, 6> now{p->Money(),  p->Gas(),        p->Tickets(),
                                     p->People(), p->BarricadHp(), p->upgrade_barricade()};
    if (!_shownValid || now != _shown) RefreshLabels();
}

void Townscript::RefreshLabels() {
    ProcessingProgress* p = liveProgress();
    if (!p) return;
    Pull();
    show(Money_, Money);
    show(Gas_, Gas);
    show(gasfr, Gas);
    show(Tiketstore, p->Tickets());
    show(servv, People);
    show(barhp, std::to_string(BarricadHp) + "/" + std::to_string(barricadeMaximum()));
    ShowPending();
    show(PriceBarricadeHpText, countHp * PriceBarricadeHp);
    ApplyHpButtons();
    _shown = {p->Money(), p->Gas(), p->Tickets(), p->People(), p->BarricadHp(), p->upgrade_barricade()};
    _shownValid = true;
    // Raised last, when fields, labels and _shown already agree. If a handler changes one of the
    // watched values, the next Update picks it up.
    OnRefreshed.invoke();
}

// Counts as a tutorial step, which is why Update calls RefreshLabels directly: a mere change in
// the record must not advance the tutorial.
void Townscript::ReloadData() {
    successStep();
    RefreshLabels();
}

void Townscript::ApplyHpButtons() {
    enable(DownHpButton, countHp > 0);
    // The same test as in Up. With a maximum of 100, a step of 10 and 85 hit points, one pending
    // step gives 95 and leaves the button on; two give 105 and turn it off.
    enable(UpHpButton, BarricadHp + countHp * hpStep() < barricadeMaximum());
    enable(ConfirmUpHpButton, countHp > 0 && countHp * PriceBarricadeHp <= Money);
}

void Townscript::ShowPending() {
    show(ui1, countHp);
    show(ui, time);
    show(barhpup, countHp * hpStep());
}

void Townscript::Up() {
    Pull();
    // The test uses the count before the new step, so the last step may reach past the
    // maximum; the purchase caps the hit points.
    if (BarricadHp + countHp * hpStep() < barricadeMaximum()) {
        ++countHp;
        // Each pending step costs one hour of the same budget the houses use; Down gives it back.
        --time;
        ShowPending();
    }
    show(PriceBarricadeHpText, countHp * PriceBarricadeHp);
    ApplyHpButtons();
}

void Townscript::Down() {
    Pull();
    if (countHp > 0) {
        --countHp;
        ++time;
        ShowPending();
    }
    show(PriceBarricadeHpText, countHp * PriceBarricadeHp);
    ApplyHpButtons();
}

// Turns the pending steps into hit points for money. The hours they took stay spent, because
// countHp is zeroed without returning them to time.
void Townscript::ConfirmUpHp() {
    ProcessingProgress* p = liveProgress();
    if (!p) return;
    Pull();
    const int32_t price = countHp * PriceBarricadeHp;
    // Another screen may have spent money since the buttons were set: never go below zero.
    if (price > Money) {
        engine::Log::info("Townscript: the hit-point purchase costs more than the money held");
        ApplyHpButtons();
        return;
    }
    Money -= price;
    c_HP = countHp * hpStep();
    // Cleared before ReloadData, so the refreshed price is 0, and so that Search does not add the
    // bought steps again.
    countHp = 0;
    const int32_t sum = BarricadHp + c_HP;
    // With 95 hit points, a step of 10 and a maximum of 100, the sum is 105 and 100 is kept.
    BarricadHp = std::min(sum, barricadeMaximum());
    // The record must be updated before ReloadData, whose Pull would otherwise bring the old
    // amounts back.
    p->Money() = Money;
    p->BarricadHp() = BarricadHp;
    enable(UpHpButton, sum < barricadeMaximum());
    enable(DownHpButton, false);
    enable(ConfirmUpHpButton, false);
    show(PriceBarricadeHpText, "0");
    show(ui1, "0");
    show(barhpup, "0");
    if (price > 0) Play(purchaseSound);
    SaveData();
    ReloadData();
}

// Copies only the search list into the record. Other changed values must already be there, or they
// are not stored.
void Townscript::SaveData() {
    ProcessingProgress* p = liveProgress();
    if (!p) return;
    if (std::string* list = p->data().townSearchData(Location)) *list = Town_search_data;
    p->SaveProgressData();
}

void Townscript::StartBattle() {
    successStep();
    if (engine::GameObject* maps = ScreenMaps.get()) maps->setActive(true);
    if (engine::GameObject* screen = Screen[static_cast<size_t>(Location)].get()) screen->setActive(true);
}

void Townscript::TutorialSuccessStep() {
    successStep();
}

void Townscript::StartFight() {
    // The flag is not cleared again in this code, so a second press during the delay cannot load
    // the battle twice.
    if (_fightRequested) return;
    _fightRequested = true;
    SaveData();
    auto* host = Project::Scripts::Core::Coroutines::CoroutinesContainer::Single();
    if (host) {
        host->startRoutine(LoadSceneFight(world()));
    } else {
        engine::Log::error("Townscript: no routine host; the fight starts from the town");
        startRoutine(LoadSceneFight(world()));
    }
}

void Townscript::BackToWorld() {
    world().loadScene(SceneIds::kWorldMap);
}

void Townscript::Buttonclicer(engine::Button& button) {
    // The name of the button's object is its house number, in the same form Start looks it up by.
    const int32_t i = houseNumber(button.gameObject().name(), countbuldings);
    if (i < 0) {
        engine::Log::error("Townscript: '" + button.gameObject().name() + "' is not a house of this town");
        return;
    }
    Chek(i);
}

// Toggles a house and moves its hours. With 8 hours left, marking a 3-hour house leaves 5, and
// pressing it again restores 8. A house costing more than the hours left stays unmarked.
void Townscript::Chek(int32_t i) {
    if (i < 0 || i >= countbuldings) return;
    const auto at = static_cast<size_t>(i);
    engine::Button* button = b[at].get();
    if (l[at]) {
        time += t[at];
        l[at] = false;
        if (button) town::HouseMark::show(*button, false);
        Play(lastik);
    } else if (time >= t[at]) {
        time -= t[at];
        l[at] = true;
        if (button) town::HouseMark::show(*button, true);
        Play(shtrix);
    }
    show(ui, time);
}

// An item counts only once its comma is reached: "3,7," blocks houses 3 and 7, while "3,7" blocks
// just 3. SavedataTownSearch therefore ends each number with a comma.
void Townscript::LoadTownData() {
    std::string item;
    for (char c : Town_search_data) {
        if (c != ',') {
            item += c;
            continue;
        }
        BlockHouse(item);
        item.clear();
    }
}

void Townscript::BlockHouse(const std::string& text) {
    const int32_t i = houseNumber(text, countbuldings);
    if (i < 0) {
        engine::Log::error("Town_search_data_" + std::to_string(Location) + ": '" + text +
                           "' is not a house of this town; it blocks nothing");
        return;
    }
    const auto at = static_cast<size_t>(i);
    // Not marked for this visit, so Search skips it. The shown mark with a disabled button then
    // reads as Blocked.
    l[at] = false;
    if (engine::Button* button = b[at].get()) {
        town::HouseMark::show(*button, true);
        button->interactable = false;
    }
}

// Appends to the list of earlier visits. Houses blocked from that list are not Marked, so they are
// not added twice; a second call in the same visit would repeat the new ones, which _searched in
// Search prevents.
void Townscript::SavedataTownSearch() {
    for (int32_t i = 0; i < countbuldings; ++i) {
        const engine::Button* button = b[static_cast<size_t>(i)].get();
        if (button && town::HouseMark::state(*button) == town::HouseState::Marked)
            Town_search_data += button->gameObject().name() + ",";
    }
}

// Counts the characters '1', not list items: "1/0/1/" gives 2.
int32_t Townscript::PeopleInSquad() {
    return static_cast<int32_t>(std::count(People_position.begin(), People_position.end(), '1'));
}

// Loads the four counters from the record, replacing their values rather than adding. The counter
// order is the stored order and must match TrapsSave. A list of fewer than four items leaves the
// remaining counters unchanged.
void Townscript::TrapsAdd() {
    if (ProcessingProgress* p = liveProgress()) Traps = p->Traps();
    const std::vector<std::string> items = Helpers::readSlashItems(Traps);
    int32_t* counters[] = {&gas_balon, &mina, &zvezda, &trap};
    for (size_t k = 0; k < items.size() && k < std::size(counters); ++k) *counters[k] = Helpers::toInt(items[k]);
}

// Updates the record in memory only; the caller still has to store it.
void Townscript::TrapsSave() {
    Traps = Helpers::writeSlashList(std::vector<int32_t>{gas_balon, mina, zvezda, trap});
    engine::Log::info(Traps);
    if (ProcessingProgress* p = liveProgress()) p->Traps() = Traps;
}

void Townscript::Search() {
    ProcessingProgress* p = liveProgress();
    if (!p || _searched) return;
    // Set only after the record check, so a press without a loaded record does not use up the
    // visit's search.
    _searched = true;
    Pull();
    TrapsAdd();
    // Must run while the marks still tell this visit's houses from blocked ones, and before
    // SaveData writes the list.
    SavedataTownSearch();
    c_HP = countHp * hpStep();
    engine::Random& random = world().random();
    for (int32_t i = 0; i < countbuldings; ++i) {
        if (!l[static_cast<size_t>(i)]) continue;
        const int rollA = random.range(0, 100);
        // A roll from 35 to 49 finds neither gas nor gold. Gold grows with the town and gas does
        // not: a draw of 400 in town 1 gives 800.
        if (rollA < 35) {
            c_Gas += random.range(1, 20);
        } else if (rollA >= 50) {
            c_Gold += random.range(300, 500) * Multiplayer;
        }
        // A separate roll, so traps come on top of gas or gold. One house yields one kind at most,
        // and a roll of 40 or more yields none.
        const int rollB = random.range(0, 100);
        if (rollB < 10) {
            c_zvezda += Multiplayer;
        } else if (rollB < 20) {
            c_trap += Multiplayer;
        } else if (rollB < 30) {
            c_gas_balon += Multiplayer;
        } else if (rollB < 40) {
            c_mina += Multiplayer;
        }
        if (random.range(0, 10) == 1) ++c_People;
    }
    Gas += c_Gas;
    Money += c_Gold;
    zvezda += c_zvezda;
    mina += c_mina;
    trap += c_trap;
    gas_balon += c_gas_balon;

    // People join up to a squad of four, counting those already placed in the squad. A band
    // that is already full (or over, after a hand-edited save) takes nobody and loses nobody.
    const int32_t inSquad = PeopleInSquad();
    if (People + inSquad >= kSquadSize) {
        c_People = 0;
    } else if (People + c_People + inSquad > kSquadSize) {
        // With 2 people, 1 in the squad and 3 found, the total of 6 exceeds 4, so c_People becomes
        // 1 and the result panel shows 1.
        c_People = kSquadSize - People - inSquad;
    }
    People += c_People;

    BarricadHp = std::min(BarricadHp + c_HP, barricadeMaximum());

    show(zvezdain, c_zvezda);
    show(trapin, c_trap);
    show(minain, c_mina);
    show(gas_baloonin, c_gas_balon);
    show(ui_gas, c_Gas);
    show(ui_gold, c_Gold);
    show(ui_people, c_People);
    show(ui_hpbarricad, c_HP);

    // Written back before RefreshLabels, whose Pull would otherwise undo the finds on screen, and
    // before SaveData, which stores the record.
    p->Gas() = Gas;
    p->Money() = Money;
    p->People() = People;
    p->BarricadHp() = BarricadHp;
    TrapsSave();
    SaveData();

    enable(SearchButton, false);
    if (engine::GameObject* panel = SearchResult.get()) panel->setActive(true);
    Play(searchSound);
    RefreshLabels();
}

// Code 0 trades one ticket for 500 money, 1 trades one for 10 gas, and 11 asks for a video. Other
// codes trade two tickets for two of each trap. With too few tickets nothing is exchanged, yet
// ReloadData still reports a tutorial step.
void Townscript::AddSomeBonus(int32_t code) {
    ProcessingProgress* p = liveProgress();
    if (!p) return;
    if (code == 11) {
        // A free ticket only as the reward of a video watched to the end.
        AdsMediation* ads = AdsMediation::Single.get();
        if (!ads || !ads->IsRewardedReady()) {
            ShowVideoNotice();
            return;
        }
        // Set before the video starts, so that GrantVideoTicket can tell this request from rewards
        // raised for other screens.
        _videoRequested = true;
        ads->Show_RewardVideo();
        return;
    }
    Pull();
    // A reference into the record, so the subtraction takes effect there at once; Money and Gas
    // are copies and need writing back.
    int32_t& tickets = p->Tickets();
    bool exchanged = false;
    if (code == 0 && tickets >= 1) {
        tickets -= 1;
        Money += 500;
        p->Money() = Money;
        exchanged = true;
    } else if (code == 1 && tickets >= 1) {
        tickets -= 1;
        Gas += 10;
        p->Gas() = Gas;
        exchanged = true;
    } else if (code != 0 && code != 1 && tickets >= 2) {
        tickets -= 2;
        // Loads the current counters first; otherwise TrapsSave would write totals based on old
        // ones.
        TrapsAdd();
        gas_balon += 2;
        mina += 2;
        zvezda += 2;
        trap += 2;
        TrapsSave();
        exchanged = true;
    }
    if (exchanged) Play(coinsSound);
    ReloadData();
    p->SaveProgressData();
}

void Townscript::GrantVideoTicket() {
    if (!_videoRequested) return;
    // Cleared before the grant, so one request pays one ticket even if the event comes again.
    _videoRequested = false;
    ProcessingProgress* p = liveProgress();
    if (!p) return;
    p->Tickets() += 1;
    Play(coinsSound);
    ReloadData();
    p->SaveProgressData();
}

void Townscript::ShowVideoNotice() {
    engine::GameObject* notice = VideoNotice.get() ? &VideoNotice->gameObject() : nullptr;
    if (!notice) return;
    notice->setActive(true);
    startRoutine(HideLater(notice));
}

void Townscript::Play(const engine::Ref<engine::AudioSource>& source) {
    // A sound that is not assigned is skipped, so callers need no check of their own.
    if (engine::AudioSource* s = source.get()) s->play();
}
