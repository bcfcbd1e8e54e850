#include "content/pictures/Casting.h"

namespace content {

namespace {

/// How stale a choice would be after `history`: the more so the later it was shown, and if in the same backdrop.
template <typename T>
float Staleness(const std::vector<Cast>& history, const T* Cast::*part, const T* choice, const Scene* scene) {
    float staleness = 0;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (history[i].*part != choice)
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
    return *std::ranges::min_element(choices, {}, [&](const T* each) { return Staleness(history, part, each, scene); });
}

} // namespace

Cast CastLevel(const ThemeData& theme, int levelIndex) {
    std::vector<Cast> history;
    for (int level = 0; level <= std::max(levelIndex, 0); ++level) {
        std::vector<const Scene*> scenes;
        for (const Scene& scene : theme.scenes)
            if (scene.InSeason(level % WEEKS_PER_YEAR + 1))
                scenes.push_back(&scene);
        const Scene* scene = Freshest(scenes, history, &Cast::scene, nullptr);
        history.push_back({scene, Freshest(scene->palettes, history, &Cast::palette, scene),
                           Freshest(scene->heroes, history, &Cast::hero, scene)});
    }
    return history.back();
}

} // namespace content
