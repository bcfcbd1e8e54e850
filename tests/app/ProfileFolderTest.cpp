/*
 * Holds a folder's ProfileLock as a running game would, and checks that another game is refused,
 * an editor is let in, and a game starts again after the lock's scope ends.
 */
#include "app/ProfileLock.h"
#include "drive/Driver.h"
#include "engine/io/Files.h"

#include <gmock/gmock.h>

namespace {

TEST(ProfileFolder, ServesOneGameAtATimeWithTheEditorBesideIt) {
    const engine::TemporaryFolder folder;
    const auto start = [&](bool editor) {
        // The driver is destroyed on return, so no start outlasts its own check.
        const drive::Driver driver({.game = {.profileFolder = folder.path(), .editor = editor, .firstScene = ""}});
    };
    {
        const app::ProfileLock runningGame(folder.path());
        EXPECT_THAT([&] { start(false); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
        EXPECT_NO_THROW(start(true));
    }
    EXPECT_NO_THROW(start(false));
}

} // namespace
