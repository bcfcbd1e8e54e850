#include "engagement/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace engagement {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace engagement
