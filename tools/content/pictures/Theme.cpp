/*
 * Turns a recipe's "picture" object into a list of scenes, one for each backdrop named. Settings
 * at the top level are read first and serve as the starting point of every entry under "scenes",
 * which may replace them. Each combination of settings and backdrop is then narrowed to what suits
 * that backdrop. Last come the checks on the whole theme: no unknown keys, a scene for each week,
 * and a place for each subject. A failed check throws.
 */
#include "content/pictures/Theme.h"

#include "content/pictures/Casting.h"

#include <fmt/format.h>

namespace content {

using namespace engine;

namespace {

/// Reads the keys that a theme may give for all its scenes, and a scene for itself.
void ReadSettings(Fields& fields, const Stock& stock, Scene& scene) {
    // A list that is given replaces the inherited one rather than adding to it; a missing key
    // leaves it as it was.
    for (const auto& [key, list] :
         {std::pair("subjects", &scene.heroes), {"friends", &scene.friends}, {"hats", &scene.hats}})
        if (fields.Has(key))
            *list = stock.subjects.Find(fields.Words(key));
    if (fields.Has("palettes"))
        scene.palettes = stock.FindPalettes(fields.Words("palettes"));
    if (fields.Has("cover"))
        scene.cover = stock.subjects.Find({fields.Text("cover")}).front();
    if (fields.Has("finish"))
        scene.finish = FindFinish(fields.Text("finish"));
    if (fields.Has("sets")) {
        // The inherited list starts with every set, so it must be emptied before the named ones go
        // in.
        scene.sets.clear();
        for (const std::string& name : fields.Words("sets"))
            scene.sets.push_back(stock.art.FindSet(name));
    }
    // The present value is handed in as the fallback, so a scene without the key keeps the
    // theme's.
    scene.weeks = fields.Range("weeks", scene.weeks);
    scene.zoom = fields.Number("zoom", scene.zoom);
    stock.ReadRoles(fields, scene.roles);
}

std::string ListSets(const Scene& scene, const Stock& stock) {
    std::string names;
    for (const int set : scene.sets)
        names += (names.empty() ? "" : " ") + stock.art.sets().at(static_cast<std::size_t>(set)).first;
    return names;
}

/// Keeps what suits the backdrop and what the scene's sets draw, and takes the backdrop's own where the recipe gives
/// nothing.
Scene FitToBackdrop(Scene scene, const std::string& name, const Backdrop& backdrop, const Stock& stock) {
    scene.backdrop = &backdrop;
    // Copied before the heroes are narrowed by picture set, so a subject that none of the scene's
    // sets draws can still be a friend.
    if (scene.friends.empty())
        scene.friends = scene.heroes;
    // Friends may end up empty, but heroes may not.
    for (SubjectList* list : {&scene.heroes, &scene.friends})
        std::erase_if(*list, [&](const Subject* subject) { return !backdrop.ZoneFor(*subject); });
    if (scene.heroes.empty())
        throw std::runtime_error("none of the subjects belongs in the backdrop \"" + name + "\"");
    if (scene.sets.empty())
        throw std::runtime_error("\"sets\" names no picture set");
    // A set that lacks a hero would lend the usual set's drawing, which a picture of that set must not show.
    std::erase_if(scene.heroes, [&](const Subject* hero) {
        // One set that draws the hero is enough to keep it.
        return std::ranges::none_of(scene.sets, [&](int set) { return stock.subjects.InSet(*hero, set).set == set; });
    });
    if (scene.heroes.empty())
        throw std::runtime_error(fmt::format("the picture sets \"{}\" draw none of the subjects in the backdrop \"{}\"",
                                             ListSets(scene, stock), name));
    // Palettes of another family are dropped without an error, so one list can serve several
    // backdrops, each taking its own kind. The backdrop must have at least one palette, as its
    // first sets the family.
    std::erase_if(scene.palettes, [&](const Palette* each) { return each->family != backdrop.palettes[0]->family; });
    if (scene.palettes.empty())
        scene.palettes = backdrop.palettes;
    // Inserting skips keys that are present, so the recipe's roles win over the backdrop's.
    scene.roles.insert(backdrop.roles.begin(), backdrop.roles.end());
    return scene;
}

// A subject may be dropped from some backdrops, as long as one scene keeps it as a hero.
void RequireShown(const SubjectList& subjects, const std::vector<Scene>& scenes) {
    for (const Subject* subject : subjects)
        if (std::ranges::none_of(scenes, [&](const Scene& scene) { return std::ranges::count(scene.heroes, subject); }))
            throw std::runtime_error("the subject \"" + subject->name + "\" belongs in none of the backdrops");
}

void RequireEveryWeek(const std::vector<Scene>& scenes) {
    for (int week = 1; week <= WEEKS_PER_YEAR; ++week)
        if (std::ranges::none_of(scenes, [&](const Scene& scene) { return scene.InSeason(week); }))
            throw std::runtime_error(scenes.empty() ? "no backdrops" : "no scene for week " + std::to_string(week));
}

} // namespace

// Both ends count. A range whose start lies after its end runs over the new year: from 48 to 5,
// week 50 has begun and week 3 still lasts, but week 20 is neither.
bool Scene::InSeason(int week) const {
    const bool begun = static_cast<float>(week) >= weeks.low;
    const bool lasting = static_cast<float>(week) <= weeks.high;
    return weeks.low <= weeks.high ? begun && lasting : begun || lasting;
}

ThemeData ParseThemeData(const Json& picture, const std::map<std::string, Backdrop>& backdrops, const Stock& stock) {
    ThemeData theme{{}, &stock.subjects, WriteJson(picture), std::make_shared<Dealt>()};
    SubjectList named;
    // Fills `settings` in place, so that `common` holds the theme's own values when the scenes
    // copy it. Heroes are noted before the fitting drops any, for `RequireShown` to compare;
    // repeats do no harm.
    const auto addScenes = [&](Fields& fields, Scene& settings) {
        ReadSettings(fields, stock, settings);
        named.insert(named.end(), settings.heroes.begin(), settings.heroes.end());
        for (const std::string& name : fields.Words("backdrops"))
            theme.scenes.push_back(FitToBackdrop(settings, name, Lookup(backdrops, name, "backdrop"), stock));
    };
    Fields fields(picture);
    Scene common;
    // Without a "sets" key, a scene may use every set, in the stock's order.
    for (int set = 0; set < std::ssize(stock.art.sets()); ++set)
        common.sets.push_back(set);
    addScenes(fields, common);
    if (fields.Has("scenes")) {
        for (const Json& entry : fields.Get("scenes")) {
            Fields own(entry);
            Scene settings = common;
            addScenes(own, settings);
            own.RejectUnread();
        }
    }
    // Must follow the reading of "scenes", or that key would itself count as unread.
    fields.RejectUnread();
    // Runs before the check on subjects, so a theme without scenes is told that it has no
    // backdrops rather than that a subject has no place.
    RequireEveryWeek(theme.scenes);
    RequireShown(named, theme.scenes);
    return theme;
}

} // namespace content
