#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Where two draw lists of the same view draw differently: around each item that changed, both where it was and where
/// it is, clipped to the view. Empty when they draw alike. An item that changed is one that moved, changed shape,
/// colour, texture, material or clip, came, went, or now lies above or below others than before.
/// It also tells of the later list's batches whether they are shown small, which takes long for a large mesh and so is
/// worked out only for the items that changed.
DrawList::Damage FindDamage(const DrawList& before, DrawList& after);

} // namespace engine
