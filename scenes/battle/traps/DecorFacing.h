// DecorFacing: turns a wandering decoration's picture the way it moves: pictures are drawn
// facing right and mirrored while the object moves left. Standing still keeps the last
// facing. Looks only; it reads the position the Wanderer wrote in the same frame.
#pragma once

#include "engine/core/Component.h"

namespace scenes {

class DecorFacing : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    float lastX_ = 0;
};

}  // namespace scenes
