#pragma once

#include "content/pictures/PictureComposer.h"
#include "content/worlds/WorldDesigner.h"
#include "puzzle/records/LevelProperties.h"

#include <map>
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
