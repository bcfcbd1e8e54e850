#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>

namespace platform {

/// Hands links and files over to the player's own applications. A failure is logged.
class Shell {
public:
    virtual ~Shell() = default;

    /// A web or mail address, or the path of a packed page ("Pages/Terms.html"). An empty link opens nothing.
    void OpenLink(const std::string& link);
    /// A file in its viewer, or a folder in the file browser.
    void OpenFile(const std::filesystem::path& path);

    /// With the address or the absolute path that was handed over.
    engine::Event<const std::string&> OnOpened;

private:
    virtual void Launch(const std::string& target) = 0;

    void Open(const std::string& target);
};

/// Opens everything with the desktop's preferred application.
class DesktopShell final : public Shell {
    void Launch(const std::string& target) override;
};

/// For runs that must open no outside program.
class SilentShell final : public Shell {
    void Launch(const std::string&) override {}
};

} // namespace platform
