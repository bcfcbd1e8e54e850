#include "content/pictures/Casting.h"

#include "content/core/Fingerprint.h"
#include "content/pictures/EvenRun.h"

#include <set>

namespace content {

namespace {

/// Orders choices that are otherwise as good in a way of the theme's own, the same on every build.
class Tiebreak {
public:
    explicit Tiebreak(const ThemeData& theme) : m_seed(Fingerprint().Add(theme.source).value()) {}

    /// From 0 to 1; always 0 on the first level, which thereby gets the first of each.
    float operator()(std::size_t level, std::size_t choice, std::uint64_t kind) const {
        if (level == 0)
            return 0;
        std::uint64_t mixed = m_seed + level * 0x9e3779b97f4a7c15 + choice * 0xbf58476d1ce4e5b9 + kind;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        mixed ^= mixed >> 31;
        return static_cast<float>(mixed >> 40) / static_cast<float>(1 << 24);
    }

private:
    std::uint64_t m_seed;
};

/// The levels for which `same` holds, followed by the next level.
template <typename Same>
std::vector<int> PositionsWithNext(const std::vector<Cast>& history, Same same) {
    std::vector<int> positions;
    for (int level = 0; level < std::ssize(history); ++level)
        if (same(history[static_cast<std::size_t>(level)]))
            positions.push_back(level);
    positions.push_back(static_cast<int>(history.size()));
    return positions;
}

/// A run of this many evenly spaced levels makes a pattern that a player sees.
constexpr int NOTICED_RUN = 4;

/// Penalties that outweigh any balance of counts.
constexpr float AVOIDED = 1000;
constexpr float FORBIDDEN = 100'000;

/// The heroes of a scene in each set that draws them, in the order of the recipe.
SubjectList Heroes(const ThemeData& theme, const Scene& scene) {
    SubjectList heroes;
    for (const Subject* hero : scene.heroes)
        for (const int set : scene.sets)
            if (const Subject& drawn = theme.subjects->InSet(*hero, set); drawn.set == set)
                heroes.push_back(&drawn);
    return heroes;
}

bool SameFigure(const Cast& cast, const Subject& hero) {
    return cast.hero->figure == hero.figure;
}

/// Whether the scene has a hero left that its backdrop has not yet shown in some shot and some light.
bool HasFreshLook(const ThemeData& theme, const Scene& scene, const std::vector<Cast>& history) {
    return std::ranges::any_of(scene.heroes, [&](const Subject* hero) {
        std::set<const Shot*> shots;
        std::set<const Palette*> palettes;
        for (const Cast& cast : history) {
            if (cast.scene->backdrop == scene.backdrop && SameFigure(cast, *hero)) {
                shots.insert(cast.shot);
                palettes.insert(cast.palette);
            }
        }
        const Subject& drawn = theme.subjects->InSet(*hero, scene.sets.front());
        const bool shot =
            std::ranges::any_of(SHOTS, [&](const Shot& each) { return each.Suits(drawn) && !shots.contains(&each); });
        const bool light =
            std::ranges::any_of(scene.palettes, [&](const Palette* each) { return !palettes.contains(each); });
        return shot && light;
    });
}

const Scene* DealScene(const ThemeData& theme, const std::vector<Cast>& history, const Tiebreak& tiebreak) {
    constexpr float USED = 10;
    constexpr float AFTER_ITSELF = 25;
    constexpr float EVEN = 3;
    const std::size_t level = history.size();
    std::vector<const Scene*> scenes;
    for (const Scene& scene : theme.scenes)
        if (scene.InSeason(static_cast<int>(level) % WEEKS_PER_YEAR + 1))
            scenes.push_back(&scene);
    const auto score = [&](const Scene* scene) {
        const auto uses = static_cast<float>(std::ranges::count(history, scene, &Cast::scene));
        const bool afterItself = !history.empty() && history.back().scene->backdrop == scene->backdrop;
        const int run = EvenRun(
            PositionsWithNext(history, [&](const Cast& cast) { return cast.scene->backdrop == scene->backdrop; }));
        return USED * uses + (afterItself ? AFTER_ITSELF : 0) + (HasFreshLook(theme, *scene, history) ? 0 : AVOIDED) +
               (run >= NOTICED_RUN       ? AVOIDED / 10
                : run == NOTICED_RUN - 1 ? EVEN
                                         : 0) +
               tiebreak(level, static_cast<std::size_t>(scene - theme.scenes.data()), 1);
    };
    return *std::ranges::min_element(scenes, {}, score);
}

/// A backdrop comes back in each of its lights in turn, and not in one where every hero it has has been seen.
const Palette* DealPalette(const Scene& scene, const SubjectList& heroes, const std::vector<Cast>& history,
                           const Tiebreak& tiebreak) {
    constexpr float IN_BACKDROP = 10;
    constexpr float ANYWHERE = 1;
    const std::size_t level = history.size();
    const auto score = [&](const Palette* palette) {
        float inBackdrop = 0;
        float anywhere = 0;
        for (const Cast& cast : history) {
            anywhere += static_cast<float>(cast.palette == palette);
            inBackdrop += static_cast<float>(cast.palette == palette && cast.scene->backdrop == scene.backdrop);
        }
        const bool spent = std::ranges::all_of(heroes, [&](const Subject* hero) {
            return std::ranges::any_of(history, [&](const Cast& cast) {
                return cast.palette == palette && cast.scene->backdrop == scene.backdrop && SameFigure(cast, *hero);
            });
        });
        const bool justSeen = !history.empty() && history.back().palette == palette;
        return IN_BACKDROP * inBackdrop + ANYWHERE * anywhere + (justSeen ? AVOIDED / 10 : 0) + (spent ? AVOIDED : 0) +
               tiebreak(level,
                        static_cast<std::size_t>(std::ranges::find(scene.palettes, palette) - scene.palettes.begin()),
                        2);
    };
    return *std::ranges::min_element(scene.palettes, {}, score);
}

/// Figures come in proportion to how often the scene names them, in different poses; a figure comes from each set
/// in turn; the figure just seen is the worst choice of all, and the set just seen a little worse than another.
float HeroScore(const Subject& hero, const std::vector<Cast>& history, const Scene& scene) {
    constexpr float FIGURE_REPEAT = 10;
    constexpr float SET_REPEAT = 1;
    constexpr float SAME_SET = 0.5f;
    constexpr float NAME_REPEAT = 0.1f;
    const auto weight = static_cast<float>(
        std::ranges::count(scene.heroes, hero.figure, [](const Subject* each) { return each->figure; }));
    float figures = 0;
    float inSet = 0;
    float names = 0;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const Cast& cast = history[i];
        if (!SameFigure(cast, hero))
            continue;
        figures += 1;
        inSet += static_cast<float>(cast.set() == hero.set);
        if (cast.hero->name == hero.name) {
            const auto age = static_cast<float>(history.size() - i);
            names += 1 + 4 / age + (cast.scene->backdrop == scene.backdrop ? 5.0f : 0.0f);
        }
    }
    const bool justSeen = !history.empty() && SameFigure(history.back(), hero);
    const bool sameSet = !history.empty() && history.back().set() == hero.set;
    const int run = EvenRun(PositionsWithNext(history, [&](const Cast& cast) { return SameFigure(cast, hero); }));
    return (justSeen ? AVOIDED : 0) + FIGURE_REPEAT * figures / weight + SET_REPEAT * inSet + NAME_REPEAT * names +
           (sameSet ? SAME_SET : 0) + (run >= NOTICED_RUN ? FIGURE_REPEAT : 0);
}

/// Shots come in turn too, and the same hero in the same backdrop needs another shot and another light.
Cast DealHero(const Scene& scene, const Palette& palette, const SubjectList& heroes, const std::vector<Cast>& history,
              const Tiebreak& tiebreak) {
    constexpr float SHOT_USED = 2;
    constexpr float SHOT_AGAIN = 3;
    const std::size_t level = history.size();
    Cast best{&scene, &palette};
    float bestScore = 0;
    for (std::size_t h = 0; h < heroes.size(); ++h) {
        const Subject& hero = *heroes[h];
        const float heroScore = HeroScore(hero, history, scene);
        for (std::size_t s = 0; s < SHOTS.size(); ++s) {
            const Shot& shot = SHOTS[s];
            if (!shot.Suits(hero))
                continue;
            float score = heroScore + tiebreak(level, h * SHOTS.size() + s, 3);
            for (const Cast& cast : history) {
                score += SHOT_USED * static_cast<float>(cast.shot == &shot);
                if (cast.scene->backdrop == scene.backdrop && SameFigure(cast, hero) &&
                    (cast.shot == &shot || cast.palette == &palette))
                    score += FORBIDDEN;
            }
            if (!history.empty() && history.back().shot == &shot)
                score += SHOT_AGAIN;
            if (!best.hero || score < bestScore) {
                best.hero = &hero;
                best.shot = &shot;
                bestScore = score;
            }
        }
    }
    return best;
}

} // namespace

std::vector<Cast> CastLevels(const ThemeData& theme, int levelCount) {
    const std::scoped_lock lock(theme.dealt->mutex);
    std::vector<Cast>& history = theme.dealt->casts;
    const Tiebreak tiebreak(theme);
    while (std::ssize(history) < levelCount) {
        const Scene& scene = *DealScene(theme, history, tiebreak);
        const SubjectList heroes = Heroes(theme, scene);
        const Palette& palette = *DealPalette(scene, heroes, history, tiebreak);
        history.push_back(DealHero(scene, palette, heroes, history, tiebreak));
    }
    return {history.begin(), history.begin() + std::max(levelCount, 0)};
}

Cast CastLevel(const ThemeData& theme, int levelIndex) {
    return CastLevels(theme, std::max(levelIndex, 0) + 1).back();
}

} // namespace content
