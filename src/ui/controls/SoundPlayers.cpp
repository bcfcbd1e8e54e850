#include "ui/controls/SoundPlayers.h"

#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/templates/Properties.h"
#include "foundation/audio/SoundEffectManager.h"

namespace ui {

using namespace engine;

void ControlSoundPlayer::Configure(Properties& properties) {
    if (std::string soundID; properties.Read("soundID", soundID) && !soundID.empty())
        m_soundID = soundID;
}

void ControlSoundPlayer::Play() const {
    if (running())
        foundation::PlaySound(m_soundID);
}

// These listen from their creation, ahead of the screen: a click that closes its own popup must still be heard.

void MenuButtonSoundPlayer::OnCreated() {
    Listen(object().Require<Button>().OnClick, [this] { Play(); });
}

void MenuToggleSoundPlayer::OnCreated() {
    Listen(object().Require<Toggle>().OnValueChanged, [this](bool) { Play(); });
}

} // namespace ui
