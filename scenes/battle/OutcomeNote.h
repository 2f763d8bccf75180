// OutcomeNote: makes a panel's note tell what happened in the fight. Each time the note is
// shown (its panel opens) it asks `happened` and shows the Ui table entry `keyIf` when it is
// true, else `keyElse`, through the LocalizedLabel on its object.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace scenes::battle {

class OutcomeNote : public engine::Component {
public:
    std::function<bool()> happened;
    std::string keyIf;
    std::string keyElse;

    void OnEnable() override;
    // The key shown now.
    const std::string& chosenKey() const { return chosen_; }

private:
    std::string chosen_;
};

}  // namespace scenes::battle
