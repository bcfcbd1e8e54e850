/*
 * Selection events switch the highlight object, which starts hidden because OnCreated calls
 * OnDeselect.
 */
#include "ui/widgets/SelectionHighlight.h"

#include "engine/templates/Properties.h"

namespace ui {

void SelectionHighlight::Configure(engine::Properties& properties) {
    properties.Read("highlight", m_highlight);
}

} // namespace ui
