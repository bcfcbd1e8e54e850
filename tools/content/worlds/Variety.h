#pragma once

#include "content/pictures/PictureComposer.h"
#include "content/worlds/Likeness.h"
#include "content/worlds/WorldDesigner.h"
#include "puzzle/records/LevelProperties.h"

#include <map>
#include <optional>
#include <set>
#include <span>

namespace content {

/// The main subject that most of a world's pictures share, and how many of them do.
struct CommonestSubject {
    MainSubject subject;
    int pictures = 0;
    /// The pictures counted: the generated ones that no hand-made picture replaces.
    int of = 0;

    /// The builder allows no drawing to be the subject of more than this share of a world's pictures, or of more
    /// than one picture in a world of fewer than that many.
    static constexpr int MAX_SHARE_DENOMINATOR = 4;
    bool TooCommon() const { return pictures > 1 && pictures * MAX_SHARE_DENOMINATOR > of; }
    /// Like "5 of 25 pictures show noto/hedgehog".
    std::string Describe() const;
};

/// Why a picture may not join its world.
struct Refusal {
    enum Kind {
        /// Its hero hardly stands out from what surrounds it.
        LOST,
        /// A player would take it for another picture of the world.
        NEAR_COPY,
        /// It shows a drawing that too many pictures of the world show.
        COMMON,
    };
    Kind kind;
    std::string reason;
};

/// Judges each picture drawn for a world against those taken before it, and refuses one that a player would find
/// repetitive or could not make out: a near-copy of another, a drawing in more than a quarter of the world's pictures,
/// or a hero that hardly stands out from what surrounds it.
class PictureJudge {
public:
    /// `heroes` are the main subjects of the world's levels as dealt, whose places it keeps for them. A week, one
    /// picture, has none, and only its hero is judged.
    explicit PictureJudge(std::vector<MainSubject> heroes = {});

    /// Why the picture of a level may not join the world, if it may not.
    std::optional<Refusal> Refuse(int level, const engine::Bitmap& picture, const PictureContents& contents) const;
    void Take(int level, const engine::Bitmap& picture, const PictureContents& contents);

    /// Where the pictures taken show a hero that the next, of `hero` in `backdrop`, would recall in the same place
    /// (`NearCopyBound`), for it to keep clear of, after the places given.
    std::vector<SeenHero> PlacesOf(const MainSubject& hero, const std::string& backdrop,
                                   std::vector<SeenHero> places = {}) const;

    /// The drawings that the picture of a level may not show but as its hero, since one more picture of them would
    /// leave too few places for them, counting the heroes of the levels after it.
    std::set<MainSubject> Spent(int level) const;

    /// The most pictures of the world that one drawing may appear in.
    int Cap() const;

private:
    std::vector<MainSubject> m_heroes;
    std::map<int, Likeness> m_taken;
    std::map<MainSubject, int> m_drawings;

    /// How many pictures would show the drawing if the level's showed it too.
    int CountWith(int level, const MainSubject& drawing) const;
};

/// Counts the main subjects of the generated pictures of a world of the map or a daily one.
CommonestSubject FindCommonestSubject(const WorldPlan& plan, const PictureComposer& composer,
                                      const WorldFiles& authored);

/// The first two levels that a player would take for the same picture: the same hero in the same backdrop, in the
/// same shot or the same light. Or else a backdrop that comes back at a fixed interval, which makes a pattern. Empty
/// when there is none. `looks` are those of the generated levels, by index.
std::string FindLookalikes(const std::map<int, PictureLook>& looks);

/// Throws, naming the world's commonest subject, if that is too common, or the levels that look alike. A week,
/// being one picture, always passes.
void CheckVariety(const WorldPlan& plan, const PictureComposer& composer, const WorldFiles& authored);

/// Throws, naming the level and the piece, if a piece shows too little of the picture to tell where it belongs.
void CheckDetail(std::span<const puzzle::LevelProperties> levels, const WorldFiles& files);

} // namespace content
