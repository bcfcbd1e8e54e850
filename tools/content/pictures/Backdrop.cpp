/*
 * A backdrop is parsed from JSON into zones, palettes, roles and a paint function, with names
 * looked up in the Stock. The palettes are held as pointers, so the stock's palettes must outlive
 * the backdrop. Each object is read through Fields, whose RejectUnread comes after the last read.
 */
#include "content/pictures/Backdrop.h"

#include "content/pictures/layers/Layers.h"

namespace content {

using namespace engine;

namespace {

Zone ParseZone(const std::string& habitat, const Json& object) {
    Fields fields(object);
    Zone zone{habitat,           ParseHabitat(habitat), fields.Area("area", WHOLE_FRAME),
              fields.Range("y"), fields.Range("size"),  fields.Flag("centered")};
    fields.RejectUnread();
    return zone;
}

} // namespace

// The order of `zones` decides when several suit. The pointer is into that vector, and the
// blocking code dereferences it unchecked, so subjects placed there must suit some zone.
const Zone* Backdrop::ZoneFor(const Subject& subject) const {
    const auto zone = std::ranges::find_if(zones, [&](const Zone& each) { return subject.Suits(each.habitat); });
    return zone == zones.end() ? nullptr : &*zone;
}

std::vector<const Palette*> Stock::FindPalettes(const std::vector<std::string>& names) const {
    std::vector<const Palette*> found;
    for (const std::string& name : names)
        found.push_back(&Lookup(palettes, name, "palette"));
    return found;
}

void Stock::ReadRoles(Fields& fields, Roles& roles) const {
    for (const char* role : ROLES)
        if (fields.Has(role))
            roles[role] = subjects.Find(fields.Words(role));
}

Backdrop ParseBackdrop(const std::string& name, const Json& file, const Json& parts, const Stock& stock) {
    Fields fields(file);
    Backdrop backdrop;
    backdrop.name = name;
    backdrop.palettes = stock.FindPalettes(fields.Words("palettes"));
    if (backdrop.palettes.empty())
        throw std::runtime_error("a backdrop needs a palette");
    for (const auto& [habitat, zone] : fields.Get("zones").items())
        backdrop.zones.push_back(ParseZone(habitat, zone));
    // The number drawn is later divided by the zoom squared: 3 friends at zoom 1.5 become 1.33,
    // rounded to 1.
    backdrop.friendCount = fields.Range("friends", {2, 3});
    stock.ReadRoles(fields, backdrop.roles);
    backdrop.paint = ParseLayer(fields.Get("layers"), parts, stock);
    fields.RejectUnread();
    return backdrop;
}

} // namespace content
