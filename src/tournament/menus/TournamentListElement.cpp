/*
 * Builds one row of the standings from a player's data. Create picks a template by place,
 * instantiates it and fills it through Init. Init chooses between the sprites that Configure read
 * from the template, so Configure has to run before it. The row keeps its own copy of the player
 * and the callback for later clicks.
 */
#include "tournament/menus/TournamentListElement.h"

#include "engine/canvas/Image.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Properties.h"
#include "engine/text/Text.h"

namespace tournament {

using namespace engine;

namespace {

/// By place.
constexpr std::array TEMPLATES{
    "Prefabs/UI/Elements/TournamentListElementFirst", "Prefabs/UI/Elements/TournamentListElementSecond",
    "Prefabs/UI/Elements/TournamentListElementThird", "Prefabs/UI/Elements/TournamentListElementRest"};

} // namespace

TournamentListElement& TournamentListElement::Create(SceneObject& parent, TournamentPlayer player,
                                                     ClickCallback callback) {
    // Ranks 0 to 2 have templates of their own, and any higher rank is capped to the last: rank 7
    // gives index 3. The rank is read here, before the player is moved from.
    auto& element =
        Instantiate<TournamentListElement>(TEMPLATES[std::min<std::size_t>(player.rank, TEMPLATES.size() - 1)], parent);
    element.Init(std::move(player), std::move(callback));
    return element;
}

void TournamentListElement::Configure(Properties& properties) {
    properties.Read("backgroundUser", m_backgroundUser);
    properties.Read("backgroundOther", m_backgroundOther);
    properties.Read("rankBackgroundUser", m_rankBackgroundUser);
    properties.Read("rankBackgroundOther", m_rankBackgroundOther);
}

void TournamentListElement::Init(TournamentPlayer player, ClickCallback callback) {
    m_player = std::move(player);
    m_clickCallback = std::move(callback);

    SceneObject& row = object();
    const bool isUser = m_player.isUser;
    // The player's row has a fixed name, while the others are numbered from 0, unlike the place
    // shown in the row.
    row.SetName(isUser ? "UserRow" : fmt::format("Row{}", m_player.rank));
    row.Get<Image>("Background").SetSprite(isUser ? m_backgroundUser : m_backgroundOther);
    row.Get<Image>("RankBackground").SetSprite(isUser ? m_rankBackgroundUser : m_rankBackgroundOther);
    row.Get<Text>("RankText").SetText(std::to_string(m_player.rank + 1));
    row.Get<Text>("NameText").SetText(m_player.name);
    row.Get<Text>("StarText").SetText(std::to_string(m_player.score));
    row.Get<Text>("RewardValueText").SetText(std::to_string(m_player.coinReward));
    // A place without a reward hides the whole container rather than showing a 0.
    row.Get("RewardContainer").SetActive(m_player.coinReward > 0);
    row.Get("EditMark").SetActive(isUser);
}

void TournamentListElement::OnPointerClick(const PointerEvent& event) {
    // The callback may be empty, so it is checked before the call.
    if (m_player.isUser && m_clickCallback && event.button == PointerButton::PRIMARY)
        m_clickCallback(*this);
}

} // namespace tournament
