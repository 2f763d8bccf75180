// GooglePlayDataModule: the Google Play build's data module: the record is the one in the
// device's local store.
#pragma once

#include "game/core/publish/DataModule.h"

class GooglePlayDataModule : public Corvane::Core::Publish::DataModule {
public:
    void StartLoadData() override;
    void SaveData(const std::string& data) override;
};
