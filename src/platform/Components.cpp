#include "platform/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace platform {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace platform
