// ScriptQueries: what the script runner's printing commands print (scene, store, get, text,
// state, controls, analytics, log), as lines, so that expect / until can compare them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/automation/ScriptCommand.h"

namespace engine {

class GameObject;
class World;

struct QueryResult {
    bool ok = true;
    std::vector<std::string> lines;  // what the query prints, one entry a line
    std::string error;               // when !ok: why it could not answer (missing object...)

    // The lines joined by "\n", the form `==` compares.
    std::string joined() const;
};

class ScriptQueries {
public:
    // `analytics` reports events appended to <saveDir>/analytics.jsonl after this point.
    explicit ScriptQueries(World& world);

    // `analytics` and `log` hand out what is new since their previous call: each line once.
    QueryResult run(const ScriptQuery& query);

    // The object a script names: an active one first, else an inactive one; null if none.
    static GameObject* findObject(const World& world, const std::string& nameOrPath);

private:
    QueryResult store() const;
    QueryResult get(const std::string& key) const;
    QueryResult text(const std::string& name) const;
    QueryResult state(const std::string& name) const;
    QueryResult controls() const;
    QueryResult analytics();
    // Every event of the run so far; leaves what `analytics` hands out next unchanged.
    QueryResult analyticsSinceStart();
    static QueryResult log();
    std::string analyticsPath() const;

    World& world_;
    std::uintmax_t analyticsOffset_ = 0;
    std::uintmax_t runStartOffset_ = 0;  // where this run's events begin in the file
};

}  // namespace engine
