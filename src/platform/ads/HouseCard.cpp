/*
 * Runs a full-screen card from its template to its end: Update advances a countdown in unscaled
 * time, and closing tells Sheet::End whether the time was up. A card without a duration skips the
 * countdown and counts as accepted whenever it is closed.
 */
#include "platform/ads/HouseCard.h"

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Properties.h"

#include <cmath>

namespace platform {

using namespace engine;

HouseCard* HouseCard::Open(std::string_view prefab, EndedCallback onEnded) {
    HouseCard* card = nullptr;
    Log::CatchErrors("Could not show an ad", [&] {
        card = &Instantiate<HouseCard>(prefab, runtime().scene().root());
        card->SetEndedCallback(std::move(onEnded));
    });
    return card;
}

void HouseCard::Configure(Properties& properties) {
    if (!properties.Read("duration", m_duration))
        return;
    Bind(m_waiting, "Waiting");
    Bind(m_done, "Done");
    Bind(m_progress, "Progress");
    Bind(m_countdown, "Countdown");
}

void HouseCard::OnCreated() {
    OnButton("ButtonAdClose", [this] { Close(); });
    OnButton("AdPicture", [this] { OnClicked.Raise(); });
    ShowProgress();
}

void HouseCard::Update(const FrameTime& time) {
    m_elapsed = std::min(m_elapsed + time.unscaledDelta, m_duration);
    ShowProgress();
    if (TakeEscape())
        Close();
}

void HouseCard::ShowProgress() {
    if (m_duration <= 0)
        return;
    m_progress->SetAnchors({0, 0}, {m_elapsed / m_duration, 1});

    // Rounding up keeps zero for the very end: with a duration of 5, an elapsed 4.9 still shows 1.
    const int seconds = static_cast<int>(std::ceil(m_duration - m_elapsed));
    // Goes on only when the whole second changes, which also keeps OnTimeUp from being raised
    // again every frame at zero.
    if (std::exchange(m_secondsShown, seconds) == seconds)
        return;
    m_countdown->SetText(std::to_string(seconds));
    m_waiting->SetActive(seconds > 0);
    m_done->SetActive(seconds == 0);
    if (seconds == 0)
        OnTimeUp.Raise();
}

} // namespace platform
