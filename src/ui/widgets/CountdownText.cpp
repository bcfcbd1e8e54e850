/*
 * Keeps the whole seconds last shown and formats them again when the language changes. While they
 * are unset, before the first Show or after ShowText, Write leaves the label alone.
 */
#include "ui/widgets/CountdownText.h"

#include "engine/templates/Properties.h"
#include "foundation/strings/StringManager.h"

namespace ui {

using namespace engine;
using namespace foundation;

void CountdownText::Configure(Properties& properties) {
    if (!properties.Read("formatID", m_formatID))
        Properties::Fail("formatID", "is missing");
}

void CountdownText::OnCreated() {
    Bind(m_label);
    Listen(StringManager::events().OnLanguageChanged, [this](const std::string&) { Write(); });
}

void CountdownText::Show(TimeSpan remaining) {
    const int seconds = RoundToInt(std::floor(std::max(remaining.totalSeconds(), 0.0)));
    if (std::exchange(m_shownSeconds, seconds) != seconds)
        Write();
}

void CountdownText::ShowText(std::string_view text) {
    m_shownSeconds.reset();
    m_label->SetText(text);
}

void CountdownText::Write() {
    if (!m_shownSeconds)
        return;
    const int seconds = *m_shownSeconds;
    // 3725 seconds give 1, 2 and 5. The hours do not wrap: 90000 seconds give 25, 0 and 0.
    m_label->SetText(Localize(m_formatID, seconds / 3600, seconds / 60 % 60, seconds % 60));
}

} // namespace ui
