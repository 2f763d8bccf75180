// AssetFolder: where the game's data files are (level data, string tables, settings
// defaults), found at run time so that the game runs from any working folder, installed or
// not: the "assets" folder beside the executable (a build tree links one there), else the
// install prefix's share folder as seen from the executable ("<prefix>/bin/lastline" finds
// "<prefix>/share/lastline/assets").
#pragma once

#include <string>

namespace engine {

// The folder, without a trailing "/"; resolved once. Empty (and logged) when neither place
// holds one: the readers then report their files missing.
const std::string& assetFolder();

// Points the game at another folder (tests); an empty path resolves it again.
void setAssetFolder(std::string folder);

}  // namespace engine
