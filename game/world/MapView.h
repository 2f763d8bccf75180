// MapView: the level map of one location, a page of ten level cards per level group
// (groups 0 to 3, levels 0 to 39). Every card of a page shows the rewards of the page's group;
// levels below the location's UnlockLevelId are won (no gas reward), the level at it is open,
// the ones above are locked behind their covers. The player pages forward only up to the
// group of the open level. A location whose every level is won shows every page as won.
//
// The page is filled the first time the map is shown in a visit; hiding and showing the map
// again keeps the page.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/progress/ProgressLocationData.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class CardLevelView;
class Townscript;

class MapView : public engine::Component {
public:
    static constexpr int32_t kLastGroup = 3;

    engine::Ref<Townscript> townscript;
    engine::Ref<engine::Button> previousGroupButton;
    engine::Ref<engine::Button> nextGroupButton;
    int32_t locationId = 0;
    engine::Ref<engine::Image> background;
    std::vector<engine::Ref<CardLevelView>> cards;

    void Start() override;
    void Activate();
    void PreviousGroup();
    void NextGroup();
    void UpdateGroupData();
    void UpdateButtons();

    int32_t currentGroup() const { return _currentGroupId; }
    // The location's UnlockLevelId (its first level not yet won); 0 when the record has no
    // entry for it (logged).
    static int32_t unlockedLevel(const std::vector<Corvane::Core::Progress::ProgressLocationData>& locations,
                                 int32_t locationId);

private:
    int32_t _currentGroupId = 0;
};
