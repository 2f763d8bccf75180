/*
 * Derives the data folder from the running executable's path on first request and keeps the answer
 * in one static that getter and setter share.
 */
#include "engine/AssetFolder.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Log.h"

#ifndef LASTLINE_ASSETS_FROM_BIN
#define LASTLINE_ASSETS_FROM_BIN "../share/lastline/assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<std::string>& chosen() {
    static std::optional<std::string> folder;
    return folder;
}

std::string resolve() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        Log::error("cannot tell where the game's executable is (" + ec.message() + "); its data files are not found");
        return {};
    }
    const fs::path bin = exe.parent_path();
    // With the default macro, /opt/g/bin/lastline tries /opt/g/bin/assets, then
    // /opt/g/bin/../share/lastline/assets, returned as /opt/g/share/lastline/assets.
    for (const fs::path& candidate : {bin / "assets", bin / LASTLINE_ASSETS_FROM_BIN}) {
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
    }
    Log::error("the game's data folder is neither " + (bin / "assets").string() + " nor " +
               (bin / LASTLINE_ASSETS_FROM_BIN).lexically_normal().string());
    return {};
}

}  // namespace

const std::string& assetFolder() {
    // A failed search is kept too: the empty string still fills the optional, so the error is not
    // logged again until setAssetFolder("") resets it.
    if (!chosen()) chosen() = resolve();
    return *chosen();
}

void setAssetFolder(std::string folder) {
    if (folder.empty())
        chosen().reset();
    else
        chosen() = std::move(folder);
}

}  // namespace engine
