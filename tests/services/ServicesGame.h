#pragma once

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "platform/shell/Shell.h"
#include "support/AnalyticsRecorder.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"
#include "ui/menus/PopupManager.h"

#include <gmock/gmock.h>

#include <optional>

namespace services::test {

inline constexpr int INITIAL_COINS = 300;

inline nlohmann::json operator""_events(const char* text, std::size_t size) {
    return nlohmann::json::parse(text, text + size);
}

/// The whole game without its screens, which would otherwise claim rewards and start ads of their own.
class ServicesGame : public support::TestGame {
public:
    explicit ServicesGame(const support::GameSetup& setup = {}) : TestGame(setup) { Attach(); }

    void Restart() {
        TestGame::Restart();
        Attach();
    }

    void Open(std::string_view popup) {
        canceled.reset();
        ui::PopupManager::instance().Show(popup, [this](bool wasCanceled, const ui::Params& params) {
            canceled = wasCanceled;
            result = params;
        });
        WaitForPopup(popup);
    }

    /// Waits for a sheet to come to rest before tapping on it.
    void Answer(std::string_view button) {
        Wait(0.3);
        Tap(button);
    }

    int coins() const { return profile().player().coins(); }
    nlohmann::json Events(std::string_view id) const { return m_recorder->Named(id); }

    /// How the popup that was last opened here has closed, once it has.
    std::optional<bool> canceled;
    ui::Params result;
    /// The links and files handed to the desktop.
    std::vector<std::string> opened;

private:
    void Attach() {
        runtime().scene().root().Get("Screens").SetActive(false);
        m_recorder = support::AnalyticsRecorder::Attach();
        m_openings = engine::Shared<platform::Shell>().OnOpened.Subscribe(
            [this](const auto& target) { opened.push_back(target); });
    }

    engine::Ref<support::AnalyticsRecorder> m_recorder;
    engine::Subscription m_openings;
};

/// A `GameSetup::prepare` that puts a double in an interface's place.
template <typename Interface, typename Double>
auto Using(std::shared_ptr<Double> service) {
    return [service](engine::Runtime&) { engine::Provide<Interface>(service); };
}

} // namespace services::test
