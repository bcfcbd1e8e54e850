/*
 * Lists the stored fields of each group of settings and saves the groups as nested objects under
 * their own keys.
 */
#include "foundation/profile/ProfileSettings.h"

namespace foundation {

auto ProfileSettings::General::fields() -> std::vector<Field> {
    return {{"language", &language}, {"notifications", &notifications}};
}

auto ProfileSettings::Audio::fields() -> std::vector<Field> {
    return {{"musicVolume", &musicVolume}, {"effectsVolume", &effectsVolume}};
}

auto ProfileSettings::Rating::fields() -> std::vector<Field> {
    return {{"timesShown", &timesShown},
            {"doNotAskAgain", &doNotAskAgain},
            {"rated", &rated},
            {"lastRequested", &lastRequested}};
}

engine::Json ProfileSettings::Save(engine::DateTime timestamp) {
    // `SaveEach` asks for the object inside, which a default null value does not have, so this
    // must start as an object.
    engine::Json data = engine::Json::object();
    SaveEach(entries(), timestamp, data);
    return data;
}

} // namespace foundation
