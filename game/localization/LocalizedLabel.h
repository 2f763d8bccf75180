// LocalizedLabel: binds the Label on its object to an entry of a string table; the text
// follows the selected language by itself (and arrives once the tables are ready).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Project::UI::Core::Localization {

class LocalizedLabel : public engine::Component {
public:
    std::string table = "Ui";
    std::string key;
    // Optional text around the entry, e.g. "{0}:" -> "Money:"; "{0}" alone when empty.
    std::string format;

    void OnEnable() override;
    void OnDisable() override;
    // Shows the entry now (also after the key changed).
    void Refresh();

private:
    engine::Subscription subscription_;
};

}  // namespace Project::UI::Core::Localization
