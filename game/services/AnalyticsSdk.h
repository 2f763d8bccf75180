// AnalyticsSdk: the stand-in for the analytics SDK on this platform. Events are appended as
// JSON lines to analytics.jsonl in the save folder:
//   {"t": seconds since start, "name": "...", "params": {...}}
// Names and parameters are written as the game sends them. The dependency check completes
// on the main loop a frame after it is asked for, so a seeded run repeats exactly.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class World;
}

namespace game {

class AnalyticsSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double, long long> value;
    };
    struct SentEvent {
        double t = 0;
        std::string name;
        std::vector<Parameter> params;
    };

    static void logEvent(const std::string& name);
    static void logEvent(const std::string& name, const std::string& param, const std::string& value);
    static void logEvent(const std::string& name, const std::string& param, long long value);
    static void logEvent(const std::string& name, const std::vector<Parameter>& params);

    // "Available" or the reason why not; set "analytics_status" to simulate a failure.
    static void checkAndFixDependencies(std::function<void(const std::string& status)> onDone);

    // Every event sent in this run (tests read them).
    static const std::vector<SentEvent>& sent();
    static void reset();
    // One JSON line of an event, as written to the file.
    static std::string toJsonLine(const SentEvent& e);
};

}  // namespace game
