/*
 * Edits one line of UTF-8 text at a caret and keeps label, caret and placeholder in step with it.
 * Typed text and key strokes arrive through two subscriptions that exist while the field is
 * focused, and the key stroke one is itself the focus state. They and SetText pass through Edit,
 * which refreshes the display and raises the change event. The caret is a byte offset that must
 * stay on a character boundary, so movement goes through NextOffset and PreviousOffset.
 */
#include "engine/controls/TextInput.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/templates/Properties.h"
#include "engine/text/Text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

namespace {

// In seconds; the caret shows during the first half, 0.53.
constexpr float BLINK_PERIOD = 1.06f;

bool BeginsCharacter(char byte) {
    return !U8_IS_TRAIL(byte);
}

// Steps over one lead byte and its trail bytes, and stays put at the end. In "aé", where é takes
// two bytes, offset 1 leads to 3.
std::size_t NextOffset(std::string_view text, std::size_t offset) {
    while (offset < text.size() && ++offset < text.size() && !BeginsCharacter(text[offset])) {
    }
    return offset;
}

// Steps back until a byte that begins a character: in "aé", offset 3 leads to 1. Offset 0 stays.
std::size_t PreviousOffset(std::string_view text, std::size_t offset) {
    while (offset > 0 && !BeginsCharacter(text[--offset])) {
    }
    return offset;
}

/// The platform's strings are UTF-16, and limits count in its units: a character outside the first plane takes two.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char byte : text) {
        // A lead byte from 0xF0 up starts a four-byte sequence, which UTF-16 stores as a pair.
        if (BeginsCharacter(byte))
            length += static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
    }
    return length;
}

bool IsPrintable(std::string_view character) {
    std::size_t end = 0;
    UChar32 code = 0;
    U8_NEXT(character.data(), end, character.size(), code);
    // A malformed sequence yields a negative code. Line breaks and tabs count as control
    // characters and are refused.
    return code >= 0 && end == character.size() && u_charType(code) != U_CONTROL_CHAR;
}

} // namespace

// Runs a change, refreshes, and raises the event if the text differs, so moving the caret alone
// raises nothing. Listeners get a copy, which stays intact if one of them sets the text again.
template <typename Change>
void TextInput::Edit(Change&& change) {
    const std::string previous = m_text;
    change();
    Refresh();
    if (m_text != previous)
        OnValueChanged.Raise(std::string(m_text));
}

void TextInput::SetText(std::string_view text) {
    Edit([&] { SetTextWithoutNotify(text); });
}

void TextInput::SetTextWithoutNotify(std::string_view text) {
    // The argument may be a view of the text that is being replaced.
    const std::string replacement(text);
    m_text.clear();
    // Reset along with the text, because Insert writes at the caret and its checks look at both.
    m_caretOffset = 0;
    Insert(replacement, false);
    Refresh();
}

void TextInput::Focus() {
    runtime().input().router().Select(&object());
    // OnSelect ignores a field that already has the focus, so it does no harm if the selection has
    // led there before.
    OnSelect();
}

void TextInput::Configure(Properties& properties) {
    Control::Configure(properties);
    if (!properties.Read("label", m_label) || !properties.Read("caret", m_caret))
        Properties::Fail("label", "and \"caret\" are both needed");
    properties.Read("placeholder", m_placeholder);
    properties.Read("characterLimit", m_characterLimit);
    properties.Read("content", m_content,
                    {{"text", Content::TEXT}, {"integer", Content::INTEGER}, {"decimal", Content::DECIMAL}});
}

void TextInput::OnCreated() {
    Control::OnCreated();
    m_label->SetRichText(false);
    // Refresh slides the label relative to this place, so it is recorded before the first call.
    m_labelHome = m_label->object().anchoredPosition();
    Refresh();
}

void TextInput::Update(const FrameTime& time) {
    m_blinkTimer = std::fmod(m_blinkTimer + time.unscaledDelta, BLINK_PERIOD);
    m_caret->SetActive(focused() && m_blinkTimer < BLINK_PERIOD / 2);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    OnSelect();
    const SceneObject& label = m_label->object();
    const float x = label.ToLocal(event.position).x - label.rect().min.x;
    m_caretOffset = 0;
    while (m_caretOffset < m_text.size()) {
        const std::size_t next = NextOffset(m_text, m_caretOffset);
        // The caret goes to the nearer side of a character: with characters 10 wide, a click at 14
        // falls short of the midpoint 15 and lands after the first one.
        if (x < (WidthUpTo(m_caretOffset) + WidthUpTo(next)) / 2)
            break;
        m_caretOffset = next;
    }
    Refresh();
}

