/*
 * Copies a count from the profile to a label, rewriting the text only when the number differs. An
 * idle counter with auto-update on asks the profile in every update; a started punch suspends
 * that, so the old number stays until the delay is over.
 */
#include "ui/widgets/CurrencyCounter.h"

#include "engine/templates/Properties.h"
#include "foundation/profile/Profile.h"

namespace ui {

using namespace engine;
using namespace foundation;

namespace {

constexpr float ANIMATION_SCALE = 1.25f;

} // namespace

void CurrencyCounter::Configure(Properties& properties) {
    properties.Read("type", m_type, {{"stars", Type::STARS}, {"coins", Type::COINS}});
    if (!properties.Read("text", m_text))
        Properties::Fail("text", "is missing");
    properties.Read("target", m_target);
    properties.Read("autoUpdate", m_autoUpdate);
}

void CurrencyCounter::Refresh() {
    const ProfilePlayer& player = Profile::instance().player();
    const int value = m_type == Type::COINS ? player.coins() : player.stars();
    if (std::exchange(m_displayedValue, value) != value)
        m_text->SetText(std::to_string(value));
}

void CurrencyCounter::Animate(float delay) {
    m_punch.Start(delay);
    // A punch that this one interrupts may have left the label enlarged.
    m_text->object().SetScale(1);
    // Without a delay the number changes here; otherwise Update does it.
    if (m_punch.state() == Punch::State::GROWING)
        Refresh();
}

void CurrencyCounter::SetAutoUpdate(bool autoUpdate) {
    m_autoUpdate = autoUpdate;
    if (autoUpdate)
        Refresh();
}

void CurrencyCounter::Update(const FrameTime& time) {
    // Taken before Advance, so that the one update in which the delay ends can be told from the
    // rest.
    const Punch::State before = m_punch.state();
    if (before == Punch::State::IDLE) {
        if (m_autoUpdate)
            Refresh();
        return;
    }
    m_punch.Advance(time.delta);
    m_text->object().SetScale(m_punch.Scale(ANIMATION_SCALE));
    if (before == Punch::State::DELAY && m_punch.state() != before)
        Refresh();
}

} // namespace ui
