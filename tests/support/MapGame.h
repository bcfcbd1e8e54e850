#pragma once

#include "support/AnalyticsRecorder.h"
#include "support/Playing.h"

namespace support {

class SmallDisk;

/// Puts a basic world's progress into a profile.
void SetProgress(foundation::Profile& profile, std::string_view worldID, foundation::ProfileProgress::Status status,
                 int level = 0);

/// The whole game, on the idle world map. Unless the set-up says otherwise, the first world is complete and the second
/// under way, and nothing comes up by itself: no interstitial, sale, tournament or offer.
class MapGame : public TestGame {
public:
    explicit MapGame(const GameSetup& setup = {});
    void Restart();

    /// Until the map shows and is the player's again, whatever popups it has opened.
    void WaitForIdleMap();
    /// Takes a gift's coins as they are.
    void TakeGift();
    /// Waits for the popup, then taps its button.
    void Answer(std::string_view popup, std::string_view button);
    /// Whether the hand's overlay leaves nothing but that object to tap.
    bool HandPointsAt(std::string_view name) const;
    bool IsInteractable(std::string_view button) const;

    nlohmann::json Events(std::string_view id) const { return m_recorder->Named(id); }

private:
    engine::Ref<AnalyticsRecorder> m_recorder;
};

/// Starts the game again on a small disk mounted over its folder, with what it had saved beneath. Saves and the
/// built-in server's analytics log that fail there warn, and do not fail the test. False where it could not be mounted.
bool StartOnSmallDisk(MapGame& game, const SmallDisk& disk);

} // namespace support
