#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace app {

/// Carries the identification of the build.
class Game : public engine::Component {
public:
    /// The branch and the commit, ending in "+" when there were uncommitted changes.
    static const std::string_view COMMIT_INFO;
};

} // namespace app
