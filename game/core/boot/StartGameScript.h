// StartGameScript: the second start handler: the tutorial scene on a first launch, the town
// afterwards.
#pragma once

#include "engine/core/Component.h"

class StartGameScript : public engine::Component {
public:
    void ChekStart();
};
