#pragma once

#include "content/core/Project.h"

#include <string>
#include <vector>

namespace content {

/// Builds everything there is to play from content/worlds/ and content/levels/: the bundles, the weekly thumbnails,
/// the world icons, the catalogues and the download site. Returns how many worlds had to be built again.
std::size_t BuildWorlds(const Project& project);

/// Prints, for each world of the map and each daily one, the share of its pictures that its commonest main subject
/// has. The build fails for a world where it is over a quarter.
void PrintCommonestSubjects(const Project& project);

/// Writes `<output>/sheets/<id>.png` for each of the worlds, from their recipes as they are now.
void WriteContactSheets(const Project& project, const std::vector<std::string>& worldIDs);

} // namespace content
