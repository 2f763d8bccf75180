/*
 * Asks for its text when enabled and again at each localeChanged, and writes the answer to the
 * Label on the same object. The answer may come later, so the callback looks up both the component
 * and its Label when it runs.
 */
#include "game/localization/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/localization/StringTableService.h"

namespace Project::UI::Core::Localization {

using Project::Core::Localization::StringTableService;

void LocalizedLabel::OnEnable() {
    engine::Ref<LocalizedLabel> self(this);
    subscription_ = engine::Subscription(StringTableService::instance().localeChanged, [self] {
        if (LocalizedLabel* l = self.get()) l->Refresh();
    });
    Refresh();
}

void LocalizedLabel::OnDisable() {
    subscription_.reset();
}

void LocalizedLabel::Refresh() {
    engine::Ref<LocalizedLabel> self(this);
    StringTableService::instance().textAsync(table, key, [self](const std::string& text) {
        LocalizedLabel* l = self.get();
        if (!l) return;
        engine::Label* label = l->gameObject().getComponent<engine::Label>();
        if (!label) return;
        std::string shown = text;
        if (!l->format.empty()) {
            shown = l->format;
            // Only the first "{0}" is replaced: "{0} / {0}" with the text "Gas" shows "Gas / {0}".
            // A format without "{0}" is shown as it stands, without the text.
            if (const size_t at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, text);
        }
        label->setText(shown);
    });
}

}  // namespace Project::UI::Core::Localization
