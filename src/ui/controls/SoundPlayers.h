#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ui {

/// The base of the components that give a control its sound. Template key: "soundID".
class ControlSoundPlayer : public engine::Component {
protected:
    explicit ControlSoundPlayer(std::string defaultSoundID) : m_soundID(std::move(defaultSoundID)) {}
    void Play() const;

private:
    void Configure(engine::Properties& properties) override;

    std::string m_soundID;
};

/// Plays a sound on every click of its object's button.
class MenuButtonSoundPlayer : public ControlSoundPlayer {
public:
    static constexpr const char* DEFAULT_SOUND_ID = "buttonClick";

    MenuButtonSoundPlayer() : ControlSoundPlayer(DEFAULT_SOUND_ID) {}

private:
    void OnCreated() override;
};

/// Plays a sound on every change of its object's toggle.
class MenuToggleSoundPlayer : public ControlSoundPlayer {
public:
    static constexpr const char* DEFAULT_SOUND_ID = "button-click";

    MenuToggleSoundPlayer() : ControlSoundPlayer(DEFAULT_SOUND_ID) {}

private:
    void OnCreated() override;
};

} // namespace ui
