// Tutorial: the lesson's message panel (scene 1). It pages through its texts, moving pointer
// pictures and switching its background at fixed pages, and ends on the way into the first
// battle.
//
// Scene roles: `button2` pages from the first text; at page 8 it gives way to `button`,
// which pages on to the last text. Once the last text is shown paging is no longer offered:
// both pagers hide and `fightButton` (GoToFerstBattle) appears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class Tutorial : public engine::Component {
public:
    static constexpr int kMessages = 12;

    // The panel ToFerstBattle shows.
    engine::Ref<engine::GameObject> panelraskladka;
    // The panel's background and its two other pictures (ImageLibrary names).
    engine::Ref<engine::Image> panel;
    std::vector<std::string> impanel = std::vector<std::string>(2);
    // Pointer pictures 0 to 6.
    std::vector<engine::Ref<engine::GameObject>> palec = std::vector<engine::Ref<engine::GameObject>>(7);
    engine::Ref<engine::Label> ui_Text;
    // "Ui" table keys of the texts, in page order.
    std::vector<std::string> message = std::vector<std::string>(kMessages);
    int next = 0;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> button2;
    engine::Ref<engine::GameObject> fightButton;

    // Opening: the first text.
    void Start() override;
    // Pages to the next text; does nothing once the last one is shown.
    void Chenge();
    void ToFerstBattle();
    void GoToFerstBattle();

    // True while a later text is left to page to.
    bool canPage() const;

private:
    void showMessage();
    void setBackground(size_t picture);
};
