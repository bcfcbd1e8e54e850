#pragma once

#include "engine/controls/Control.h"
#include "engine/input/Key.h"

#include <string>
#include <string_view>

namespace engine {

class Text;

/// A one-line text field. While focused it takes every key but Return and Escape, which also end the edit.
/// Template keys: "label" (left-aligned, in a clipping parent so that long text can slide), "caret" (a child of the
/// label), "placeholder", "characterLimit", "content" ("text", "integer" or "decimal").
class TextInput : public Control {
public:
    const std::string& text() const { return m_text; }
    /// Drops what the field would not let the player type, but keeps a text beyond the limit whole, since cutting it
    /// would change it behind the player's back.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// In UTF-16 units, as the check of a name counts them, so that an emoji takes two; 0 is no limit.
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }

    bool focused() const { return static_cast<bool>(m_keyStrokes); }
    void Focus();

    Event<const std::string&> OnValueChanged;
    /// When the field loses the focus.
    Event<const std::string&> OnEndEdit;

private:
    enum class Content { TEXT, INTEGER, DECIMAL };

    void Configure(Properties& properties) override;
    void OnCreated() override;
    void OnDisabled() override { Blur(); }
    void Update(const FrameTime& time) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Blur();
    void OnKeyStroke(Key key);
    template <typename Change>
    void Edit(Change&& change);
    void Insert(std::string_view text, bool limited = true);
    bool Fits(std::string_view character) const;
    bool Allows(std::string_view character) const;
    float WidthUpTo(std::size_t offset) const;
    void Refresh();

    std::string m_text;
    /// A byte offset into the text.
    std::size_t m_caretOffset = 0;
    int m_characterLimit = 0;
    Content m_content = Content::TEXT;
    float m_blinkTimer = 0;
    Ref<Text> m_label;
    Vec2 m_labelHome;
    Ref<SceneObject> m_caret;
    Ref<SceneObject> m_placeholder;
    Subscription m_keyStrokes;
    Subscription m_typing;
};

} // namespace engine
