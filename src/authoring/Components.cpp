#include "authoring/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace authoring {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace authoring
