/*
 * Records analytics events locally. Each logEvent() overload builds an event and passes it to
 * record(), which stamps the time, appends a JSON line to the save folder's file and adds the
 * event to the list behind sent(). Without a world or a save folder, the event is kept in memory
 * only.
 */
#include "game/services/AnalyticsSdk.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/FileRotation.h"
#include "engine/core/World.h"

namespace game {
namespace {

std::vector<AnalyticsSdk::SentEvent>& events() {
    static std::vector<AnalyticsSdk::SentEvent> e;
    return e;
}

void record(AnalyticsSdk::SentEvent e) {
    engine::World* w = engine::World::currentOrNull();
    e.t = w ? w->time().unscaledTime : 0.0;
    if (w && !w->saveDir().empty()) {
        const std::string path = w->saveDir() + "/analytics.jsonl";
        // Rotation comes before the stream is opened, so the line goes into the file that is
        // current afterwards.
        engine::rotateIfFull(path, engine::kRotateAtBytes);
        std::ofstream out(path, std::ios::app);
        out << AnalyticsSdk::toJsonLine(e) << '\n';
    }
    // Moves the event away, so the file line has to be written first.
    events().push_back(std::move(e));
}

}  // namespace

void AnalyticsSdk::logEvent(const std::string& name) {
    record({0, name, {}});
}

void AnalyticsSdk::logEvent(const std::string& name, const std::string& param, const std::string& value) {
    record({0, name, {{param, value}}});
}

void AnalyticsSdk::logEvent(const std::string& name, const std::string& param, long long value) {
    record({0, name, {{param, value}}});
}

void AnalyticsSdk::logEvent(const std::string& name, const std::vector<Parameter>& params) {
    record({0, name, params});
}

void AnalyticsSdk::checkAndFixDependencies(std::function<void(const std::string&)> onDone) {
    engine::World& w = engine::World::current();
    std::string status = w.setting("analytics_status");
    if (status.empty()) status = "Available";
    // The callback and status are parameters, not captures, because they must live in the
    // coroutine's frame after this function returns.
    auto check = [](std::function<void(const std::string&)> done, std::string s) -> engine::Routine {
        co_await engine::nextFrame();
        done(s);
    };
    w.routines().start(nullptr, check(std::move(onDone), std::move(status)));
}

const std::vector<AnalyticsSdk::SentEvent>& AnalyticsSdk::sent() {
    return events();
}
void AnalyticsSdk::reset() {
    events().clear();
}

std::string AnalyticsSdk::toJsonLine(const SentEvent& e) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Keeps the held type, so whole numbers stay unquoted; a repeated parameter name overwrites
    // the earlier value.
    for (const Parameter& p : e.params) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    // Rounds to milliseconds: 12.34567 becomes 12346 / 1000 = 12.346.
    line["t"] = std::round(e.t * 1000.0) / 1000.0;
    line["name"] = e.name;
    line["params"] = params;
    return line.dump();
}

}  // namespace game
