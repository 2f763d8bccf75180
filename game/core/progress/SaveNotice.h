// SaveNotice: what the player must hear about the save, once: that the saved file was set
// aside (and where it was kept), or that progress cannot be saved (and why). The progress
// service reports; the notice panel of the start menu (SaveNoticeView) shows what is pending,
// in whichever scene the player is when it arrives.
#pragma once

#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
}

namespace Corvane::Core::Progress {

class SaveNotice {
public:
    struct Notice {
        std::string key;     // the "Ui" table entry of the message
        std::string detail;  // the kept file's path, or the reason saving fails
    };
    static constexpr const char* kSetAside = "save_notice_set_aside";
    static constexpr const char* kEntriesLeftOut = "save_notice_entries_left_out";
    static constexpr const char* kCannotSave = "save_notice_cannot_save";

    // What the store found when it opened (set aside, entries left out, or no file to save to).
    static void fromStore(const engine::KeyValueStore& store);
    // A save that failed; only the first failure of a run is told.
    static void saveFailed(const std::string& reason);
    // The next notice to show, if any (taken: it shows once).
    static std::optional<Notice> take();
    static bool pending();
    // A new run (tests).
    static void reset();
};

}  // namespace Corvane::Core::Progress
