#include "content/worlds/Variety.h"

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

void CheckVariety(const WorldPlan& plan, const PictureComposer& composer, const WorldFiles& authored) {
    if (plan.world.weeklyPuzzle)
        return;
    if (const CommonestSubject commonest = FindCommonestSubject(plan, composer, authored); commonest.TooCommon())
        throw std::runtime_error(fmt::format("{}, more than one in {}: give its recipe more subjects or picture sets",
                                             commonest.Describe(), CommonestSubject::MAX_SHARE_DENOMINATOR));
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
