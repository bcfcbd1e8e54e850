#include "content/pictures/art/Subjects.h"

#include "content/pictures/Fields.h"
#include "content/pictures/art/Sprites.h"

namespace content {

using namespace engine;

namespace {

/// The first text lists the drawing's own colours, and each further one what takes their places.
std::vector<Coat> ParseCoats(const Json& texts, const Palette& palette) {
    const auto originals = Fields::SplitWords(texts.at(0).get<std::string>());
    std::vector<Coat> coats;
    for (const Json& text : texts) {
        const auto inks = Fields::SplitWords(text.get<std::string>());
        if (inks.size() != originals.size())
            throw std::runtime_error("a coat has the wrong number of colours: " + WriteJson(text));
        Coat& coat = coats.emplace_back();
        for (std::size_t i = 0; i < inks.size(); ++i)
            coat.emplace_back(palette.Mix(originals[i]).ToColor32(), palette.Mix(inks[i]));
    }
    return coats;
}

Rect Measure(const Sprite& sprite) {
    Rect painted{Vec2(static_cast<float>(sprite.side)), Vec2(0)};
    for (int y = 0; y < sprite.side; ++y)
        for (int x = 0; x < sprite.side; ++x)
            if (sprite.pixels[y * sprite.side + x] >> 24 > 64)
                painted = painted.Union(Rect::FromSize(Vec2(x, y), Vec2(1)));
    const float scale = ART_SIZE / static_cast<float>(sprite.side);
    return painted.empty() ? Rect{Vec2(0), Vec2(ART_SIZE)} : Rect{painted.min * scale, painted.max * scale};
}

} // namespace

Habitat ParseHabitat(const std::string& name) {
    using enum Habitat;
    const std::map<std::string, Habitat> habitats{{"stands", STANDS}, {"floats", FLOATS}, {"crawls", CRAWLS},
                                                  {"swims", SWIMS},   {"flies", FLIES},   {"lies", LIES}};
    return Lookup(habitats, name, "habitat");
}

void Subjects::Describe(const Json& table) {
    Fields fields(table);
    for (const auto& [habitat, sizes] : fields.Get("habitats").items()) {
        Fields bySize(sizes);
        for (const auto& [size, names] : sizes.items()) {
            for (const std::string& name : bySize.Words(size)) {
                Entry(name).habitats.insert(ParseHabitat(habitat));
                Entry(name).size = std::stof(size);
            }
        }
    }
    for (const auto& [key, trait] : {std::pair("colorful", &Subject::colorful), std::pair("glows", &Subject::glows),
                                     std::pair("lettered", &Subject::lettered)})
        for (const std::string& name : fields.Words(key))
            Entry(name).*trait = true;
    for (const auto& [name, coats] : fields.Get("coats").items())
        Entry(name).coats = ParseCoats(coats, m_palette);
    for (const auto& [name, head] : fields.Get("heads").items()) {
        const auto [x, y, width, turn] = head.get<std::array<float, 4>>();
        Entry(name).head = {{x, y}, width, turn};
    }
    for (const auto& [name, draft] : fields.Get("drafts").items())
        Entry(name).draft = draft.get<float>();
    fields.RejectUnread();
}

SubjectList Subjects::Find(const std::vector<std::string>& names) const {
    const std::lock_guard lock(m_mutex);
    SubjectList list;
    for (const std::string& name : names)
        list.push_back(&Entry(name));
    return list;
}

const Subject& Subjects::InSet(const Subject& subject, int set) const {
    if (subject.set == set || !m_art.Draws(subject.name, set))
        return subject;
    const std::lock_guard lock(m_mutex);
    const auto [variant, added] = m_variants.try_emplace({set, subject.name}, Entry(subject.name));
    if (added) {
        variant->second.set = set;
        variant->second.markup = m_art.Markup(subject.name, set);
    }
    return variant->second;
}

Rect Subjects::Bounds(const Subject& subject) const {
    {
        const std::lock_guard lock(m_mutex);
        if (const auto known = m_bounds.find(&subject); known != m_bounds.end())
            return known->second;
    }
    const Rect bounds = Measure(Sprite(Look().Apply(subject.markup, m_palette), 160));
    const std::lock_guard lock(m_mutex);
    return m_bounds[&subject] = bounds;
}

Subject& Subjects::Entry(const std::string& name) const {
    if (!m_subjects.contains(name)) {
        Subject subject;
        subject.name = name;
        subject.markup = m_art.Markup(name);
        subject.figure = m_art.MainIcon(name);
        if (subject.figure.empty())
            subject.figure = name;
        m_subjects[name] = std::move(subject);
    }
    return m_subjects.at(name);
}

} // namespace content
