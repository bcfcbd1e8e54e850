#include "ui/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace ui {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace ui
