#pragma once

#include "content/core/Project.h"

namespace content {

/// Draws the pictures of the placeholder ads, one for each world named in content/house-ads.json.
void BuildHouseAds(const Project& project);

} // namespace content
