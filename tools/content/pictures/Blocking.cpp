#include "content/pictures/Blocking.h"

#include "foundation/utils/Picks.h"

#include <array>
#include <limits>
#include <optional>

namespace content {

using namespace engine;

namespace {

constexpr int PLACES_TRIED = 24;
constexpr float SMALLEST_HERO = 30;
constexpr float HAT_HEADROOM = 0.84f;

Footing FootingIn(Habitat habitat) {
    switch (habitat) {
    case Habitat::STANDS:
    case Habitat::CRAWLS: return Footing::GROUND;
    case Habitat::FLOATS: return Footing::WATER;
    case Habitat::LIES: return Footing::TABLE;
    case Habitat::SWIMS:
    case Habitat::FLIES: break;
    }
    return Footing::AIR;
}

float Zoom(const Cast& cast) {
    return cast.scene->zoom * cast.shot->zoom;
}

Figure Dress(Composition& picture, const Subject& subject, const Zone& zone) {
    const Scene& scene = *picture.cast().scene;
    Figure figure = picture.MakeFigure(subject, FootingIn(zone.habitat));
    figure.look.lit /= 3;
    if (scene.cover)
        figure.cover = &picture.Drawn(*scene.cover);
    if (subject.head && !scene.hats.empty())
        figure.hat = &picture.Drawn(*Pick(scene.hats, picture.random()));
    if (!figure.onFeet())
        figure.turn = picture.random().Range(-12.0f, 12.0f);
    return figure;
}

Figure BlockHero(Composition& picture, const Rect& safeArea) {
    const Cast& cast = picture.cast();
    const Zone& zone = *cast.scene->backdrop->ZoneFor(*cast.hero);
    Figure hero = Dress(picture, *cast.hero, zone);
    // A long, low subject needs more width to have the same presence as a square one.
    const Vec2 shape = hero.extent() / hero.size;
    hero.size = zone.heroSize.Draw(picture.random()) * Zoom(cast) / std::pow(shape.x * shape.y, 0.2f);

    const float wantedY = hero.onFeet() ? std::min(zone.heroY.Draw(picture.random()), safeArea.max.y)
                                        : safeArea.center().y + picture.random().Range(-4.0f, 2.0f);
    hero.anchor.y = std::clamp(wantedY, zone.heroY.low, zone.heroY.high);
    const float headroom = (hero.anchor.y - safeArea.min.y) * (hero.onFeet() ? 1 : 2) * (hero.hat ? HAT_HEADROOM : 1);
    const float room = std::min(safeArea.width() / shape.x, headroom / shape.y);
    hero.size = std::min(hero.size, std::max(room, SMALLEST_HERO));

    const float slack = std::clamp((safeArea.width() - hero.extent().x) / 2, 0.0f, 9.0f);
    hero.anchor.x = zone.centered ? ART_SIZE / 2 : safeArea.center().x + picture.random().Range(-slack, slack);
    return hero;
}

void BlockFriend(Composition& picture, const Subject& subject, float scale) {
    const Figure hero = picture.hero();
    const Zone& zone = *picture.cast().scene->backdrop->ZoneFor(subject);
    Figure figure = Dress(picture, subject, zone);
    const float size =
        scale * zone.heroSize.low * 0.52f * std::clamp(std::sqrt(subject.size / hero.subject->size), 0.55f, 1.2f);
    std::optional<Figure> best;
    float bestScore = 0;
    for (int attempt = 0; attempt < PLACES_TRIED; ++attempt) {
        const Vec2 share{picture.random().Value(), picture.random().Value()};
        figure.anchor = zone.area.PointAt(share);
        figure.size = size * (figure.onFeet() ? Lerp(0.8f, 1.1f, share.y) : 1);
        // Near the middle is better, since the board cuts the corners off.
        const float crowding = picture.Crowding(figure, true);
        const float score = crowding + glm::distance(figure.box().center(), Vec2(ART_SIZE / 2)) / 400;
        if (crowding < 0.12f && (!best || score < bestScore)) {
            best = figure;
            bestScore = score;
        }
    }
    if (!best)
        return;
    // Nearly every drawing faces left, so this turns a friend towards the hero.
    if (!subject.lettered)
        best->mirrored = best->anchor.x < hero.anchor.x;
    picture.Reserve(*best);
}

} // namespace

float HeroSameness(const Rect& a, const Rect& b) {
    const auto area = [](const Rect& rect) { return rect.empty() ? 0 : rect.width() * rect.height(); };
    const Rect mirrored{{1 - b.max.x, b.min.y}, {1 - b.min.x, b.max.y}};
    const float larger = std::max(area(a), area(b));
    return larger > 0 ? std::max(area(a.Intersection(b)), area(a.Intersection(mirrored))) / larger : 0;
}

namespace {

/// Of heroes blocked in turn at smaller sizes, off to a side, higher or lower, the first that keeps clear of every
/// place seen, or else the one least like any of them. A mirrored picture shows the same, so one side is tried for
/// both. A hero that stands keeps to its zone's ground.
Figure BlockFreshHero(Composition& picture, const Rect& safeArea, const std::vector<SeenHero>& seen) {
    constexpr std::array SHRINKS{1.0f, 0.85f, 0.72f, 0.6f, 0.5f, 0.42f};
    /// The share of the safe area that a hero off to a side leaves out.
    constexpr float ASIDE = 0.5f;
    const Rect picturePixels{Vec2(0), Vec2(picture.canvas().size())};
    const auto toShares = [&](const Rect& frame) {
        const Rect pixels = picture.canvas().ToPixels(frame);
        return Rect{pixels.min / picturePixels.max, pixels.max / picturePixels.max};
    };
    // The largest share of its bound that the hero has in common with a place seen.
    const auto likeness = [&](const Figure& hero) {
        float worst = 0;
        for (const SeenHero& other : seen)
            worst = std::max(worst, HeroSameness(toShares(hero.box()), other.box) / other.bound);
        return worst;
    };
    std::optional<Figure> best;
    float bestLikeness = std::numeric_limits<float>::max();
    for (const float shrink : SHRINKS) {
        for (const Vec2& aside : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1), Vec2(1, -1)}) {
            Rect area = safeArea;
            area.min.x += aside.x * safeArea.width() * ASIDE;
            area.min.y += std::max(aside.y, 0.0f) * safeArea.height() * ASIDE;
            area.max.y += std::min(aside.y, 0.0f) * safeArea.height() * ASIDE;
            Figure hero = BlockHero(picture, area);
            hero.size *= shrink;
            if (const float like = likeness(hero); like < bestLikeness) {
                best = hero;
                bestLikeness = like;
            }
            if (bestLikeness < CLEAR_SHARE)
                return *best;
        }
    }
    return *best;
}

} // namespace

void BlockFeatured(Composition& picture, const Rect& safeArea, const std::vector<SeenHero>& seen) {
    const Scene& scene = *picture.cast().scene;
    picture.Reserve(seen.empty() ? BlockHero(picture, safeArea) : BlockFreshHero(picture, safeArea, seen));

    SubjectList friends = scene.friends;
    foundation::Utils::Shuffle(friends, picture.random());
    std::ranges::stable_partition(friends,
                                  [&](const Subject* each) { return each->name != picture.cast().hero->name; });
    const Shot& shot = *picture.cast().shot;
    const int kin = shot.kin;
    for (int i = 0; i < kin; ++i)
        BlockFriend(picture, *picture.cast().hero, shot.kinSize);
    const float zoom = Zoom(picture.cast());
    const long count = std::lround(scene.backdrop->friendCount.Draw(picture.random()) / (zoom * zoom)) - kin;
    for (long i = 0; i < count && !friends.empty(); ++i)
        BlockFriend(picture, *friends[static_cast<std::size_t>(i) % friends.size()], 1);
}

} // namespace content
