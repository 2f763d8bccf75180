// Panel: marks an object as a panel of the screen's panel stack. A panel is on the stack
// while it is shown (active in the hierarchy): showing it pushes it, hiding it, from any code,
// takes it off. Esc on the desktop and the back key on a phone close the top panel (see
// UiSystem::back); so does its close control, bound to `close()`.
//
//     auto& panel = cover.addComponent<engine::Panel>();
//     panel.bindingName = "ResetPanel";           // its controls read "ResetPanel.Open/.Close"
//     panel.onClose = [] { ... };                 // optional: what closing means besides hiding
//     panel.open();                               // show; panel.close() hides
//
// A panel that must not be backed out of (a fight's result) sets `closable` false: Esc then
// does nothing while it is on top, and nothing behind it sees the key either.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Panel : public Component {
public:
    // The name its open and close bindings carry ("ResetPanel" -> "ResetPanel.Close").
    std::string bindingName;
    // Esc / back may close it.
    bool closable = true;
    // Runs when the panel is closed by close() (Esc, back, its close control), before it hides.
    std::function<void()> onClose;

    // Shows the panel's object (it goes on top of the stack).
    void open();
    // Runs onClose and hides the panel's object.
    void close();

    // The panel's position on the stack: the later shown, the higher.
    unsigned long order() const { return order_; }

    void OnEnable() override;

private:
    unsigned long order_ = 0;
};

}  // namespace engine
