/*
 * Keeps the pictures of a world from repeating one another, and its heroes and pieces readable.
 * While a world is drawn, `PictureJudge` tests each candidate against the pictures already
 * accepted: `Refuse` only reads that record and `Take` adds to it. Levels must be taken in rising
 * order, because the counts add the pictures taken so far to the heroes dealt to later levels. The
 * check functions need no judge: `CheckVariety` works from the composer's deal without looking at
 * a pixel, and `CheckDetail` from finished level files and pictures. Both report the first problem
 * they meet by throwing.
 */
#include "content/worlds/Variety.h"

#include "content/pictures/EvenRun.h"
#include "content/worlds/Fairness.h"
#include "content/worlds/Standout.h"
#include "engine/io/ImageCodec.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace content {

using namespace engine;
using namespace puzzle;

std::string CommonestSubject::Describe() const {
    return fmt::format("{} of {} pictures show {}/{}", pictures, of, subject.set, subject.figure);
}

namespace {

/// The drawings of picture sets that a picture shows, and its hero.
std::set<MainSubject> DrawingsOf(const PictureContents& contents) {
    // A set, so a drawing painted several times in one picture counts as one picture of it.
    std::set<MainSubject> drawings;
    // The first drawing is the hero and counts even when marked as scenery. It is recognised by
    // its address, so the loop must go by reference: a copy would never match.
    for (const PaintedDrawing& each : contents.drawings)
        if (!each.scenery || &each == &contents.drawings.front())
            drawings.insert(each.drawing);
    return drawings;
}

} // namespace

PictureJudge::PictureJudge(std::vector<MainSubject> heroes) : m_heroes(std::move(heroes)) {}

int PictureJudge::Cap() const {
    // The division rounds down, so 25 heroes allow 6 pictures. The floor of 1 lets a world of
    // fewer than four levels show each drawing once.
    return std::max(static_cast<int>(m_heroes.size()) / CommonestSubject::MAX_SHARE_DENOMINATOR, 1);
}

// The first reason found wins: a picture that is both a near-copy and lost is refused as a
// near-copy. `DesignLevel` depends on the kind, since only a lost hero changes the light or the
// rim of its next try.
std::optional<Refusal> PictureJudge::Refuse(int level, const Bitmap& picture, const PictureContents& contents) const {
    if (!m_heroes.empty()) {
        const Likeness likeness(picture, contents);
        for (const auto& [other, taken] : m_taken)
            if (const auto copy = FindNearCopy(taken, likeness))
                return Refusal{Refusal::NEAR_COPY, fmt::format("it is a near-copy of {}'s: {}",
                                                               LevelProperties::GetFileName(other), *copy)};
        for (const MainSubject& drawing : DrawingsOf(contents)) {
            if (CountWith(level, drawing) > Cap())
                return Refusal{Refusal::COMMON,
                               fmt::format("it would show {}/{} in more than {} of the world's {} pictures",
                                           drawing.set, drawing.figure, Cap(), m_heroes.size())};
        }
    }
    // Stands outside the test for heroes, so a week's picture is judged too. With a judge that has
    // no heroes this is the only refusal possible, which lets `DesignWeek` count each one as a
    // lost hero.
    if (const Standout standout = MeasureStandout(picture, contents.hero); standout.lost())
        return Refusal{Refusal::LOST,
                       fmt::format("its hero {}/{} is hard to make out in what surrounds it: {}",
                                   contents.drawings.front().drawing.set, contents.drawings.front().drawing.figure,
                                   DescribeStandout(standout))};
    return std::nullopt;
}

// Adds the pictures taken, this one, and the later levels whose hero it is. With 2 taken and 1
// later hero, the answer is 2 + 1 + 1 = 4.
int PictureJudge::CountWith(int level, const MainSubject& drawing) const {
    const auto found = m_drawings.find(drawing);
    // Starts after this level, whose own hero is covered by the 1 added below. The bound keeps the
    // start from passing the end of the list.
    const auto later = std::count(m_heroes.begin() + std::min<std::ptrdiff_t>(level + 1, std::ssize(m_heroes)),
                                  m_heroes.end(), drawing);
    return (found == m_drawings.end() ? 0 : found->second) + 1 + static_cast<int>(later);
}

std::set<MainSubject> PictureJudge::Spent(int level) const {
    std::set<MainSubject> spent;
    for (const auto& [drawing, count] : m_drawings)
        if (CountWith(level, drawing) > Cap())
            spent.insert(drawing);
    // Adds heroes that no picture taken shows yet. A drawing in neither list would count 1, which
    // never exceeds the cap, so the two loops miss none.
    for (const MainSubject& hero : m_heroes)
        if (CountWith(level, hero) > Cap())
            spent.insert(hero);
    return spent;
}

// Call it once for a level, and only when its picture is kept: a second call would replace the
// likeness but count the drawings again.
void PictureJudge::Take(int level, const Bitmap& picture, const PictureContents& contents) {
    if (m_heroes.empty())
        return;
    m_taken[level] = Likeness(picture, contents);
    for (const MainSubject& drawing : DrawingsOf(contents))
        ++m_drawings[drawing];
}

