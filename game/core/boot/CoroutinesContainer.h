// CoroutinesContainer: the persistent host of routines that must outlive the scene of the
// screen that starts them (the town's fight start, for one).
#pragma once

#include "engine/core/Component.h"

namespace Project::Scripts::Core::Coroutines {

class CoroutinesContainer : public engine::Component {
public:
    static inline engine::Ref<CoroutinesContainer> _single;
    static CoroutinesContainer* Single() { return _single.get(); }

    void Awake() override;
};

}  // namespace Project::Scripts::Core::Coroutines
