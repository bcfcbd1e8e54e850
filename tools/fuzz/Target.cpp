/*
 * Finds targets by name in a constant table of factory functions, and turns broken promises into
 * exceptions. Listing the names builds no target.
 */
#include "fuzz/Targets.h"

#include <fmt/ranges.h>

#include <stdexcept>

namespace fuzz {

namespace {

constexpr std::pair<std::string_view, std::unique_ptr<Target> (*)()> TARGETS[] = {
    {"profile-file", MakeProfileFileTarget},
    {"profile", MakeProfileTarget},
    {"saved-game", MakeSavedGameTarget},
    {"level", MakeLevelTarget},
    {"bundle", MakeBundleTarget},
    {"time-answer", MakeTimeAnswerTarget},
    {"version-answer", MakeVersionAnswerTarget},
    {"rich-text", MakeRichTextTarget}};

} // namespace

std::vector<std::string_view> TargetNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, make] : TARGETS)
        names.push_back(name);
    return names;
}

std::unique_ptr<Target> MakeTarget(std::string_view name) {
    for (const auto& [known, make] : TARGETS) {
        // The whole name must match, so "profile" passes over "profile-file", which stands before
        // it.
        if (known == name)
            return make();
    }
    throw std::runtime_error(fmt::format("there is no target \"{}\", only {}", name, fmt::join(TargetNames(), ", ")));
}

// The promise completes the message, as in "it should hold that a text has a size". Thrown inside
// the fuzzer's noexcept callback, it ends the process.
void Require(bool holds, std::string_view promise) {
    if (!holds)
        throw std::logic_error(fmt::format("it should hold that {}", promise));
}

} // namespace fuzz
