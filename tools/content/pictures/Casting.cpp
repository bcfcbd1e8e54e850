#include "content/pictures/Casting.h"

namespace content {

namespace {

/// How stale a choice would be after `history`: the more so the later it was shown, and if in the same backdrop.
template <typename Same>
float Staleness(const std::vector<Cast>& history, Same same, const Scene* scene) {
    float staleness = 0;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (!same(history[i]))
            continue;
        const auto age = static_cast<float>(history.size() - i);
        const bool sameBackdrop = scene && history[i].scene->backdrop == scene->backdrop;
        staleness += (age == 1 ? 1000.0f : 1 + 4 / age) + (sameBackdrop ? 5.0f : 0.0f);
    }
    return staleness;
}

template <typename T>
const T* Freshest(const std::vector<const T*>& choices, const std::vector<Cast>& history, const T* Cast::*part,
                  const Scene* scene) {
    return *std::ranges::min_element(choices, {}, [&](const T* each) {
        return Staleness(
            history, [&](const Cast& cast) { return cast.*part == each; }, scene);
    });
}

const std::vector<const Shot*> ALL_SHOTS{&SHOTS[0], &SHOTS[1], &SHOTS[2], &SHOTS[3], &SHOTS[4]};

/// The heroes of a scene in each set that draws them, in the order of the recipe.
SubjectList Heroes(const ThemeData& theme, const Scene& scene) {
    SubjectList heroes;
    for (const Subject* hero : scene.heroes)
        for (const int set : scene.sets)
            if (const Subject& drawn = theme.subjects->InSet(*hero, set); drawn.set == set)
                heroes.push_back(&drawn);
    return heroes;
}

/// Figures come in proportion to how often the scene names them, in different poses; a figure comes from each set
/// in turn; the figure just seen is the worst choice of all, and the set just seen a little worse than another.
const Subject* FreshestHero(const SubjectList& heroes, const std::vector<Cast>& history, const Scene& scene) {
    constexpr float FIGURE_REPEAT = 10;
    constexpr float SET_REPEAT = 1;
    constexpr float SAME_SET = 0.5f;
    return *std::ranges::min_element(heroes, {}, [&](const Subject* hero) {
        const auto weight = static_cast<float>(
            std::ranges::count(scene.heroes, hero->figure, [](const Subject* each) { return each->figure; }));
        const auto sameFigure = [&](const Cast& cast) { return cast.hero->figure == hero->figure; };
        const auto figures = static_cast<float>(std::ranges::count_if(history, sameFigure));
        const auto inSet = static_cast<float>(std::ranges::count_if(
            history, [&](const Cast& cast) { return sameFigure(cast) && cast.set() == hero->set; }));
        const bool justSeen = !history.empty() && sameFigure(history.back());
        const bool sameSet = !history.empty() && history.back().set() == hero->set;
        const auto sameName = [&](const Cast& cast) { return cast.hero->name == hero->name; };
        return (justSeen ? 1000.0f : 0.0f) + FIGURE_REPEAT * figures / weight + SET_REPEAT * inSet +
               Staleness(history, sameName, &scene) / 10 + (sameSet ? SAME_SET : 0);
    });
}

} // namespace

std::vector<Cast> CastLevels(const ThemeData& theme, int levelCount) {
    std::vector<Cast> history;
    for (int level = 0; level < levelCount; ++level) {
        std::vector<const Scene*> scenes;
        for (const Scene& scene : theme.scenes)
            if (scene.InSeason(level % WEEKS_PER_YEAR + 1))
                scenes.push_back(&scene);
        const Scene* scene = Freshest(scenes, history, &Cast::scene, nullptr);
        const Palette* palette = Freshest(scene->palettes, history, &Cast::palette, scene);
        const Shot* shot = Freshest(ALL_SHOTS, history, &Cast::shot, nullptr);
        history.push_back({scene, palette, shot, FreshestHero(Heroes(theme, *scene), history, *scene)});
    }
    return history;
}

Cast CastLevel(const ThemeData& theme, int levelIndex) {
    return CastLevels(theme, std::max(levelIndex, 0) + 1).back();
}

} // namespace content
