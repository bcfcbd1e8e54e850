#include "content/core/IconSet.h"

#include "content/core/Files.h"
#include "content/core/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace content {

using namespace engine;

bool IconSet::Has(std::string_view name) const {
    return icons().contains(name);
}

Vec2 IconSet::Size(std::string_view name) const {
    return Find(name).size;
}

std::string IconSet::Body(std::string_view name, std::string_view idPrefix) const {
    std::string body = Find(name).body;
    for (const std::string_view opening : {" id=\"", "url(#", "href=\"#"})
        body = ReplaceAll(body, opening, fmt::format("{}{}", opening, idPrefix));
    return body;
}

std::string IconSet::Document(std::string_view name) const {
    const Icon& icon = Find(name);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="0 0 {} {}">{}</svg>)",
                       icon.size.x, icon.size.y, icon.body);
}

const IconSet::Icons& IconSet::icons() const {
    const std::scoped_lock lock(m_loading);
    if (!m_icons.empty())
        return m_icons;

    if (!std::filesystem::exists(m_file))
        throw std::runtime_error(fmt::format("{} is missing: run scripts/setup", m_file.string()));
    const Json set = ReadJsonInput(m_file);
    const Vec2 usualSize{set.value("width", 16.0f), set.value("height", 16.0f)};
    for (const auto& [name, icon] : set.at("icons").items()) {
        const Vec2 size{icon.value("width", usualSize.x), icon.value("height", usualSize.y)};
        m_icons[name] = {icon.at("body").get<std::string>(), size};
    }
    const Json aliases = set.value("aliases", Json::object());
    for (const auto& [name, alias] : aliases.items()) {
        if (const auto parent = m_icons.find(alias.value("parent", "")); parent != m_icons.end())
            m_icons[name] = parent->second;
    }
    return m_icons;
}

const IconSet::Icon& IconSet::Find(std::string_view name) const {
    const Icons& all = icons();
    const auto icon = all.find(name);
    if (icon == all.end())
        throw std::runtime_error(fmt::format("the picture set has no icon \"{}\"", name));
    return icon->second;
}

} // namespace content
