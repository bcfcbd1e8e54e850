/*
 * Converts the week's record to and from JSON and builds the name of its thumbnail.
 */
#include "puzzle/records/WeeklyPuzzleProperties.h"

#include "foundation/config/JSONUtils.h"

#include <fmt/format.h>

namespace puzzle {

using namespace engine;
using namespace foundation::JSONUtils;

WeeklyPuzzleProperties WeeklyPuzzleProperties::Deserialize(const Json& json) {
    return {AsInt(Member(json, "year")), AsInt(Member(json, "week")), AsText(Member(json, "thumbnail"))};
}

Json WeeklyPuzzleProperties::Serialize() const {
    return {{"year", year}, {"week", week}, {"thumbnail", thumbnail}};
}

std::string WeeklyPuzzleProperties::GetThumbnailName() const {
    // The week is padded to two digits: year 2021 and week 5 give "ImageThumbnail202105".
    return fmt::format("ImageThumbnail{}{:02}", year, week);
}

} // namespace puzzle
