#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// How one run of the application is set up. Its components find it as `engine::Shared<Options>()`.
struct Options {
    /// Empty stands for $XDG_DATA_HOME/lumbrix. The editor keeps a profile of its own in the folder "Editor" below it.
    std::filesystem::path profileFolder;
    /// Overrides single deployment settings.
    std::filesystem::path settingsFile;
    /// Where the editor reads and saves levels. Empty stands for `DefaultLevelsFolder`.
    std::filesystem::path dataFolder;
    /// Empty stands for the folder "resources" beside the executable.
    std::filesystem::path resourceFolder;
    std::optional<engine::Vec2i> windowSize;
    bool editor = false;

    int seed = 0;
    /// Configuration values by their dotted keys, as if the file held them.
    engine::Json configOverrides = engine::Json::object();
    /// Whether the desktop is used: the browser, the file dialog, notifications and other outside programs.
    bool opensPrograms = false;
    bool audible = false;
    /// Empty starts with an empty scene.
    std::string firstScene = "Prefabs/Scenes/Loader";
};

} // namespace app
