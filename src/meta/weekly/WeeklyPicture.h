#pragma once

#include "engine/render/Texture.h"
#include "puzzle/records/WorldProperties.h"

namespace meta {

/// A week's whole picture at a small size, decoded only when it is needed. None, with a warning, when it is unreadable.
std::shared_ptr<engine::Texture> LoadWeeklyThumbnail(const puzzle::WorldProperties& world);

} // namespace meta
