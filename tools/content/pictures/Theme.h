#pragma once

#include "content/pictures/Backdrop.h"
#include "content/pictures/Finishes.h"

#include <memory>
#include <mutex>

namespace content {

/// Weeks are counted at this many to every year, so that a week's number tells its season.
inline constexpr int WEEKS_PER_YEAR = 53;

/// A backdrop with the colours and the subjects that one world shows it with.
struct Scene {
    const Backdrop* backdrop = nullptr;
    std::vector<const Palette*> palettes;
    SubjectList heroes;
    SubjectList friends;
    SubjectList hats;
    const Subject* cover = nullptr;
    Roles roles;
    Finish finish = nullptr;
    /// The first and last week of its season, which may run over the new year.
    Span weeks{1, WEEKS_PER_YEAR};
    /// Below 1 the subjects are smaller, which leaves room for more of them.
    float zoom = 1;
    /// The picture sets that its pictures may be drawn from: by default all.
    std::vector<int> sets;

    bool InSeason(int week) const;
};

struct Cast;

/// The casts dealt so far, kept because every picture of a level, and every try at one, asks for them again.
struct Dealt {
    std::mutex mutex;
    std::vector<Cast> casts;
};

/// What a world's pictures show.
struct ThemeData {
    std::vector<Scene> scenes;
    /// Where the heroes are drawn in each set.
    const Subjects* subjects = nullptr;
    /// The text that the theme was read from.
    std::string source;
    std::shared_ptr<Dealt> dealt;
};

ThemeData ParseThemeData(const engine::Json& picture, const std::map<std::string, Backdrop>& backdrops,
                         const Stock& stock);

} // namespace content
