/*
 * Keeps popup names and their requests on a stack and shows the top one over a dimmed background.
 * `Show` hides the current popup and stacks the new one, `Back` pops and resumes the one beneath
 * with its stored request, and `Close` pops them all. Whoever changes the stack calls
 * `BlockTouches` afterwards, so that the background takes touches just while a popup is stacked.
 */
#include "ui/menus/PopupManager.h"

namespace ui {

using namespace engine;

namespace {

constexpr float BACKGROUND_FADE_IN_DURATION = 0.05f;
constexpr float BACKGROUND_FADE_OUT_DURATION = 0.1f;

} // namespace

void PopupManager::OnCreated() {
    Manager::OnCreated();
    Bind(m_background, "Background");
    m_background->SetAlpha(0);
    BlockTouches();
}

void PopupManager::Init() {
    if (!m_popups.Load(PATH, "popups", object().Get("PopupsContainer")))
        return;
    m_popups.CreateStartUpMenus();
    SetInitialized();
}

bool PopupManager::Show(std::string_view name, Popup::ClosedCallback callback, Params params, Navigation navigation,
                        bool immediate) {
    Popup* popup = m_popups.Obtain(name);
    if (!popup)
        return false;
    const Showing showing{std::string(name), {std::move(callback), std::move(params)}};
    // Looked up before the stack changes, since the current popup is found by the name on top.
    if (Popup* current = GetCurrentPopup())
        current->Hide();
    if (navigation == Navigation::RESET)
        m_stack.clear();
    // Stacked before it is shown, so that a popup that fails or closes itself in `OnShow` is never left stranded.
    m_stack.push_back(showing);
    BlockTouches();
    popup->Show(showing.request, immediate);
    return true;
}

bool PopupManager::Back() {
    if (!showing())
        return false;
    Pop();
    // Drops popups that can no longer be obtained. With A, B and C stacked and B unobtainable,
    // leaving C also removes B and resumes A.
    while (showing() && !m_popups.Obtain(currentPopupName()))
        Pop();
    if (showing())
        GetCurrentPopup()->Resume(m_stack.back().request);
    return true;
}

void PopupManager::Close() {
    while (showing())
        Pop();
}

void PopupManager::Pop() {
    m_popups.Dismiss(currentPopupName());
    m_stack.pop_back();
    BlockTouches();
}

void PopupManager::Update(const FrameTime& time) {
    const float target = showing() ? BACKGROUND_ALPHA_MAX : 0;
    const float duration = showing() ? BACKGROUND_FADE_IN_DURATION : BACKGROUND_FADE_OUT_DURATION;
    // The velocity is kept between frames, so that a fade reversed midway turns smoothly.
    m_background->SetAlpha(SmoothDamp(m_background->alpha(), target, m_backgroundVelocity, duration, time.delta));
}

} // namespace ui
