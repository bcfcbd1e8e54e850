#include "puzzle/Components.h"

#include "engine/templates/ComponentRegistry.h"

namespace puzzle {

void RegisterComponents(engine::ComponentRegistry&) {}

} // namespace puzzle
