#pragma once

#include "engine/text/Text.h"
#include "ui/animations/Punch.h"

#include <optional>

namespace ui {

/// Shows the player's stars or coins, and punches the number when a reward lands in it.
/// Template keys: "type" ("stars" or "coins"), "text" (the label), "target" (where flying icons land; its own object
/// by default), "autoUpdate" (on).
class CurrencyCounter : public engine::Component {
public:
    enum class Type { STARS, COINS };

    void Init() { Refresh(); }
    void Refresh();
    /// Shows the new count, with a punch, after the delay.
    void Animate(float delay = 0);

    /// While on, the counter follows the profile by itself.
    bool autoUpdate() const { return m_autoUpdate; }
    void SetAutoUpdate(bool autoUpdate);
    engine::SceneObject& target() const { return m_target ? *m_target : object(); }

private:
    void Configure(engine::Properties& properties) override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;

    Type m_type = Type::STARS;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::SceneObject> m_target;
    bool m_autoUpdate = true;
    Punch m_punch;
    std::optional<int> m_displayedValue;
};

} // namespace ui
