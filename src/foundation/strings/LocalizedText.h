#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace foundation {

/// Keeps the label on its object in the current language. A label whose id has no text keeps the text it has.
/// Template keys: "id" (the label's own text if left out) and "refreshOnUpdate".
class LocalizedText : public engine::Component {
public:
    const std::string& id() const { return m_id; }
    void SetID(std::string id);
    /// Takes the label's present text as the id.
    void CopyIDFromLabel();
    void Refresh();

private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override;
    void OnEnabled() override;
    void Update(const engine::FrameTime& time) override;

    std::string m_id;
    bool m_refreshOnUpdate = false;
    engine::Ref<engine::Text> m_label;
};

} // namespace foundation
