#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace content {

/// The picture set: SVG drawings by name. The file is large, so it is read on first use. Safe on any thread.
class IconSet {
public:
    explicit IconSet(std::filesystem::path file) : m_file(std::move(file)) {}

    bool Has(std::string_view name) const;
    /// The size of the icon's own coordinate space. Like the operations below, throws on an unknown name.
    engine::Vec2 Size(std::string_view name) const;
    /// The icon's elements, with `idPrefix` before every id, so that icons with different prefixes can share a
    /// document.
    std::string Body(std::string_view name, std::string_view idPrefix) const;
    /// A whole SVG document of the icon alone.
    std::string Document(std::string_view name) const;

private:
    struct Icon {
        std::string body;
        engine::Vec2 size;
    };
    using Icons = std::map<std::string, Icon, std::less<>>;

    const Icons& icons() const;
    const Icon& Find(std::string_view name) const;

    std::filesystem::path m_file;
    mutable std::mutex m_loading;
    mutable Icons m_icons;
};

} // namespace content
