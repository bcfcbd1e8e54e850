#pragma once

#include "engine/text/Text.h"
#include "engine/time/TimeSpan.h"

#include <optional>
#include <string>

namespace ui {

/// Writes a remaining time on its object's label. It may be told every frame: the label is rewritten only when the
/// second or the language changes.
/// Template key: "formatID", a text in which {0} is the whole hours, {1} the minutes and {2} the seconds.
class CountdownText : public engine::Component {
public:
    /// A time that has run out shows as zero.
    void Show(engine::TimeSpan remaining);
    /// For a label that shows other texts too. The next `Show` writes the time again.
    void ShowText(std::string_view text);

private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override;
    void Write();

    std::string m_formatID;
    engine::Ref<engine::Text> m_label;
    std::optional<int> m_shownSeconds;
};

} // namespace ui
