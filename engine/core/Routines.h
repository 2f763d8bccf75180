// Routines: the world's scheduler of timed routines (see Routine.h).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class World;

class Routines {
public:
    explicit Routines(World& world) : world_(world) {}
    ~Routines();

    // Starts `routine` hosted by `host` (null: a free routine) and runs it to its first wait.
    RoutineHandle start(Component* host, Routine routine);
    // Resumes every routine whose wait is over. Called once per frame, after Update.
    void resumeAll();
    // Stops every routine hosted by `host` (its object was deactivated or destroyed).
    void stopHostedBy(const Component* host);
    void stopAll();
    size_t runningCount() const;

    World& world() const { return world_; }
    void resume(RoutineState& s);

private:
    void cleanup();
    World& world_;
    std::vector<std::shared_ptr<RoutineState>> running_;
    bool resuming_ = false;
};

}  // namespace engine
