/*
 * Shows the nickname from the profile for editing and stores the confirmed text, trimmed. Each
 * change of the field leads to UpdateButtons, which swaps the live confirm button for a disabled
 * one that carries the reason. The Return key stands for the confirm button. The length check runs
 * again on confirmation, so the choice of button is not the only guard.
 */
#include "tournament/menus/TournamentNicknamePopup.h"

#include "foundation/profile/Profile.h"
#include "foundation/strings/LocalizedText.h"
#include "foundation/strings/StringManager.h"

#include <unicode/unistr.h>

namespace tournament {

using namespace engine;
using namespace foundation;

namespace {

icu::UnicodeString Trimmed(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text).trim();
}

/// In UTF-16 units, as the field's limit counts.
int NicknameLength(const std::string& text) {
    // Trimmed first, so "  Ann " counts as 3 and is refused. A character outside the basic plane
    // takes two units, so two such emoji already make 4.
    return Trimmed(text).length();
}

bool IsNicknameValid(const std::string& text) {
    const int length = NicknameLength(text);
    return length >= TournamentNicknamePopup::MIN_NICKNAME_LENGTH &&
           length <= TournamentNicknamePopup::MAX_NICKNAME_LENGTH;
}

void SaveNickname(std::string nickname) {
    Profile::instance().tournament().nickname = std::move(nickname);
    Profile::instance().Save();
}

} // namespace

void TournamentNicknamePopup::OnInit() {
    Bind(m_nicknameInput, "NicknameInput");
    Bind(m_confirmButton, "ButtonConfirm");
    Bind(m_confirmDisabledButton, "ButtonConfirmDisabled");
    Bind(m_confirmDisabledLabel, "ButtonConfirmDisabled/Face/Label");
    m_nicknameInput->SetCharacterLimit(MAX_NICKNAME_LENGTH);
    Listen(m_nicknameInput->OnValueChanged, [this](const std::string&) { UpdateButtons(); });
}

void TournamentNicknamePopup::OnShow(const ui::Params&) {
    // A reference into the profile, so the default name saved below shows through it and reaches
    // the field without a second read.
    const std::string& nickname = Profile::instance().tournament().nickname;
    if (nickname.empty())
        SaveNickname(Localize("tournament-nickname-popup-default-name"));
    m_nicknameInput->SetText(nickname);
    m_nicknameInput->Focus();
    UpdateButtons();
}

void TournamentNicknamePopup::OnUpdate() {
    MapKey(Key::RETURN, Stroke::RELEASE, "ButtonConfirm");
}

void TournamentNicknamePopup::OnButtonClicked(std::string_view name) {
    if (name != "ButtonConfirm" || !IsNicknameValid(m_nicknameInput->text())) {
        m_nicknameInput->Focus();
        return;
    }
    std::string nickname;
    // toUTF8String appends to its argument, so the string must start out empty.
    SaveNickname(Trimmed(m_nicknameInput->text()).toUTF8String(nickname));
    Close(false);
}

void TournamentNicknamePopup::UpdateButtons() {
    const bool valid = IsNicknameValid(m_nicknameInput->text());
    m_confirmButton->SetActive(valid);
    m_confirmDisabledButton->SetActive(!valid);
    // A name stored before may be longer than the field lets anyone type; it should not be called short.
    if (!valid)
        m_confirmDisabledLabel->SetID(NicknameLength(m_nicknameInput->text()) > MAX_NICKNAME_LENGTH
                                          ? "tournament-nickname-popup-too-long"
                                          : "tournament-nickname-popup-too-short");
}

} // namespace tournament
