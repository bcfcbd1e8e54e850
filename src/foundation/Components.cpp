#include "foundation/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace foundation {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace foundation
