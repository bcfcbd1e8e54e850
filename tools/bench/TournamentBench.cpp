#include "bench/Frames.h"
#include "foundation/profile/Profile.h"
#include "tournament/TournamentManager.h"

namespace bench {

namespace {

using tournament::TournamentManager;

/// The place on the tournament button, at its dearest: halfway through, with every bot ahead of the player.
void TournamentPlace(benchmark::State& state) {
    Workbench workbench("Prefabs/Scenes/Loader");
    drive::Driver& driver = workbench.driver();
    driver.WaitUntil([] { return TournamentManager::FindInstance() && TournamentManager::instance().initialized(); });
    foundation::Profile::instance().player().SetStars(1000);
    driver.SetTime("2027-01-06T03:00:00");
    driver.Step(10);
    driver.Pause();
    driver.Resume();
    driver.WaitUntil([] { return TournamentManager::instance().status() == TournamentManager::Status::ACTIVE; });

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(TournamentManager::instance().GetUserRank());
    state.counters["botsAhead"] = TournamentManager::instance().GetUserRank();
}
BENCHMARK(TournamentPlace)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
