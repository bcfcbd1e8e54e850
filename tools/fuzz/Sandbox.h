#pragma once

#include "drive/Driver.h"
#include "engine/io/Files.h"

namespace puzzle {
class Level;
}

namespace fuzz {

/// The application with its configuration and an empty scene, on a profile folder of its own whose saves do not wait
/// for the disk.
class Sandbox : private engine::TemporaryFolder, public drive::Driver {
public:
    Sandbox();

    const std::filesystem::path& folder() const { return path(); }
    void EmptyFolder() const;

    /// Lets time pass in few, long frames, and builds the draw list of each.
    void Hurry(double seconds);
    /// Unlike `Solve`, it does not mind a piece that is out of reach or will not fit.
    void DragPiecesHome(const puzzle::Level& level);
};

} // namespace fuzz
