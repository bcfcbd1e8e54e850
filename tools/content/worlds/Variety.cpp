#include "content/worlds/Variety.h"

#include "content/pictures/EvenRun.h"
#include "content/worlds/Fairness.h"
#include "engine/io/ImageCodec.h"

#include <fmt/format.h>

#include <map>

namespace content {

using namespace engine;
using namespace puzzle;

std::string CommonestSubject::Describe() const {
    return fmt::format("{} of {} pictures show {}/{}", pictures, of, subject.set, subject.figure);
}

CommonestSubject FindCommonestSubject(const WorldPlan& plan, const PictureComposer& composer,
                                      const WorldFiles& authored) {
    const int levels = plan.world.levelCount;
    const auto subjects = composer.MainSubjects(plan.theme, levels);
    std::map<MainSubject, int> counts;
    CommonestSubject commonest;
    for (int index = 0; index < levels; ++index) {
        if (authored.contains(GetPictureFileName(GetGeneratedPictureName(index))))
            continue;
        ++commonest.of;
        const MainSubject& subject = subjects[static_cast<std::size_t>(index)];
        if (const int count = ++counts[subject]; count > commonest.pictures) {
            commonest.subject = subject;
            commonest.pictures = count;
        }
    }
    return commonest;
}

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
    if (const CommonestSubject commonest = FindCommonestSubject(plan, composer, authored); commonest.TooCommon())
        throw std::runtime_error(fmt::format("{}, more than one in {}: give its recipe more subjects or picture sets",
                                             commonest.Describe(), CommonestSubject::MAX_SHARE_DENOMINATOR));
    std::map<int, PictureLook> looks;
    const auto all = composer.Looks(plan.theme, plan.world.levelCount);
    for (int index = 0; index < std::ssize(all); ++index)
        if (!authored.contains(GetPictureFileName(GetGeneratedPictureName(index))))
            looks[index] = all[static_cast<std::size_t>(index)];
    if (const std::string lookalikes = FindLookalikes(looks); !lookalikes.empty())
        throw std::runtime_error(lookalikes + ": give its recipe more backdrops, palettes or subjects");
}

void CheckDetail(std::span<const LevelProperties> levels, const WorldFiles& files) {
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
