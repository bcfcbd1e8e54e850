#pragma once

#include "content/pictures/PictureComposer.h"
#include "content/worlds/WorldDesigner.h"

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

/// Throws, naming the world's commonest subject, if that is too common. A week, being one picture, always passes.
void CheckVariety(const WorldPlan& plan, const PictureComposer& composer, const WorldFiles& authored);

/// Throws, naming the level and the piece, if a piece shows too little of the picture to tell where it belongs.
void CheckDetail(std::span<const puzzle::LevelProperties> levels, const WorldFiles& files);

} // namespace content
