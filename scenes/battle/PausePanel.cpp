/*
 * Builds the pause control, the pause panel and the leave confirmation on the HUD and ties them to
 * one FightPause component on the control. That component is made before the panels because their
 * handlers refer to it, and it gets the panel's root once that exists. The control and the back
 * key call Pause, closing the panel calls Resume, and a confirmed leave goes through the traps,
 * FightPause and the director. The volume bar and the world's audio volume update each other.
 */
#include "scenes/battle/PausePanel.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/FightPause.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/spawner.h"
#include "game/core/progress/ProcessingProgress.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/OutcomeNote.h"
#include "scenes/battle/SoundButtons.h"
#include "scenes/battle/traps/BattleTraps.h"
#include "scenes/kit/Kit.h"

namespace scenes::battle {

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

constexpr float kWidth = 520;

// The effects volume bar follows the global volume, whoever changes it (the sound switch, an
// ad that ends), and sets it when dragged.
class VolumeBar : public engine::Component {
public:
    engine::Ref<engine::Slider> bar;
    void Set(float volume) { world().audio().setVolume(volume); }
    void LateUpdate() override {
        // Writing the bar without notifying keeps this from calling Set again: the value goes from
        // audio to bar here, and from bar to audio through Set.
        if (engine::Slider* b = bar.get()) b->setValueWithoutNotify(world().audio().volume());
    }
};

// The pause control's face: two upright bars on a HUD plate.
void pauseIcon(GameObject& control) {
    for (float x : {24.f, 38.f}) {
        engine::Image& bar = engine::UiFactory::panel(control, "Bar", {x, 15, 9, 26}, Look::kText, 2);
        // The bars lie over the button and would otherwise take the presses meant for it.
        bar.raycastTarget = false;
    }
}

// True when the stored People_position holds a '1' anywhere. With no progress object, or before it
// has loaded, the answer is false and the general note is shown.
bool squadPlanned() {
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    return progress && progress->isLoaded() && progress->data().People_position.find('1') != std::string::npos;
}

void soundRow(GameObject& body) {
    // The plate's colour has zero alpha: it groups the row without being seen.
    engine::Image& plate = kit::plate(body, "SoundRow", {0, 0, kWidth, 64}, Color::rgb(0, 0, 0, 0), 0);
    plate.raycastTarget = false;
    kit::text(plate.gameObject(), "Caption", {0, 0, 240, 64}, "pause_sound",
              Look::style(TextRole::Body, Look::kText, engine::TextAlign::Left));
    addSoundButtons(plate.gameObject(), {kWidth, 4}, 56);
}

void volumeRow(GameObject& body) {
    engine::Image& plate = kit::plate(body, "VolumeRow", {0, 0, kWidth, 56}, Color::rgb(0, 0, 0, 0), 0);
    plate.raycastTarget = false;
    GameObject& p = plate.gameObject();
    kit::text(p, "Caption", {0, 0, 240, 56}, "pause_effects_volume",
              Look::style(TextRole::Body, Look::kText, engine::TextAlign::Left));
    // The bar starts at x 250, past the 240-wide caption, and takes the rest of the row: 520 - 250
    // = 270. Its starting value of 1 lasts until VolumeBar's first LateUpdate.
    engine::Slider& bar = engine::UiFactory::bar(p, "EffectsVolume", {250, 16, kWidth - 250, 26}, 0, 1, 1);
    bar.interactable = true;
    bar.fillColor = Look::kEmber;
    auto& volume = p.addComponent<VolumeBar>();
    volume.bar = &bar;
    engine::bind<&VolumeBar::Set>(bar, volume);
}

}  // namespace

PauseParts addPausePanel(GameObject& hud, const FieldParts& field) {
    PauseParts parts;

    // ---- the HUD's control, beside the speed control
    engine::Button& control = kit::button(hud, "pause", {1106, 10, 60, 56}, "", Look::kSteel);
    pauseIcon(control.gameObject());
    FightPause& pause = control.gameObject().addComponent<FightPause>();
    pause.player = field.player;
    pause.director = field.director;
    // The callbacks below hold this Ref and check it on each call, so they do nothing once the
    // component is gone.
    const engine::Ref<FightPause> ref(&pause);
    engine::bind<&FightPause::Pause>(control, pause);
    kit::backKey(control.gameObject(), FightPause::kPauseBinding, [ref] {
        if (FightPause* p = ref.get()) p->Pause();
    });

    // ---- the panel
    kit::ModalSpec card;
    card.titleKey = "pause_title";
    card.width = kWidth;
    card.bindingName = "PausePanel";
    kit::Modal modal = kit::modal(hud, "PausePanel", card);
    // Esc, the close control and anything else that closes the panel resume the fight.
    modal.panel->onClose = [ref] {
        if (FightPause* p = ref.get()) p->Resume();
    };
    engine::Button& resume = kit::button(*modal.body, "Resume", {0, 0, 320, 76}, "pause_resume", Look::kAction, 32);
    engine::bind<&FightPause::Resume>(resume, pause);
    soundRow(*modal.body);
    volumeRow(*modal.body);
    engine::Button& leave = kit::button(*modal.body, "Leave", {0, 0, 320, 64}, "pause_leave", Look::kSteel, 24);
    pause.panel = modal.root;

    // ---- the confirmation, over the pause panel
    kit::ModalSpec ask;
    ask.titleKey = "pause_leave_title";
    ask.width = 500;
    ask.layer = card.layer + 10;
    ask.dim = Look::kDimDefeat;
    ask.bindingName = "LeavePanel";
    kit::Modal confirm = kit::modal(hud, "LeavePanel", ask);
    // The pause panel has to stay open behind the confirmation: closing it would run its onClose
    // and resume the fight.
    kit::bindOpen(leave, *confirm.panel);
    engine::Label& note =
        kit::text(*confirm.body, "Note", {0, 0, 500, 64}, "pause_leave_note", Look::style(TextRole::Note));
    // OutcomeNote looks for the LocalizedLabel on its own object, so it has to sit on the note
    // itself.
    auto& outcome = note.gameObject().addComponent<OutcomeNote>();
    outcome.happened = [] { return squadPlanned(); };
    outcome.keyIf = "pause_leave_note_squad";
    outcome.keyElse = "pause_leave_note";
    engine::LayoutGroup& answers = kit::row(*confirm.body, "Answers", 24);
    engine::Button& no =
        kit::button(answers.gameObject(), "LeaveNo", {0, 0, 220, 68}, "pause_leave_no", Look::kQuiet, 24);
    // The onClose that resumes was set on the pause panel, not on this one, so answering no leaves
    // the fight paused.
    kit::bindClose(no, *confirm.panel);
    engine::Button& yes =
        kit::button(answers.gameObject(), "LeaveYes", {0, 0, 220, 68}, "pause_leave_yes", Look::kDanger, 24);
    // The traps still armed go back into the plan, time runs again, then the director
    // records the defeat and opens the town.
    if (field.traps) BattleTraps::bindSaveData(yes, *field.traps);
    engine::bind<&FightPause::Leave>(yes, pause);
    // The field may come without traps, but the director is dereferenced unchecked and has to
    // exist.
    engine::bind<&spawner::NextsceneLose>(yes, *field.director);

    parts.pause = &pause;
    parts.control = &control.gameObject();
    parts.panel = modal.root;
    parts.leavePanel = confirm.root;
    return parts;
}

}  // namespace scenes::battle
