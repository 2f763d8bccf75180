/*
 * Holds the one service instance, reads the CSV tables on a worker thread and answers lookups from
 * memory. initialize() starts the read together with a routine that calls finishLoad() two frames
 * later; that step fills tables_ and locales_, sets ready_, completes the operation and then runs
 * the queued callbacks. Until then text() returns an empty string and textAsync() queues its
 * request. A changed folder has to be set before initialize(), which takes its own copy.
 */
#include "game/localization/StringTableService.h"

#include <filesystem>

#include "engine/AssetFolder.h"
#include "engine/Log.h"
#include "engine/core/World.h"

namespace Project::Core::Localization {
namespace {

std::unique_ptr<StringTableService>& slot() {
    static std::unique_ptr<StringTableService> s;
    return s;
}

// A folder that cannot be opened sets ec and yields an empty range, so the result is an empty map,
// which finishLoad() reports.
std::map<std::string, StringTable> readTables(const std::string& folder) {
    std::map<std::string, StringTable> tables;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().stem().string();
        tables.emplace(name, StringTable::loadFile(entry.path().string(), name));
    }
    return tables;
}

}  // namespace

StringTableService& StringTableService::instance() {
    if (!slot()) {
        slot() = std::make_unique<StringTableService>();
        slot()->folder_ = engine::assetFolder() + "/Localization";
    }
    return *slot();
}

void StringTableService::reset() {
    // The instance stays where it is: labels and panels of a world that is still being torn
    // down hold subscriptions to its event, and their removal must find it.
    StringTableService& s = instance();
    s.started_ = false;
    s.ready_ = false;
    s.op_ = engine::AsyncOperation();
    s.loading_ = {};
    s.tables_.clear();
    s.locales_.clear();
    s.selected_ = 0;
    s.waiting_.clear();
    s.localeChanged.clear();
}

void StringTableService::setFolder(std::string folder) {
    folder_ = std::move(folder);
}

engine::AsyncOperation StringTableService::initialize() {
    if (started_) return op_;
    started_ = true;
    const std::string folder = folder_;
    loading_ = std::async(std::launch::async, [folder] { return readTables(folder); }).share();
    // The service comes in as a parameter because a coroutine keeps its parameters in its frame,
    // while captures would end with this local lambda.
    auto finish = [](StringTableService* self) -> engine::Routine {
        co_await engine::nextFrame();
        co_await engine::nextFrame();
        self->finishLoad();
    };
    engine::World::current().routines().start(nullptr, finish(this));
    return op_;
}

void StringTableService::finishLoad() {
    if (!loading_.valid()) return;  // reset while the tables were being read
    // get() waits if the read takes longer than the two frames, so the completion frame does not
    // depend on disk speed.
    tables_ = loading_.get();
    if (tables_.empty()) engine::Log::error("no string tables found in " + folder_);
    for (const auto& [name, table] : tables_) table.logProblems();
    locales_.clear();
    auto ui = tables_.find("Ui");
    // The language list comes from "Ui", or else from the first table by name. selected_ is used
    // as a column index in every table, so all tables need the same language order.
    const StringTable* header =
        ui != tables_.end() ? &ui->second : (tables_.empty() ? nullptr : &tables_.begin()->second);
    if (header) {
        for (size_t i = 0; i < header->languages().size(); ++i) {
            const std::string* name = header->find("language_name", i);
            locales_.push_back({header->languages()[i], name && !name->empty() ? *name : header->languages()[i]});
        }
    }
    if (locales_.empty()) locales_.push_back({"en", "English"});
    ready_ = true;
    op_.complete();
    // ready_ is already true here, so the callbacks get real texts. They run from a local list,
    // which stays intact if one of them changes waiting_.
    std::vector<std::function<void()>> waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& w : waiting) w();
}

void StringTableService::selectLocale(int index) {
    if (index < 0 || index >= static_cast<int>(locales_.size())) index = 0;
    selected_ = index;
    localeChanged.invoke();
}

std::string StringTableService::text(const std::string& table, const std::string& key) const {
    if (!ready_) return {};
    auto t = tables_.find(table);
    if (t == tables_.end()) return key;
    // An empty cell counts as missing: with selected_ 1 and the cells "Play" and "", this line
    // finds "" and the next returns "Play".
    if (const std::string* s = t->second.find(key, static_cast<size_t>(selected_)); s && !s->empty()) return *s;
    if (const std::string* s = t->second.find(key, 0); s && !s->empty()) return *s;
    return key;
}

void StringTableService::textAsync(const std::string& table, const std::string& key,
                                   std::function<void(const std::string&)> done) {
    if (ready_) {
        done(text(table, key));
        return;
    }
    waiting_.push_back([this, table, key, done = std::move(done)] { done(text(table, key)); });
}

}  // namespace Project::Core::Localization
