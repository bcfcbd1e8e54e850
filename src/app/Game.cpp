#include "app/Game.h"

// Only this file includes the generated header, so that a commit recompiles nothing else.
#include "app/CommitInfo.h"

namespace app {

const std::string_view Game::COMMIT_INFO = LUMBRIX_COMMIT_INFO;

} // namespace app
