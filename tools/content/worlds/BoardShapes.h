#pragma once

#include "engine/core/Random.h"
#include "puzzle/records/BoardProperties.h"

#include <filesystem>
#include <vector>

namespace content {

/// The outlines that generated levels are cut from.
class BoardShapes {
public:
    /// Throws, naming the file and the shape, unless each is seven rows of nine characters, "#" or ".".
    explicit BoardShapes(const std::filesystem::path& file);

    /// One of the shapes with about `cellCount` cells, passing over those in `used` while there are others.
    const puzzle::BoardProperties& Pick(int cellCount, const std::vector<puzzle::BoardProperties>& used,
                                        engine::Random& random) const;

private:
    std::vector<puzzle::BoardProperties> m_shapes;
};

} // namespace content
