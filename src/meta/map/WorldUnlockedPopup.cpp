/*
 * Shows a world's name and icon in a popup, reading the world from the opener's parameters, and
 * hands those same parameters back when play is chosen.
 */
#include "meta/map/WorldUnlockedPopup.h"

#include "foundation/audio/SoundEffectManager.h"
#include "foundation/strings/StringManager.h"
#include "meta/Markup.h"
#include "meta/map/WorldOffer.h"

namespace meta {

using namespace foundation;

void WorldUnlockedPopup::OnInit() {
    Bind(m_body, "Body");
    Bind(m_worldIcon, "WorldIcon");
}

void WorldUnlockedPopup::OnShow(const ui::Params&) {
    // Without a world the text and icon keep what they had, but the sound still plays.
    if (const auto* world = openerParams().Get<const puzzle::WorldProperties*>("world")) {
        m_body->SetText(Localize("world-unlocked-popup-text", Stressed(Localize(world->name))));
        ShowWorldIcon(*m_worldIcon, *world);
    }
    PlaySound("gachaAwarded");
}

void WorldUnlockedPopup::OnButtonClicked(std::string_view name) {
    if (name == "ButtonPlay")
        Close(false, openerParams());
    else
        Close();
}

} // namespace meta
