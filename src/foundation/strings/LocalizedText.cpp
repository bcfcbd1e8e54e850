/*
 * Writes the text of an id into a label on enabling, on a language change and, if so configured,
 * on each update. Refresh does the lookup in StringManager for all three.
 */
#include "foundation/strings/LocalizedText.h"

#include "engine/templates/Properties.h"
#include "engine/text/Text.h"
#include "foundation/strings/StringManager.h"

namespace foundation {

void LocalizedText::Configure(engine::Properties& properties) {
    properties.Read("id", m_id);
    properties.Read("refreshOnUpdate", m_refreshOnUpdate);
}

void LocalizedText::OnCreated() {
    Bind(m_label);
    // The id must be taken before the first Refresh, which can replace the label's text with a
    // translation.
    if (m_id.empty())
        CopyIDFromLabel();
}

void LocalizedText::OnEnabled() {
    // Catches up with a language change that came while the component was not listening.
    Refresh();
    ListenWhileEnabled(StringManager::events().OnLanguageChanged, [this](const std::string&) { Refresh(); });
}

void LocalizedText::Update(const engine::FrameTime&) {
    if (m_refreshOnUpdate)
        Refresh();
}

void LocalizedText::SetID(std::string id) {
    m_id = std::move(id);
    Refresh();
}

void LocalizedText::CopyIDFromLabel() {
    m_id = m_label->text();
}

void LocalizedText::Refresh() {
    const StringManager* strings = StringManager::FindInstance();
    if (!strings || !m_label)
        return;
    if (const auto text = strings->GetString(m_id))
        m_label->SetText(*text);
}

} // namespace foundation
