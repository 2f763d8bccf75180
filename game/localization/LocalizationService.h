// LocalizationService: the game's one entry to the string tables: it chooses the language,
// remembers the choice in the saved progress and fetches single texts by key. A plain object,
// created on first use, that lives for the whole run.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Project::Core::Localization {

class LocalizationService {
public:
    static LocalizationService& Single();
    // Forgets the instance (tests).
    static void resetForTests();

    // Raised after every change of language. The game runs on one thread, so adding and
    // removing handlers needs no atomic swap here.
    engine::Event<> OnUpdateLocale;

    // Ends when the string tables are ready; logs "[<full type name>] initialize".
    engine::Routine Initialize();
    // Selects language `localeId`; raises OnUpdateLocale; with isSaved, stores the choice.
    void UpdateLocale(int localeId, bool isSaved);
    void WriteProgress(int localeId);
    void LocaleUIAsync(const std::string& keyValue, std::function<void(const std::string&)> onComplete);
    static void LocaleStringAsync(const std::string& tableName, const std::string& keyValue,
                                  std::function<void(const std::string&)> onComplete);

    int localeCount() const;
    int selectedLocale() const;
};

}  // namespace Project::Core::Localization
