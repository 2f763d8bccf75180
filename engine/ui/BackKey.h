// BackKey: what Esc on the desktop and the back key on a phone do on a screen when no panel
// is open (a fight opens its pause panel). The newest one shown wins; with a panel open, the
// key closes the panel instead (see UiSystem::back).
//
//     auto& back = hud.addComponent<engine::BackKey>();
//     back.binding = "PausePanel.Open";
//     back.onBack = [] { ... };
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class BackKey : public Component {
public:
    std::function<void()> onBack;
    // What it calls, as a control's binding reads (for logs and the automation).
    std::string binding;

    unsigned long order() const { return order_; }
    void OnEnable() override;

private:
    unsigned long order_ = 0;
};

}  // namespace engine
