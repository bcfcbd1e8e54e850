#pragma once

#include "engine/core/Bitmap.h"
#include "support/outside/Process.h"

namespace support {

/// An X server of the test's own, on which this process and those it starts open their windows from now on.
/// It has no window manager: a window gets the keys after "windowfocus", and "windowunmap" minimises it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(engine::Vec2i size = {1280, 1024});
    ~VirtualDisplay();

    /// Runs xdotool with these words and gives its output; throws when it fails.
    std::string Do(std::string_view words) const;
    /// Waits for a window of that title to show, and gives its id.
    std::string FindWindow(std::string_view title) const;
    engine::Bitmap Capture(const std::string& window) const;

private:
    Process m_server;
};

} // namespace support
