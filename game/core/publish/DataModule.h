// DataModule: the store build's side of the saved record: it starts the delivery of the
// record at start-up and accepts data to save.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Corvane::Core::Publish {

class DataModule : public engine::Component {
public:
    virtual void StartLoadData() = 0;
    virtual void SaveData(const std::string& data) = 0;
};

}  // namespace Corvane::Core::Publish
