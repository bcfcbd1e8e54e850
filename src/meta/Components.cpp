#include "meta/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace meta {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace meta
