/*
 * Shows the result that the manager stored in the profile when it settled the tournament, and has
 * the manager pay the reward when a button is clicked.
 */
#include "tournament/menus/TournamentClaimPopup.h"

#include "foundation/audio/SoundEffectManager.h"
#include "foundation/profile/Profile.h"
#include "tournament/TournamentManager.h"

namespace tournament {

using namespace foundation;

void TournamentClaimPopup::OnInit() {
    Bind(m_containers[0], "ContainerFirst");
    Bind(m_containers[1], "ContainerSecond");
    Bind(m_containers[2], "ContainerThird");
    Bind(m_containers[3], "ContainerRest");
    Bind(m_rankText, "ContainerRest/RankText");
    Bind(m_starText, "StarText");
    Bind(m_rewardText, "RewardText");
}

void TournamentClaimPopup::OnShow(const ui::Params&) {
    const ProfileTournament& entry = Profile::instance().tournament();
    const int count = static_cast<int>(m_containers.size());
    // Switches on one container and the others off: rank 2 picks the third, and rank 7 is capped
    // to index 3, the one for the rest.
    for (int i = 0; i < count; ++i)
        m_containers[i]->SetActive(i == std::min(entry.finalRank, count - 1));
    m_rankText->SetText(std::to_string(std::int64_t{entry.finalRank} + 1));
    m_starText->SetText(std::to_string(entry.finalStars));
    m_rewardText->SetText(std::to_string(entry.coinReward));
    PlaySound("hintAwarded");
}

// The button's name doesn't matter, as each click claims; the manager pays only once.
void TournamentClaimPopup::OnButtonClicked(std::string_view) {
    TournamentManager::instance().Claim();
    Close(false);
}

} // namespace tournament
