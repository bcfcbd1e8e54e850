/*
 * Turns the JSON description of a backdrop into nested closures that paint a composition.
 * ParseLayer is the recursive entry: a string leads to a named part, a list to layers painted in
 * order, and an object to the parser of its kind, wrapped in the object's conditions. Inks and
 * Spot are the field readers that those parsers share, reading at parse time and resolving colors
 * and points at each painting.
 */
#include "content/pictures/layers/Layers.h"

namespace content {

using namespace engine;

namespace {

std::vector<Layer> ParseEach(const Json& list, const Json& parts, const Stock& stock) {
    // Also the place where a number, a null or an empty object given as a layer is refused, since
    // ParseLayer sends here whatever is neither a string nor a filled object.
    if (!list.is_array() || list.empty())
        throw std::runtime_error("expected a list of layers, not " + WriteJson(list));
    std::vector<Layer> layers;
    for (const Json& layer : list)
        layers.push_back(ParseLayer(layer, parts, stock));
    return layers;
}

Layer ParsePart(const std::string& name, const Json& parts, const Stock& stock) {
    if (name == "cast")
        return [](Composition& picture) { picture.EnterFeatured(); };
    if (name == "flush")
        return [](Composition& picture) { picture.canvas(); };
    if (!parts.contains(name))
        throw std::runtime_error("unknown part \"" + name + "\"");
    // Without itself in reach, a part that uses itself is an error rather than an endless recursion.
    Json others = parts;
    // The name stays out of reach for everything nested below, so a loop through two parts, a
    // using b using a, ends as an unknown part too.
    others.erase(name);
    return ParseLayer(parts.at(name), others, stock);
}

Layer ParseKind(const std::string& kind, Fields& fields, const Json& parts, const Stock& stock) {
    // Wraps a list in an object, so that one chance or condition can govern all of it.
    if (kind == "all")
        return ParseLayer(fields.Get(kind), parts, stock);
    if (kind == "oneOf") {
        // A choice that is a named drawing of the backdrop's own gives way to the others once the world shows it as
        // often as it may.
        std::vector<std::string> drawings;
        for (const Json& each : fields.Get(kind))
            drawings.push_back(each.is_object() ? each.value("drawing", "") : "");
        // The two lists run in parallel: drawings[i] names the drawing of layers[i], or is empty
        // for a choice that is always open.
        return [layers = ParseEach(fields.Get(kind), parts, stock), drawings](Composition& picture) {
            std::vector<std::size_t> open;
            for (std::size_t i = 0; i < layers.size(); ++i)
                if (drawings[i].empty() || !picture.IsSpent(drawings[i]))
                    open.push_back(i);
            if (open.empty())
                return;
            layers[Pick(open, picture.random())](picture);
        };
    }
    const std::map<std::string, Layer (*)(Fields&, const Stock&)> parsers{
        {"fill", ParseFill},       {"glow", ParseGlow}, {"rays", ParseRays},   {"floor", ParseFloor},
        {"tiles", ParseTiles},     {"svg", ParseSvg},   {"ridge", ParseRidge}, {"put", ParsePut},
        {"scatter", ParseScatter}, {"row", ParseRow},   {"ring", ParseRing}};
    return Lookup(parsers, kind, "kind of layer")(fields, stock);
}

} // namespace

Layer ParseLayer(const Json& layer, const Json& parts, const Stock& stock) {
    if (layer.is_string())
        return ParsePart(layer.get<std::string>(), parts, stock);
    if (!layer.is_object() || layer.empty())
        return [layers = ParseEach(layer, parts, stock)](Composition& picture) {
            for (const Layer& each : layers)
                each(picture);
        };

    Fields fields(layer);
    const Layer paint = ParseKind(layer.begin().key(), fields, parts, stock);
    const float chance = fields.Number("chance", 1);
    const std::string when = fields.Text("when");
    const std::string unless = fields.Text("unless");
    // Has to follow every read, those of the kind's parser included, or a valid key would count as
    // unread.
    fields.RejectUnread();
    return [=](Composition& picture) {
        // The random value is drawn only once both conditions hold, so a layer they exclude does
        // not advance the picture's random sequence.
        if ((when.empty() || picture.Is(when)) && !picture.Is(unless) && picture.random().Value() <= chance)
            paint(picture);
    };
}

Inks::Inks(Fields& fields, const std::string& key, const Stock& stock) : m_inks(fields.Words(key)) {
    if (fields.Has(key) && m_inks.empty())
        throw std::runtime_error("\"" + key + "\" names no ink");
    // The mixed color is dropped, as only a failure matters here. One palette stands for all, so
    // they need to know the same inks, and there must be at least one palette.
    for (const std::string& ink : m_inks)
        stock.palettes.begin()->second.Mix(ink);
}

std::vector<Color> Inks::Mix(const Composition& picture) const {
    std::vector<Color> colors;
    for (const std::string& ink : m_inks)
        colors.push_back(picture.Mix(ink));
    return colors;
}

Spot::Spot(Fields& fields) {
    const Json at = fields.Has("at") ? fields.Get("at") : Json("hero");
    // Neither m_feet nor m_place set means the hero's middle.
    m_feet = at == "feet";
    if (!m_feet && at != "hero")
        m_place = {Span::Parse(at.at(0)), Span::Parse(at.at(1))};
}

Vec2 Spot::Draw(Composition& picture) const {
    if (m_place)
        return {(*m_place)[0].Draw(picture.random()), (*m_place)[1].Draw(picture.random())};
    const Rect box = picture.hero().box();
    // The y axis points down, so max.y is the bottom of the hero's box.
    return {box.center().x, m_feet ? box.max.y : box.center().y};
}

} // namespace content
