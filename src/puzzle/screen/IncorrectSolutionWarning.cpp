/*
 * Fades in a warning when a placed piece leaves the level solved incorrectly, and drops it when a
 * piece is removed. The event handlers set the target alpha, and Update() moves the shown alpha
 * towards it.
 */
#include "puzzle/screen/IncorrectSolutionWarning.h"

#include "engine/canvas/CanvasGroup.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"

namespace puzzle {

using namespace engine;

namespace {

constexpr float ALPHA_SMOOTHING_DURATION = 0.05f;

} // namespace

void IncorrectSolutionWarning::Init(Level& level) {
    m_level = level;
}

void IncorrectSolutionWarning::OnCreated() {
    Bind(m_canvasGroup);
}

// Sets both the target and the alpha itself, so the warning vanishes at once instead of fading.
void IncorrectSolutionWarning::Reset() {
    m_targetAlpha = 0;
    m_canvasGroup->SetAlpha(0);
    m_canvasGroup->SetBlocksTouches(false);
}

void IncorrectSolutionWarning::OnEnabled() {
    Reset();
    ListenWhileEnabled(Piece::events().OnRemoved, [this](const Piece&) { Reset(); });
    ListenWhileEnabled(Piece::events().OnPlaced, [this](const Piece&) {
        if (!m_level->IsSolvedIncorrectly())
            return;
        m_targetAlpha = 1;
        // Touches are blocked from this moment, before the fade has made the warning fully
        // visible.
        m_canvasGroup->SetBlocksTouches(true);
    });
}

void IncorrectSolutionWarning::Update(const FrameTime& time) {
    m_canvasGroup->SetAlpha(
        SmoothDamp(m_canvasGroup->alpha(), m_targetAlpha, m_alphaSmoothing, ALPHA_SMOOTHING_DURATION, time.delta));
}

} // namespace puzzle
