/*
 * Has the progress service, when there is one, preload "local"; text given to SaveData is not
 * used.
 */
#include "game/core/publish/GooglePlayDataModule.h"

#include "game/core/progress/ProcessingProgress.h"

void GooglePlayDataModule::StartLoadData() {
    if (auto* p = Corvane::Core::Progress::ProcessingProgress::Single.get()) p->PreLoadData("local");
}

void GooglePlayDataModule::SaveData(const std::string&) {}
