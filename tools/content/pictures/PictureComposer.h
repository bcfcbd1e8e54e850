#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace content {

struct ThemeData;

/// The "picture" object of a recipe, read and checked. Cheap to copy; valid for as long as its composer lives.
using PictureTheme = std::shared_ptr<const ThemeData>;

/// The drawing that a picture is about, and the set it is drawn from: the same in another place, size or hue is the
/// same subject to a player.
struct MainSubject {
    std::string set;
    std::string figure;

    auto operator<=>(const MainSubject&) const = default;
};

/// Where another picture of the world shows a hero that a new one's would recall: in shares of the picture with y
/// down, and the share in common (as `HeroSameness` measures it) from which the two would be near-copies.
struct SeenHero {
    engine::Rect box;
    float bound = 1;
};

/// Which picture of a theme to draw, and how large.
struct PictureRequest {
    /// Chooses the scene, its palette and its subject, so that neighbouring levels differ. A seasonal theme takes it
    /// as the number of weeks since the first week of some year, at 53 to the year: `53 * years + week - 1`.
    int levelIndex = 0;
    /// Chooses the layout: another seed gives the same subject in a rearranged scene.
    std::uint32_t seed = 0;
    engine::Vec2i size{768, 768};
    /// The part sure to lie on the board, where the subject goes, in shares of the size from the bottom left corner.
    engine::Rect safeArea{{0.15f, 0.15f}, {0.85f, 0.85f}};
    /// Where other pictures of the world show a hero that this one's would recall: the hero keeps as clear of those
    /// places as the safe area lets it, so that it never returns in the same place and size.
    std::vector<SeenHero> heroSeen;
    /// Drawings that other pictures of the world show as often as they may: this one shows none of them but its hero.
    std::set<MainSubject> spent;
    /// Shows the scene in the light that many places further on in its list of palettes.
    int lightShift = 0;
    /// Sets the hero off with a bold outline, for a hero that no light of its scene shows clearly.
    bool boldRim = false;
    /// Multiplies how much is scattered about the backdrop: clouds, flowers, stones. A picture cut into smaller
    /// pieces than a level's needs more, so that no piece shows bare sky or water alone.
    float dressing = 1;
};

/// What a player takes in of a picture at a glance: what it is about, where, in what light, and how close.
struct PictureLook {
    MainSubject subject;
    std::string backdrop;
    std::string palette;
    std::string framing;
};

/// A drawing as a picture shows it.
struct PaintedDrawing {
    MainSubject drawing;
    /// Where it lies, in pixels of the picture with y down.
    engine::Rect box;
    /// Neither the hero nor a friend, and one of the backdrops' own drawings of lines alone rather than an icon of a
    /// picture set, strewn about rather than put in its place: a cloud, a tuft, a stone.
    bool scenery = false;
};

/// What a picture was drawn with, for the builder to judge it by: every figure painted, the hero first.
struct PictureContents {
    std::vector<PaintedDrawing> drawings;
    /// For each pixel, row by row from the top, whether the hero's own drawing covers it.
    std::vector<bool> hero;
    /// The backdrop that the scene is painted in.
    std::string backdrop;
};

/// Draws the puzzles' pictures: a backdrop of our own with subjects of the picture set placed in it.
/// Every operation may be called from any thread, and the same request always gives the same pixels.
class PictureComposer {
public:
    /// `contentFolder` is the project's `content/`. Throws `std::runtime_error`, naming the file, on bad data.
    explicit PictureComposer(const std::filesystem::path& contentFolder);
    ~PictureComposer();

    /// Throws `std::runtime_error` naming the unknown key, subject, backdrop or palette.
    PictureTheme ParseTheme(const engine::Json& picture) const;

    /// An opaque picture, and, if asked, what it shows.
    engine::Bitmap Compose(const PictureTheme& theme, const PictureRequest& request,
                           PictureContents* contents = nullptr) const;

    /// What the pictures of levels 0 to `levelCount - 1` show, without drawing them.
    std::vector<MainSubject> MainSubjects(const PictureTheme& theme, int levelCount) const;
    std::vector<PictureLook> Looks(const PictureTheme& theme, int levelCount) const;

    /// Changes whenever the theme, or any data that its pictures are drawn from, changes.
    std::string Fingerprint(const PictureTheme& theme) const;

private:
    struct Library;
    std::unique_ptr<Library> m_library;
};

} // namespace content
