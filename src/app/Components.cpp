#include "app/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace app
