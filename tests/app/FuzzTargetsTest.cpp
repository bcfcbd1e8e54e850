/*
 * Replays inputs through the fuzz targets as ordinary tests, one test per target name. The target
 * must accept its own samples, while the files in its folder under tests/fuzz need only pass
 * without an exception or a large rise in memory.
 */
#include "engine/io/Files.h"
#include "fuzz/Target.h"
#include "support/Folders.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

long PeakMegabytes() {
    rusage usage{};
#ifndef __SANITIZE_ADDRESS__ // It holds on to freed memory.
    // The peak never falls, so a difference shows only growth beyond the earlier peak. With
    // AddressSanitizer usage stays zero and so does the difference.
    getrusage(RUSAGE_SELF, &usage);
#endif
    return usage.ru_maxrss / 1024;
}

class FuzzTarget : public testing::TestWithParam<std::string_view> {
protected:
    std::unique_ptr<fuzz::Target> m_target = fuzz::MakeTarget(GetParam());
};

TEST_P(FuzzTarget, TakesItsSamplesAndSurvivesWhatOnceBrokeIt) {
    for (const engine::Bytes& sample : m_target->Samples())
        EXPECT_TRUE(m_target->Feed(sample)) << sample;

    support::AllowWarning("Could not load profile");
    support::AllowWarning("[LevelManager] Failed to load");
    support::AllowWarning("Could not load the tutorial");
    // Takes the error of a missing folder, which then counts as empty.
    std::error_code noneSoFar;
    for (const auto& input : fs::directory_iterator(support::SourceFolder() / "tests/fuzz" / GetParam(), noneSoFar)) {
        SCOPED_TRACE(input.path());
        const long before = PeakMegabytes();
        EXPECT_NO_THROW(m_target->Feed(engine::ReadFile(input)));
        EXPECT_LT(PeakMegabytes() - before, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTarget, testing::ValuesIn(fuzz::TargetNames()), [](const auto& test) {
    std::string name(test.param);
    // Test names allow no hyphens.
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