std::vector<SeenHero> PictureJudge::PlacesOf(const MainSubject& hero, const std::string& backdrop,
                                             std::vector<SeenHero> places) const {
    for (const auto& [level, taken] : m_taken)
        if (const auto bound = NearCopyBound(taken.hero, taken.backdrop, hero, backdrop))
            places.push_back({taken.heroBox, *bound});
    return places;
}

CommonestSubject FindCommonestSubject(const WorldPlan& plan, const PictureComposer& composer,
                                      const WorldFiles& authored) {
    const int levels = plan.world.levelCount;
    // Dealt for all levels, replaced ones included, so that a level's index still finds its own
    // subject.
    const auto subjects = composer.MainSubjects(plan.theme, levels);
    std::map<MainSubject, int> counts;
    CommonestSubject commonest;
    for (int index = 0; index < levels; ++index) {
        if (authored.contains(GetPictureFileName(GetGeneratedPictureName(index))))
            continue;
        ++commonest.of;
        const MainSubject& subject = subjects[static_cast<std::size_t>(index)];
        // A tie keeps the subject that reached the count first.
        if (const int count = ++counts[subject]; count > commonest.pictures) {
            commonest.subject = subject;
            commonest.pictures = count;
        }
    }
    return commonest;
}

// The map gives levels in rising order, so each is compared with those before it, and the visits
// to a backdrop are listed in order too.
std::string FindLookalikes(const std::map<int, PictureLook>& looks) {
    // Evenly spaced visits to a backdrop, this many of them in a row, stand out on a page of levels.
    constexpr int NOTICED_RUN = 4;
    const auto name = LevelProperties::GetFileName;
    std::map<std::string, std::vector<int>> visits;
    for (auto one = looks.begin(); one != looks.end(); ++one) {
        const auto& [index, look] = *one;
        for (auto other = looks.begin(); other != one; ++other) {
            const PictureLook& seen = other->second;
            if (seen.backdrop != look.backdrop || seen.subject.figure != look.subject.figure)
                continue;
            if (seen.framing == look.framing)
                return fmt::format("{} and {} both show {} {} in the {}", name(other->first), name(index),
                                   look.subject.figure, look.framing, look.backdrop);
            if (seen.palette == look.palette)
                return fmt::format("{} and {} both show {} in the {} with the palette {}", name(other->first),
                                   name(index), look.subject.figure, look.backdrop, look.palette);
        }
        // Visits at 2, 5, 8 and 11 make a run of four with a gap of 3, reported on reaching level
        // 11. The run is tested before the gap, which needs two visits to read.
        std::vector<int>& levels = visits[look.backdrop];
        levels.push_back(index);
        // A world of one backdrop shows it level after level, which is no pattern.
        if (EvenRun(levels) >= NOTICED_RUN && levels.back() - levels.end()[-2] > 1)
            return fmt::format("the {} comes back every {} levels, from {} to {}", look.backdrop,
                               levels.back() - levels.end()[-2], name(levels.end()[-NOTICED_RUN]), name(index));
    }
    return {};
}

void CheckVariety(const WorldPlan& plan, const PictureComposer& composer, const WorldFiles& authored) {
    if (plan.world.weeklyPuzzle)
        return;
    // In 25 pictures, 6 of one subject pass, as 6 × 4 = 24, and 7 fail, as 28 exceeds 25.
    if (const CommonestSubject commonest = FindCommonestSubject(plan, composer, authored); commonest.TooCommon())
        throw std::runtime_error(fmt::format("{}, more than one in {}: give its recipe more subjects or picture sets",
                                             commonest.Describe(), CommonestSubject::MAX_SHARE_DENOMINATOR));
    // Keyed by level index, with gaps where a hand-made picture stands, so distances between
    // visits remain true distances between levels.
    std::map<int, PictureLook> looks;
    const auto all = composer.Looks(plan.theme, plan.world.levelCount);
    for (int index = 0; index < std::ssize(all); ++index)
        if (!authored.contains(GetPictureFileName(GetGeneratedPictureName(index))))
            looks[index] = all[static_cast<std::size_t>(index)];
    if (const std::string lookalikes = FindLookalikes(looks); !lookalikes.empty())
        throw std::runtime_error(lookalikes + ": give its recipe more backdrops, palettes or subjects");
}

void CheckDetail(std::span<const LevelProperties> levels, const WorldFiles& files) {
    // Levels that share a picture, as a week's days do, have it decoded once.
    std::map<std::string, Bitmap> pictures;
    for (const LevelProperties& level : levels) {
        auto picture = pictures.find(level.image.path);
        if (picture == pictures.end())
            picture =
                pictures.emplace(level.image.path, DecodeImage(files.at(GetPictureFileName(level.image.path)))).first;
        if (const auto blank = FindBlankPiece(level, picture->second))
            throw std::runtime_error(fmt::format("{}: piece {} shows too little of the picture to be placed",
                                                 LevelProperties::GetFileName(level.index), *blank));
    }
}

} // namespace content
