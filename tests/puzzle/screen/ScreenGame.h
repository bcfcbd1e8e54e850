#pragma once

#include "engine/scene/Scene.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "support/AnalyticsRecorder.h"
#include "support/Doubles.h"
#include "support/Playing.h"
#include "ui/menus/ScreenManager.h"

namespace puzzle {

/// The whole game on a level of the first world, for a player who knows hints and has won the levels before it.
class ScreenGame : public support::TestGame {
public:
    static constexpr std::string_view WORLD = "gettingStarted";
    static constexpr int INITIAL_COINS = 300;

    explicit ScreenGame(int index, const engine::Json& config = engine::Json::object())
        : TestGame({.config = config,
                    .prepare =
                        [](engine::Runtime&) {
                            engine::Provide<platform::AdService>(std::make_shared<support::UnreliableAds>());
                        }}),
          m_analytics(support::AnalyticsRecorder::Attach()) {
        profile().player().hintsUsed = 1;
        Open(index);
    }

    /// Winds the progress back or forth to a level, and shows it.
    void Open(int index) {
        profile().progress()[foundation::GameMode::BASIC].GetOrAdd(WORLD) = {
            foundation::ProfileProgress::Status::UNLOCKED, index};
        profile().player().SetLevelsCompleted(index);
        profile().player().SetStars(index);
        profile().player().SetCoins(INITIAL_COINS);
        Revisit(index);
    }
    void Revisit(int index) { support::OpenLevel(*this, foundation::GameMode::BASIC, WORLD, index); }

    template <typename T>
    T& the() const {
        return *ui::ScreenManager::instance().GetCurrentScreen()->object().GetComponentInChildren<T>();
    }
    Piece& piece(int index) const { return *the<Level>().pieces().at(index); }
    void Place(int index) { DragPiece(index, piece(index).properties().board); }
    support::UnreliableAds& ads() const {
        return static_cast<support::UnreliableAds&>(engine::Shared<platform::AdService>());
    }
    int earned() const { return state().coins - INITIAL_COINS; }
    /// One parameter of each event with that id.
    std::vector<std::string> Reported(std::string_view eventID, const std::string& key) const {
        std::vector<std::string> values;
        for (const auto& event : m_analytics->Named(eventID))
            values.push_back(event.at(key));
        return values;
    }

private:
    engine::Ref<support::AnalyticsRecorder> m_analytics;
};

} // namespace puzzle
