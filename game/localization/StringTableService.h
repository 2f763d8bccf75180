// StringTableService: the string-table service of this platform. Tables are the CSV files
// assets/Localization/<Table>.csv; their header lists the available languages in order
// (English first). Tables are read off the main loop; the initialisation completes on the
// main loop two frames after it starts, so a seeded run repeats exactly. Lookups use the
// selected language, falling back to English, then to the key itself.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/localization/StringTable.h"

namespace Project::Core::Localization {

class StringTableService {
public:
    struct Locale {
        std::string code;  // "en"
        std::string name;  // "English", in its own language
    };

    static StringTableService& instance();
    // Forgets every table and the selection (tests); the folder stays.
    static void reset();
    // Folder of the CSV tables (default: the game's assets/Localization).
    void setFolder(std::string folder);

    // Starts reading the tables (once) and returns the operation that completes when they are
    // ready. The completion runs on the main loop.
    engine::AsyncOperation initialize();
    bool ready() const { return ready_; }

    const std::vector<Locale>& availableLocales() const { return locales_; }
    int selectedLocale() const { return selected_; }
    // Selects language `index`; an index outside the list selects language 0.
    void selectLocale(int index);
    // Raised after each change of the selected language (labels refresh on it).
    engine::Event<> localeChanged;

    // The text of `key` in `table` now; empty when the tables are not ready.
    std::string text(const std::string& table, const std::string& key) const;
    // Calls `done` with the text at once when the tables are ready, else when they are.
    void textAsync(const std::string& table, const std::string& key, std::function<void(const std::string&)> done);

private:
    void finishLoad();
    std::string folder_;
    bool started_ = false;
    bool ready_ = false;
    engine::AsyncOperation op_;
    std::shared_future<std::map<std::string, StringTable>> loading_;
    std::map<std::string, StringTable> tables_;
    std::vector<Locale> locales_;
    int selected_ = 0;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace Project::Core::Localization
