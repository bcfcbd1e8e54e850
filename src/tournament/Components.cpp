#include "tournament/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace tournament {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace tournament
