#pragma once

#include "content/core/IconSet.h"

#include <filesystem>

namespace content {

/// What every stage of one run works with.
struct Project {
    Project(const std::filesystem::path& source, const std::filesystem::path& output, int threads)
        : source(source), output(output), threads(threads),
          icons(source / "content/node_modules/@iconify-json/noto/icons.json") {}

    /// The checkout, with content/ and resources/ in it.
    std::filesystem::path source;
    /// The folder that receives resources/, site/ and stamps/.
    std::filesystem::path output;
    int threads;
    IconSet icons;
};

} // namespace content
