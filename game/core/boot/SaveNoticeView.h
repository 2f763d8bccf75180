// SaveNoticeView: the panel that tells the player about the save (SaveNotice): the file set
// aside and where it was kept, or why progress cannot be saved. It lives from the start menu
// on for the whole run, so a save that fails later is told where the player is; the game goes
// on behind it. The panel's message follows the chosen language.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace Project::UI::Core::Localization {
class LocalizedLabel;
}

class SaveNoticeView : public engine::Component {
public:
    engine::Ref<engine::Panel> panel;
    engine::Ref<Project::UI::Core::Localization::LocalizedLabel> message;
    engine::Ref<engine::Label> detail;

    void Update() override;
};
