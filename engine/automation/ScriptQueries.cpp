/*
 * Answers a script's queries from the live world, the save store, the analytics file and the log,
 * each as lines of text or a reason for failure. run() picks the handler by kind. Most handlers
 * only read, but `analytics` and `log` use up what they hand out, so the same query asked twice
 * can answer differently. Two byte offsets into the analytics file carry that state between calls;
 * both are taken at construction, which parts this run's events from those already in the file.
 */
#include "engine/automation/ScriptQueries.h"

#include <sstream>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/automation/StoreEntryText.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

QueryResult failure(std::string why) {
    return QueryResult{false, {}, std::move(why)};
}

QueryResult lines(std::vector<std::string> l) {
    return QueryResult{true, std::move(l), {}};
}

// Splits text into its lines, so a label with line breaks compares as its lines joined.
std::vector<std::string> splitLines(const std::string& text) {
    // Empty text gives one empty line rather than none, and "a\n" gives "a" and "", so joined()
    // restores the text exactly.
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

std::uintmax_t fileSize(const std::string& path) {
    // The error_code form does not throw: a missing file or an empty path counts as 0 bytes, so a
    // file created later is read from its first byte.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

}  // namespace

std::string QueryResult::joined() const {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += lines[i];
    }
    return out;
}

ScriptQueries::ScriptQueries(World& world) : world_(world) {
    // Both marks start at the same byte; afterwards analyticsOffset_ moves on while
    // runStartOffset_ stays put.
    analyticsOffset_ = fileSize(analyticsPath());
    runStartOffset_ = analyticsOffset_;
}

GameObject* ScriptQueries::findObject(const World& world, const std::string& nameOrPath) {
    if (GameObject* active = world.find(nameOrPath)) return active;
    return world.findIncludingInactive(nameOrPath);
}

QueryResult ScriptQueries::run(const ScriptQuery& query) {
    switch (query.kind) {
        case QueryKind::Scene:
            return lines({"scene " + std::to_string(world_.sceneIndex())});
        case QueryKind::TimeScale: {
            // "timescale 0" while the game stands still; the game speed follows a faster run.
            std::ostringstream t;
            // A stream drops trailing zeros, so half speed reads "timescale 0.5", where
            // std::to_string would give "0.500000". With a world speed of 4 the line is "timescale
            // 1 speed 4".
            t << "timescale " << world_.time().timeScale;
            if (world_.speed() != 1) t << " speed " << world_.speed();
            return lines({t.str()});
        }
        case QueryKind::Store:
            return store();
        case QueryKind::Get:
            return get(query.arg);
        case QueryKind::Text:
            return text(query.arg);
        case QueryKind::State:
            return state(query.arg);
        case QueryKind::Controls:
            return controls();
        case QueryKind::Analytics:
            return analytics();
        case QueryKind::AnalyticsAll:
            return analyticsSinceStart();
        case QueryKind::Log:
            return log();
    }
    return failure("unknown query");
}

QueryResult ScriptQueries::store() const {
    if (!world_.hasStore()) return failure("the game has no save store");
    std::vector<std::string> out;
    for (const auto& [key, value] : world_.store().entries()) out.push_back(StoreEntryText::format(key, value));
    return lines(std::move(out));
}

QueryResult ScriptQueries::get(const std::string& key) const {
    if (!world_.hasStore()) return failure("the game has no save store");
    const auto& entries = world_.store().entries();
    const auto it = entries.find(key);
    // A key that is not in the store is an answer, not a failure, so a script can expect its
    // absence.
    if (it == entries.end()) return lines({StoreEntryText::absent(key)});
    return lines({StoreEntryText::format(it->first, it->second)});
}

QueryResult ScriptQueries::text(const std::string& name) const {
    const GameObject* obj = findObject(world_, name);
    if (!obj) return failure("no object named '" + name + "'");
    if (const Label* label = obj->getComponent<Label>()) return lines(splitLines(label->text()));
    // An input field's text reads the same way (what the player typed).
    if (const InputField* field = obj->getComponent<InputField>()) return lines(splitLines(field->text()));
    return failure("'" + name + "' has no label");
}

QueryResult ScriptQueries::state(const std::string& name) const {
    const GameObject* obj = findObject(world_, name);
    if (!obj) return failure("no object named '" + name + "'");
    // findObject() falls back to inactive objects, so a hidden one answers "active=0" instead of
    // failing.
    std::string line = obj->activeInHierarchy() ? "active=1" : "active=0";
    if (const UiControl* control = obj->getComponent<UiControl>()) line += " " + control->stateText();
    return lines({line});
}

QueryResult ScriptQueries::controls() const {
    std::vector<std::string> out;
    for (const UiControl* c : world_.ui().visibleControls()) {
        // The dash keeps the binding column filled for a control that has none.
        const std::string binding = c->binding.empty() ? "-" : c->binding;
        // Whether a press would do something now (a panel's group can switch a control off).
        out.push_back(c->gameObject().path() + " " + binding + " interactable=" + (c->reacts() ? "1" : "0"));
    }
    return lines(std::move(out));
}

std::string ScriptQueries::analyticsPath() const {
    if (world_.saveDir().empty()) return {};
    return (std::filesystem::path(world_.saveDir()) / "analytics.jsonl").string();
}

QueryResult ScriptQueries::analyticsSinceStart() {
    // Rewinds the mark, lets analytics() do the reading, then puts the mark back. With a run start
    // of 100, a mark of 250 and a file of 400 bytes, this returns the events from 100 on, and the
    // next `analytics` still begins at 250.
    const std::uintmax_t mark = analyticsOffset_;
    analyticsOffset_ = runStartOffset_;
    QueryResult all = analytics();
    analyticsOffset_ = mark;
    return all;
}

QueryResult ScriptQueries::analytics() {
    const std::string path = analyticsPath();
    if (path.empty()) return lines({});
    const std::uintmax_t size = fileSize(path);
    // A file that shrank was started anew (its events were erased): read it from the top.
    if (size < analyticsOffset_) analyticsOffset_ = 0;
    if (size == analyticsOffset_) return lines({});
    // Binary mode keeps stream positions equal to the byte counts of fileSize(); text mode on
    // Windows would translate line ends and shift them.
    std::ifstream in(path, std::ios::binary);
    if (!in) return lines({});
    in.seekg(static_cast<std::streamoff>(analyticsOffset_));
    std::string chunk(static_cast<size_t>(size - analyticsOffset_), '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The read may deliver fewer bytes than asked for; the unread tail would otherwise stay as NUL
    // characters.
    chunk.resize(static_cast<size_t>(in.gcount()));
    // A line still being written (no newline yet) waits for the next call.
    const size_t lastNewline = chunk.rfind('\n');
    if (lastNewline == std::string::npos) return lines({});
    chunk.resize(lastNewline);
    // Moves past the last complete line only. From offset 100, "a\nbc\nde" has its last newline at
    // index 4, so "a" and "bc" are handed out, the offset becomes 105, and "de" is read again next
    // time.
    analyticsOffset_ += lastNewline + 1;
    std::vector<std::string> out;
    for (std::string& l : splitLines(chunk)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) out.push_back(std::move(l));
    }
    return lines(std::move(out));
}

QueryResult ScriptQueries::log() {
    std::vector<std::string> out;
    // The log is taken, not copied: these lines will not be in the next answer.
    for (const LogLine& l : Log::takeNew())
        out.push_back((l.level == LogLevel::Error ? "[error] " : "[info] ") + l.text);
    return lines(std::move(out));
}

}  // namespace engine
