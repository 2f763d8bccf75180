// The plain records the ad mediation SDK hands to the game with its events, and the names
// of its ad units and banner placements.
#pragma once

#include <optional>
#include <string>

namespace game::mediation {

enum class AdUnit { Interstitial, RewardedVideo, Banner };

// Standard is the 320 x 50 phone banner.
enum class BannerSize { Standard };
enum class BannerPosition { Top, Bottom };

// Which ad an event is about.
struct AdInfo {
    std::string adUnit;        // "interstitial", "rewarded_video", "banner"
    std::string adNetwork;     // the network that filled the ad
    std::string instanceName;  // the network's placement the ad came from
};

struct AdError {
    int code = 0;
    std::string description;
};

// The reward a rewarded video pays out, as configured for its placement.
struct Placement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

// One shown ad. `revenue` is in US dollars and absent when the network does not report it.
struct ImpressionData {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::optional<double> revenue;
};

// Error codes of the SDK's failure events.
struct AdErrorCode {
    static constexpr int kNoFill = 509;
    static constexpr int kNotInitialized = 510;
    static constexpr int kNotLoaded = 520;
    static constexpr int kAlreadyShowing = 521;
    static constexpr int kPlaybackFailed = 522;
};

}  // namespace game::mediation
