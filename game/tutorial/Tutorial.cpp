/*
 * Steps an index through a list of text keys and, on chosen pages, switches pointers, background
 * and buttons. Each page only changes what differs from the page before, so the picture is right
 * only when the pages are walked in order. Start resets the index and the text but not the scene
 * objects.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/boot/SceneIds.h"
#include "game/localization/LocalizationService.h"

using Project::Core::Localization::LocalizationService;

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void Tutorial::Start() {
    next = 0;
    showMessage();
}

// With 12 keys, index 10 can still page to 11, but 11 cannot, as 12 is not below 12.
bool Tutorial::canPage() const {
    return next + 1 < static_cast<int>(message.size());
}

void Tutorial::Chenge() {
    if (!canPage()) return;
    ++next;
    showMessage();
    // Positions beyond the list are ignored, so a scene may have fewer pointers.
    auto pointer = [this](size_t i, bool on) {
        if (i < palec.size()) setActive(palec[i], on);
    };
    // The index counts from 0, so case 2 belongs to the third text.
    switch (next) {
        case 2:
            pointer(0, true);
            break;
        case 3:
            pointer(0, false);
            pointer(1, true);
            break;
        case 4:
            setBackground(0);
            pointer(1, false);
            break;
        case 5:
            pointer(2, true);
            pointer(3, true);
            break;
        case 6:
            pointer(2, false);
            pointer(3, false);
            pointer(4, true);
            pointer(5, true);
            break;
        case 7:
            setBackground(1);
            pointer(4, false);
            pointer(5, false);
            break;
        case 8:
            setBackground(0);
            setActive(button, true);
            setActive(button2, false);
            pointer(6, true);
            break;
        default:
            break;
    }
    // The ending follows the length of the list, not a fixed page. It comes after the switch so
    // that it wins if page 8 is the last and has just shown a pager.
    if (canPage()) return;
    pointer(6, false);
    setActive(button, false);
    setActive(button2, false);
    setActive(fightButton, true);
}

void Tutorial::ToFerstBattle() {
    setActive(panelraskladka, true);
}

void Tutorial::GoToFerstBattle() {
    world().loadScene(SceneIds::kFirstBattle);
}

void Tutorial::showMessage() {
    if (next < 0 || next >= static_cast<int>(message.size())) return;
    // The callback keeps its own copy of the label reference, so it does not depend on this object
    // when the text arrives.
    engine::Ref<engine::Label> label = ui_Text;
    const std::string& key = message[next];
    // An empty key blanks the label without a lookup; otherwise the previous text would stay.
    if (key.empty()) {
        if (engine::Label* l = label.get()) l->setText("");
        return;
    }
    LocalizationService::Single().LocaleUIAsync(key, [label](const std::string& text) {
        if (engine::Label* l = label.get()) l->setText(text);
    });
}

void Tutorial::setBackground(size_t picture) {
    engine::Image* p = panel.get();
    if (p && picture < impanel.size()) p->image = impanel[picture];
}
