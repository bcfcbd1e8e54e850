/*
 * Mirrors the profile's save failure in a notice and retries the save while the failure lasts. The
 * OnPostSave listener refreshes the notice and restarts the wait, whoever asked for the save;
 * Update counts that wait and calls Save when it is over.
 */
#include "ui/effects/SaveFailedNotice.h"

#include "engine/scene/SceneObject.h"

namespace ui {

using namespace engine;
using namespace foundation;

namespace {

std::string_view ReasonID(Profile::SaveFailure failure) {
    switch (failure) {
    case Profile::SaveFailure::DISK_FULL: return "save-failed-disk-full";
    case Profile::SaveFailure::NOT_WRITABLE: return "save-failed-not-writable";
    default: return "save-failed-other";
    }
}

} // namespace

void SaveFailedNotice::OnCreated() {
    m_notice = object().Get("SaveFailed");
    m_reason = object().Get<LocalizedText>("SaveFailedReason");
    Listen(Profile::events().OnPostSave, [this](bool) {
        m_sinceLastTry = 0;
        Show(Profile::instance().saveFailure());
    });
    // Shows a failure that happened before this object began to listen.
    Show(Profile::instance().saveFailure());
}

void SaveFailedNotice::Update(const FrameTime& time) {
    if (Profile::instance().saveFailure() == Profile::SaveFailure::NONE)
        return;
    // Time adds up only while a failure stands. After a try has set it to 0, frames of 0.5 seconds
    // lead to the next try on the eighth.
    m_sinceLastTry += time.unscaledDelta;
    if (m_sinceLastTry >= RETRY_INTERVAL)
        Profile::instance().Save();
}

void SaveFailedNotice::OnApplicationQuit() {
    if (Profile::instance().saveFailure() != Profile::SaveFailure::NONE)
        Profile::instance().Save();
}

void SaveFailedNotice::Show(Profile::SaveFailure failure) {
    m_notice->SetActive(failure != Profile::SaveFailure::NONE);
    if (failure != Profile::SaveFailure::NONE)
        m_reason->SetID(std::string(ReasonID(failure)));
}

} // namespace ui
