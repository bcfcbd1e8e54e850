#pragma once

#include "engine/core/TimedState.h"
#include "engine/text/Text.h"
#include "ui/tweens/Tweener.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

/// One pooled copy of a screen effect: a template whose tweens play once, after which it is ready again.
/// Its labels whose names begin with "DynamicText" are filled, in the order of their names, when it is played.
class OSF : public engine::Component {
public:
    enum class State { INITIAL, READY, DELAY, PLAYING };
    using Texts = std::optional<std::vector<std::string>>;

    /// None, after logging why, when the template cannot be made.
    static OSF* Create(std::string_view visualPath, engine::SceneObject& parent);

    /// Does nothing unless the copy is ready.
    void Play(engine::Vec2 position, engine::SceneObject& parent, float delay = 0, const Texts& texts = {});
    void Stop();
    bool ready() const { return m_state == State::READY; }

private:
    void Init();
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);

    engine::TimedState<State> m_state{State::INITIAL};
    float m_delay = 0;
    engine::Ref<engine::SceneObject> m_home;
    std::vector<engine::Ref<Tweener>> m_tweeners;
    std::vector<engine::Ref<engine::Text>> m_texts;
};

} // namespace ui
