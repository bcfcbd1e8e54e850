/*
 * Converts JSON members to typed values and throws a `std::runtime_error` with a readable message
 * where a key or shape is wrong. Members are read through `Get`, which records the key, so
 * `RejectUnread` has to come after the last read.
 */
#include "content/pictures/Fields.h"

#include <iterator>
#include <sstream>

namespace content {

using namespace engine;

Span Span::Parse(const Json& value) {
    if (value.is_number())
        return {value.get<float>(), value.get<float>()};
    if (!value.is_array() || value.size() != 2)
        throw std::runtime_error("expected a number or [low, high], not " + WriteJson(value));
    return {value[0].get<float>(), value[1].get<float>()};
}

// Keeps a reference, so the JSON object must outlive this reader.
Fields::Fields(const Json& object) : m_object(object) {
    if (!object.is_object())
        throw std::runtime_error("expected an object, not " + WriteJson(object));
}

const Json& Fields::Get(const std::string& key) {
    if (!Has(key))
        throw std::runtime_error("missing key \"" + key + "\"");
    m_read.insert(key);
    return m_object.at(key);
}

// A list of lines is joined with a space after each, the last included: ["a", "b"] gives "a b ".
// An empty list gives an empty text, not the fallback.
std::string Fields::Text(const std::string& key, const std::string& fallback) {
    if (!Has(key))
        return fallback;
    const Json& value = Get(key);
    if (value.is_string())
        return value.get<std::string>();
    if (!value.is_array())
        throw std::runtime_error("\"" + key + "\" must be a text");
    std::string joined;
    for (const Json& line : value)
        joined += line.get<std::string>() + ' ';
    return joined;
}

Rect Fields::Area(const std::string& key, Rect fallback) {
    if (!Has(key))
        return fallback;
    const auto edges = Get(key).get<std::array<float, 4>>();
    return {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

// A key that was merely tested with `Has` still counts as unread.
void Fields::RejectUnread() const {
    for (const auto& [key, value] : m_object.items())
        if (!m_read.contains(key))
            throw std::runtime_error("unknown key \"" + key + "\"");
}

std::vector<std::string> Fields::SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace content
