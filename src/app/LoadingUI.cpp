/*
 * Looks up the loader once at the start and then copies its progress to the bar with each update.
 */
#include "app/LoadingUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scene.h"

namespace app {

using namespace engine;

void LoadingUI::Start() {
    m_loader = object().scene().FindFirst<Loader>();
    Bind(m_progressFill, "ProgressFill");
    object().Get<CanvasGroup>("ProgressContainer").SetAlpha(1);
}

void LoadingUI::Update(const FrameTime&) {
    // Without a loader to ask, the bar shows as full.
    m_progressFill->SetFillAmount(m_loader ? m_loader->progress() : 1);
}

} // namespace app
