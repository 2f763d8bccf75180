// TownFixture: a booted record (BootFixture) and the smallest town that shows the hub's
// behaviour: Townscript with its labels, the three hit-point buttons, the search control and
// six town screens whose houses are buttons "0", "1"... each with its "Mark" image and its
// "Hours" label. open() builds the town and runs its start; a preset changes the record
// first, as a save from earlier play would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/boot/CoroutinesContainer.h"
#include "game/town/HouseMark.h"
#include "game/town/Townscript.h"
#include "support/BootFixture.h"

namespace testsupport {

class TownFixture {
public:
    using Record = Corvane::Core::Progress::ProcessingProgress;

    explicit TownFixture(int housesPerTown = 10) : houses_(housesPerTown) {}

    bool boot() { return f.boot(); }
    Record& record() { return f.progress(); }

    // Builds the town scene's hub with `before` applied to the record, then runs its start.
    Townscript& open(const std::function<void(Record&)>& before = {}) {
        if (before) before(record());
        engine::World& w = *f.world;
        w.build([&] {
            if (!Project::Scripts::Core::Coroutines::CoroutinesContainer::Single())
                w.createObject("routines").addComponent<Project::Scripts::Core::Coroutines::CoroutinesContainer>();
            engine::GameObject& root = w.createObject("town");
            town = &root.addComponent<Townscript>();
            town->PriceBarricadeHp = 100;
            auto label = [&](const char* name) -> engine::Label* {
                return &w.createObject(name, &root).addComponent<engine::Label>();
            };
            town->Tiketstore = label("Tiketstore");
            town->gasfr = label("gasfr");
            town->barhp = label("barhp");
            town->servv = label("servv");
            town->barhpup = label("barhpup");
            town->ui_gas = label("ui_gas");
            town->ui_gold = label("ui_gold");
            town->ui_people = label("ui_people");
            town->ui_hpbarricad = label("ui_hpbarricad");
            town->ui1 = label("ui1");
            town->ui = label("ui");
            town->PriceBarricadeHpText = label("PriceBarricadeHpText");
            town->Gas_ = label("Gas_");
            town->Money_ = label("Money_");
            town->zvezdain = label("zvezdain");
            town->trapin = label("trapin");
            town->minain = label("minain");
            town->gas_baloonin = label("gas_baloonin");
            auto button = [&](const char* name) { return &w.createObject(name, &root).addComponent<engine::Button>(); };
            town->UpHpButton = button("UpHpButton");
            town->DownHpButton = button("DownHpButton");
            town->ConfirmUpHpButton = button("ConfirmUpHpButton");
            town->SearchButton = button("SearchButton");
            engine::GameObject& result = w.createObject("SearchResult", &root);
            result.setActive(false);
            town->SearchResult = &result;
            engine::GameObject& maps = w.createObject("ScreenMaps", &root);
            maps.setActive(false);
            town->ScreenMaps = &maps;
            for (int s = 0; s < Townscript::kTowns; ++s) {
                engine::GameObject& screen = w.createObject("Screen" + std::to_string(s), &root);
                for (int i = 0; i < houses_; ++i) {
                    engine::GameObject& house = w.createObject(std::to_string(i), &screen);
                    house.addComponent<engine::Button>();
                    w.createObject(town::HouseMark::kMarkName, &house).addComponent<engine::Image>().color =
                        town::HouseMark::kFreeColour;
                    w.createObject("Hours", &house).addComponent<engine::Label>();
                }
                town->Screen[static_cast<size_t>(s)] = &screen;
            }
        });
        f.frames(1);
        return *town;
    }

    engine::Button& house(int i) { return *town->b[static_cast<size_t>(i)].get(); }
    town::HouseState state(int i) { return town::HouseMark::state(house(i)); }
    std::string text(const engine::Ref<engine::Label>& label) { return label.get() ? label->text() : "<none>"; }
    // Sets the visit's house hours (they are drawn at random at the start).
    void setHours(const std::vector<int>& hours) {
        for (size_t i = 0; i < hours.size(); ++i) town->t[i] = hours[i];
    }

    BootFixture f;
    Townscript* town = nullptr;

private:
    int houses_;
};

}  // namespace testsupport
