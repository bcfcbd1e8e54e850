#include "services/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace services {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace services
