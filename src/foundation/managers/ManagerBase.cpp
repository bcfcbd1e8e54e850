#include "foundation/managers/ManagerBase.h"

#include "engine/templates/Properties.h"

namespace foundation {

void ManagerBase::Configure(engine::Properties& properties) {
    properties.Read("priority", m_initializationPriority);
}

} // namespace foundation