void TextInput::OnSelect() {
    // A second subscription would insert typed text twice.
    if (focused() || !usable())
        return;
    Input& input = runtime().input();
    m_keyStrokes = input.OnKeyStroke.Subscribe([this](Key key) { OnKeyStroke(key); });
    m_typing = input.OnTextTyped.Subscribe([this](std::string_view text) { Edit([&] { Insert(text); }); });
    Refresh();
}

void TextInput::OnDeselect() {
    Blur();
}

void TextInput::Blur() {
    if (!focused())
        return;
    // Both end before Refresh, which then sees an unfocused field, hides the caret and brings the
    // label home. A repeated call returns above, so an edit ends with one event.
    m_keyStrokes.End();
    m_typing.End();
    Refresh();
    OnEndEdit.Raise(std::string(m_text));
}

void TextInput::OnKeyStroke(Key key) {
    if (key == Key::RETURN || key == Key::ESCAPE) {
        Blur();
        return;
    }
    runtime().input().ConsumeKey(key);
    // At either end of the text the matching offset equals the caret, so Backspace or Delete there
    // erases nothing.
    const std::size_t previous = PreviousOffset(m_text, m_caretOffset);
    const std::size_t next = NextOffset(m_text, m_caretOffset);
    Edit([&] {
        switch (key) {
        case Key::BACKSPACE:
            m_text.erase(previous, m_caretOffset - previous);
            m_caretOffset = previous;
            break;
        case Key::DELETE: m_text.erase(m_caretOffset, next - m_caretOffset); break;
        case Key::LEFT: m_caretOffset = previous; break;
        case Key::RIGHT: m_caretOffset = next; break;
        case Key::HOME: m_caretOffset = 0; break;
        case Key::END: m_caretOffset = m_text.size(); break;
        default: break;
        }
    });
}

void TextInput::Insert(std::string_view text, bool limited) {
    // Characters are checked one by one against the text so far, and a refused one does not stop
    // the rest: "1.2.3" typed into an empty decimal field becomes "1.23".
    for (std::size_t offset = 0; offset < text.size(); offset = NextOffset(text, offset)) {
        const std::string_view character = text.substr(offset, NextOffset(text, offset) - offset);
        if ((!limited || Fits(character)) && Allows(character)) {
            m_text.insert(m_caretOffset, character);
            m_caretOffset += character.size();
        }
    }
}

bool TextInput::Fits(std::string_view character) const {
    return m_characterLimit <= 0 || Utf16Length(m_text) + Utf16Length(character) <= m_characterLimit;
}

bool TextInput::Allows(std::string_view character) const {
    if (m_content == Content::TEXT)
        return IsPrintable(character);
    // Nothing may go in front of a minus sign, or it would no longer lead the number.
    if (m_caretOffset == 0 && m_text.starts_with('-'))
        return false;
    if (character == "-")
        return m_caretOffset == 0;
    if (character == ".")
        return m_content == Content::DECIMAL && m_text.find('.') == std::string::npos;
    // The size test comes first because digits of other scripts take several bytes in UTF-8.
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

float TextInput::WidthUpTo(std::size_t offset) const {
    return m_label->PreferredWidth(std::string_view(m_text).substr(0, offset));
}

void TextInput::Refresh() {
    m_label->SetText(m_text);
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty());

    SceneObject& label = m_label->object();
    const float caretX = WidthUpTo(m_caretOffset);
    m_caret->SetLocalPosition({label.rect().min.x + caretX, m_caret->localPosition().y});
    m_caret->SetActive(focused());
    // Restarts the blink, so that the caret is visible right after an edit or a movement.
    m_blinkTimer = 0;
    // Text that is too long slides to the left, to keep the caret in sight.
    const float overshoot = focused() ? std::max(caretX + m_caret->size().x - label.size().x, 0.0f) : 0;
    label.SetAnchoredPosition(m_labelHome - Vec2(overshoot, 0));
}

} // namespace engine
