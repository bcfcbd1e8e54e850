#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <set>
#include <string>
#include <vector>

namespace content {

/// A number that is drawn anew for each picture: `[low, high]` in the data, or a plain number for a fixed one.
struct Span {
    float low = 0;
    float high = 0;

    static Span Parse(const engine::Json& value);
    float Draw(engine::Random& random) const { return random.Range(low, high); }
};

/// Reads the members of a JSON object and remembers which, so that a misspelt key is an error.
class Fields {
public:
    explicit Fields(const engine::Json& object);

    bool Has(const std::string& key) const { return m_object.contains(key); }
    /// Throws when the member is absent.
    const engine::Json& Get(const std::string& key);

    float Number(const std::string& key, float fallback) { return Has(key) ? Get(key).get<float>() : fallback; }
    bool Flag(const std::string& key) { return Has(key) && Get(key).get<bool>(); }
    std::string Text(const std::string& key, const std::string& fallback = "");
    Span Range(const std::string& key) { return Span::Parse(Get(key)); }
    Span Range(const std::string& key, Span fallback) { return Has(key) ? Range(key) : fallback; }
    /// `[left, top, right, bottom]`.
    engine::Rect Area(const std::string& key, engine::Rect fallback);
    /// Empty when the member is absent.
    std::vector<std::string> Words(const std::string& key) { return Has(key) ? SplitWords(Text(key)) : Strings(); }

    /// Throws for the first member that nothing has read.
    void RejectUnread() const;

    static std::vector<std::string> SplitWords(const std::string& text);

private:
    using Strings = std::vector<std::string>;

    const engine::Json& m_object;
    std::set<std::string> m_read;
};

/// The value of `name` in a map; throws "unknown <what> ..." when there is none.
template <typename Map>
const typename Map::mapped_type& Lookup(const Map& map, const std::string& name, const std::string& what) {
    const auto found = map.find(name);
    if (found == map.end())
        throw std::runtime_error("unknown " + what + " \"" + name + "\"");
    return found->second;
}

/// One element, at random, of a list that is not empty.
template <typename T>
const T& Pick(const std::vector<T>& list, engine::Random& random) {
    return list[random.Range(0, static_cast<int>(list.size()))];
}

} // namespace content
