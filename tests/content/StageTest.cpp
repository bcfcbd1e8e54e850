/*
 * Runs small file-writing tasks through a stage several times and checks which of them run again
 * and which files remain. The stage keeps a stamp for each task under the output folder, so one
 * run's result depends on the runs before it and the order of calls matters.
 */
#include "content/core/Stage.h"

#include "engine/io/Files.h"

#include <gmock/gmock.h>

using namespace content;
using namespace engine;

namespace {

class StageTest : public testing::Test {
protected:
    /// A task that writes `text` into each of the files.
    Task Writer(const std::string& name, const std::string& text, const std::vector<std::string>& files) {
        // The fingerprint covers the text but not the list of files, so a test that changes the
        // list must change the text too.
        return {name, Fingerprint().Add(text), [this, text, files] {
                    Paths written;
                    for (const std::string& file : files)
                        WriteFile(written.emplace_back(output / file), text);
                    return written;
                }};
    }
    std::size_t Run(const std::vector<Task>& tasks) { return RunStage(project, "Test", tasks); }

    TemporaryFolder output;
    Project project{{}, output.path(), 4};
};

} // namespace

TEST_F(StageTest, ATaskRunsAgainOnlyWhenItsInputsOutputsOrStampChange) {
    std::vector tasks = {Writer("a", "one", {"a"}), Writer("deep/b", "one", {"b"})};
    EXPECT_EQ(Run(tasks), 2u);
    EXPECT_EQ(Run(tasks), 0u);

    tasks[0] = Writer("a", "two", {"a"});
    EXPECT_EQ(Run(tasks), 1u);
    std::filesystem::remove(output / "b");
    EXPECT_EQ(Run(tasks), 1u);
    // The file exists but differs from what the task wrote, which must count as out of date.
    WriteFile(output / "b", "o");
    EXPECT_EQ(Run(tasks), 1u);
    // A stamp cut off in the middle leads to a new run and not to an error.
    WriteFile(output / "stamps/Test/a.json", "{\"inpu");
    EXPECT_EQ(Run(tasks), 1u);
    EXPECT_EQ(ReadFile(output / "a") + ReadFile(output / "b"), "twoone");
}

TEST_F(StageTest, FilesThatNothingWritesAnyMoreAreRemoved) {
    Run({Writer("a", "one", {"out/kept", "out/dropped"}), Writer("deep/b", "one", {"out/orphan", "out/adopted"})});
    // Task a gives up one file, and deep/b is gone altogether. Its file out/adopted now belongs to
    // c and must not be removed along with out/orphan.
    Run({Writer("a", "two", {"out/kept"}), Writer("c", "one", {"out/adopted"})});

    EXPECT_EQ(ListFiles(output / "out"), (Paths{output / "out/adopted", output / "out/kept"}));
}

TEST_F(StageTest, AFailedTaskIsNamedAndWhatItLeftIsNotTrusted) {
    const Task good = Writer("a", "one", {"a"});
    // Same name as the good task but another fingerprint, so it runs, and it spoils the output
    // before it throws.
    const Task failing{"a", Fingerprint().Add("two"), [this]() -> Paths {
                           WriteFile(output / "a", "bad");
                           throw std::runtime_error("no ink");
                       }};
    Run({good});

    EXPECT_THAT([&] { Run({failing}); }, testing::ThrowsMessage<std::runtime_error>("a: no ink"));

    // The fingerprint equals that of the first run, yet the task must run again. "bad" is as long
    // as "one", so the file's size would not give it away.
    Run({good});
    EXPECT_EQ(ReadFile(output / "a"), "one");
}
