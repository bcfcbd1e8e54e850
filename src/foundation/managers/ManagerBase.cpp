/*
 * Orders managers for set-up by a priority read from the template; comparing instead of
 * subtracting keeps priorities far apart from overflowing, so 3 against 10 gives -1.
 */
#include "foundation/managers/ManagerBase.h"

#include "engine/templates/Properties.h"

namespace foundation {

int ManagerBase::Sort(const ManagerBase* first, const ManagerBase* second) {
    if (!first || !second || first->initializationPriority() == second->initializationPriority())
        return 0;
    return first->initializationPriority() < second->initializationPriority() ? -1 : 1;
}

void ManagerBase::Configure(engine::Properties& properties) {
    properties.Read("priority", m_initializationPriority);
}

} // namespace foundation
