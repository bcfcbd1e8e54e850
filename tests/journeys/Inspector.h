#pragma once

#include "support/TestGame.h"

#include <set>

namespace tour {

/// Looks over whatever a game shows and fails the test on each flaw in its layout. It remembers the screens and popups
/// it has seen, and takes their pictures when the environment asks for that (see docs/testing.md).
class Inspector {
public:
    explicit Inspector(std::string language);

    /// Puts a game into this tour's language and window, with or without the banner.
    support::GameSetup Dress(support::GameSetup setup = {}) const;
    /// Lets things come to rest for that many seconds first.
    void Inspect(support::TestGame& game, std::string_view name, double seconds = 0.6);
    /// Only a picture, of something under way that many seconds from now, and whether anything covers what it should
    /// not.
    void Glance(support::TestGame& game, std::string_view name, double seconds);
    /// The running game's registered screens and popups that have not been inspected.
    std::vector<std::string> Missed() const;

private:
    void TakePicture(support::TestGame& game, std::string_view name, double seconds) const;
    /// Fails the test on each flaw not told before.
    void Report(std::string_view name, const std::vector<std::string>& flaws);

    std::string m_language;
    std::filesystem::path m_pictureFolder;
    std::optional<engine::Vec2i> m_window;
    bool m_banner = true;
    std::set<std::string> m_seen;
    /// A flaw is told once, however long it stays on show.
    std::set<std::string> m_flaws;
};

} // namespace tour
