/*
 * Loads the drawings, palettes, subjects and backdrops once into a Library, and draws pictures of
 * parsed themes from it. Compose casts a level, seeds one random generator, places the featured
 * figures, paints the backdrop, notes what was painted if asked, and applies the scene's finish
 * last. The generator passes through these steps in turn, so an extra draw in an early step
 * changes what later ones get. Looks and MainSubjects stop after the casting and paint nothing.
 */
#include "content/pictures/PictureComposer.h"

#include "content/core/Files.h"
#include "content/core/Fingerprint.h"
#include "content/pictures/Blocking.h"

#include <fmt/format.h>

#include <deque>

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The picture sets that subjects are drawn from, the usual one first.
constexpr std::array PICTURE_SETS{"noto", "fluent-emoji-flat", "fluent-emoji", "twemoji"};

/// Hands a file's text to `read`, and puts the file's name before any error.
template <typename Read>
auto Load(const fs::path& file, Read read) {
    // Stands outside the try block, so an error from reading passes on unchanged; errors from
    // `read` get the prefix and become `std::runtime_error`.
    const std::string text = ReadFile(file);
    try {
        return read(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

// Members are built in the order of their declaration, and later ones are handed earlier ones:
// `icons` before `art`, `art` and `palettes` before `subjects`, and these three before `stock`.
// The constructor's body then adds symbols, describes subjects and parses backdrops, in that
// order, so that each step can look up what the earlier ones added.
struct PictureComposer::Library {
    explicit Library(const fs::path& content)
        : folder(content / "backdrops"), icons(LoadSets(content)), art(ListSets(icons)),
          palettes(Load(folder / "palettes.json", [](const auto& text) { return ParsePalettes(ParseJson(text)); })),
          subjects(art, Lookup(palettes, "day", "palette")) {
        for (const fs::path& file : ListFiles(folder / "art", ".svg"))
            Load(file, [&](const auto& text) { art.AddSymbols(text); });
        Load(folder / "subjects.json", [&](const auto& text) { subjects.Describe(ParseJson(text)); });
        const Json parts = ReadJsonInput(folder / "parts.json");
        // The file's name without its extension becomes the backdrop's name, by which recipes ask
        // for it.
        for (const fs::path& file : ListFiles(folder / "scenes", ".json"))
            backdrops[file.stem()] =
                Load(file, [&](const auto& text) { return ParseBackdrop(file.stem(), ParseJson(text), parts, stock); });
        fingerprint.AddFolder(folder);
    }

    static std::deque<std::pair<std::string, IconSet>> LoadSets(const fs::path& content) {
        // A deque does not move its elements when it grows at the end, so an IconSet can be built
        // in place and stay there.
        std::deque<std::pair<std::string, IconSet>> sets;
        for (const char* name : PICTURE_SETS)
            sets.emplace_back(name, content / "node_modules/@iconify-json" / name / "icons.json");
        return sets;
    }

    // Keeps the order of `sets`, so that a set's number in the art is also its index in `icons`,
    // which `Compose` and `Looks` rely on. The list points into `sets`, which must outlive it.
    static ArtSet::IconSets ListSets(const std::deque<std::pair<std::string, IconSet>>& sets) {
        ArtSet::IconSets list;
        for (const auto& [name, set] : sets)
            list.emplace_back(name, &set);
        return list;
    }

    fs::path folder;
    std::deque<std::pair<std::string, IconSet>> icons;
    ArtSet art;
    Palettes palettes;
    Subjects subjects;
    Stock stock{art, subjects, palettes};
    std::map<std::string, Backdrop> backdrops;
    // Shared by every call of `Compose`, which may change it although it is const, because
    // constness does not pass through the pointer to the library.
    SpriteCache sprites;
    // Qualified because the composer's method of the same name would hide the type here.
    content::Fingerprint fingerprint;
};

PictureComposer::PictureComposer(const fs::path& contentFolder) : m_library(std::make_unique<Library>(contentFolder)) {}

// Defined here, where Library is complete, as the unique pointer needs for deleting it.
PictureComposer::~PictureComposer() = default;

PictureTheme PictureComposer::ParseTheme(const Json& picture) const {
    try {
        return std::make_shared<ThemeData>(ParseThemeData(picture, m_library->backdrops, m_library->stock));
    } catch (const Json::exception& error) {
        throw std::runtime_error(error.what());
    }
}

Bitmap PictureComposer::Compose(const PictureTheme& theme, const PictureRequest& request,
                                PictureContents* contents) const {
    Cast cast = CastLevel(*theme, request.levelIndex);
    if (const auto& lights = cast.scene->palettes; request.lightShift != 0) {
        // Counts on from the dealt palette and wraps at the end: with three palettes, the third
        // dealt and a shift of 2, index (2 + 2) % 3 = 1 is shown.
        const auto dealt = std::ranges::find(lights, cast.palette) - lights.begin();
        cast.palette = lights[static_cast<std::size_t>(dealt + request.lightShift) % lights.size()];
    }
    // The theme's text is part of the seed, so an edit to the recipe can rearrange its pictures.
    // Light, rim and size are not, so changing them starts from the same random numbers.
    const auto seed =
        content::Fingerprint().Add(fmt::format("{} {} {}", theme->source, request.levelIndex, request.seed));
    Random random(static_cast<std::int32_t>(seed.value() >> 16));

    Canvas canvas(request.size, random.Range(0, 2) == 1);
    Composition picture(cast, canvas, m_library->subjects, m_library->sprites, random, request.dressing);
    // The named drawings of a backdrop's own count as those of a set named after the backdrop.
    const std::string& backdrop = cast.scene->backdrop->name;
    const auto drawingOf = [&](const Subject& subject) {
        return MainSubject{m_library->icons[static_cast<std::size_t>(subject.set)].first, subject.figure};
    };
    // Two tests, because a subject is known by its set and figure, but a backdrop's own drawing by
    // its name alone.
    if (!request.spent.empty())
        picture.Spare([&](const Subject& subject) { return request.spent.contains(drawingOf(subject)); },
                      [&](const std::string& drawing) {
                          return request.spent.contains({backdrop, drawing});
                      });
    if (request.boldRim)
        picture.painter().BoldenRim();
    BlockFeatured(picture, canvas.ToFrame(request.safeArea), request.heroSeen);
    cast.scene->backdrop->paint(picture);
    Bitmap bitmap = picture.canvas().ToBitmap();
    if (contents) {
        const auto describe = [&](const Figure& figure) {
            const MainSubject drawing = drawingOf(*figure.subject);
            return PaintedDrawing{drawing, canvas.ToPixels(figure.box()),
                                  !figure.featured && !figure.landmark &&
                                      m_library->art.MainIcon(figure.subject->name).empty()};
        };
        // Replaces whatever the caller's list held, with the hero first.
        contents->drawings = {describe(picture.hero())};
        contents->backdrop = cast.scene->backdrop->name;
        // A canvas of its own leaves the picture untouched; it is mirrored alike, so that the mask
        // lies over the hero.
        Canvas silhouette(request.size, canvas.mirrored());
        FigurePainter(silhouette, *cast.palette, m_library->subjects, m_library->sprites)
            .PaintSilhouette(picture.hero(), {1, 1, 1, 1});
        contents->hero.clear();
        for (const Color32 pixel : silhouette.ToBitmap().pixels)
            contents->hero.push_back(pixel.r >= 128);
        for (const Figure& figure : picture.painted())
            if (figure.subject != picture.hero().subject || figure.anchor != picture.hero().anchor)
                contents->drawings.push_back(describe(figure));
        for (const std::string& drawing : picture.shown())
            contents->drawings.push_back({{backdrop, drawing}, {Vec2(0), Vec2(request.size)}});
    }
    // Comes after the contents are noted, so the boxes and the hero's mask describe the picture
    // before the finish.
    if (cast.scene->finish)
        return cast.scene->finish(bitmap, random);
    return bitmap;
}

// Built on `Looks`, so that the two lists agree level by level.
std::vector<MainSubject> PictureComposer::MainSubjects(const PictureTheme& theme, int levelCount) const {
    std::vector<MainSubject> subjects;
    for (const PictureLook& look : Looks(theme, levelCount))
        subjects.push_back(look.subject);
    return subjects;
}

// The palette named is the one dealt; a request's `lightShift` plays no part here.
std::vector<PictureLook> PictureComposer::Looks(const PictureTheme& theme, int levelCount) const {
    std::vector<PictureLook> looks;
    for (const Cast& cast : CastLevels(*theme, levelCount))
        looks.push_back({{m_library->icons[static_cast<std::size_t>(cast.set())].first, cast.hero->figure},
                         cast.scene->backdrop->name,
                         cast.palette->name,
                         std::string(cast.shot->name)});
    return looks;
}

std::string PictureComposer::Fingerprint(const PictureTheme& theme) const {
    // Adds the theme to a copy, so the library's own fingerprint stays the same for the next
    // theme.
    return fmt::format("{:016x}", content::Fingerprint(m_library->fingerprint).Add(theme->source).value());
}

} // namespace content
