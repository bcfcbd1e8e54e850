/*
 * Translates the registry's keywords into creation and destruction modes. Both parsers compare
 * normalized text with fixed spellings and share the two level tests, so a level keyword means the
 * same event in either field.
 */
#include "ui/menus/MenuProperties.h"

#include "foundation/utils/Text.h"

#include <algorithm>
#include <initializer_list>

namespace ui {

namespace {

bool Matches(std::string_view keyword, std::initializer_list<std::string_view> spellings) {
    // Only the keyword is normalized, so the spellings must be listed in the form that
    // NormalizedString returns.
    return std::ranges::find(spellings, foundation::Utils::NormalizedString(keyword)) != spellings.end();
}

bool MeansLevelLoaded(std::string_view keyword) {
    return Matches(keyword, {"levelstarted", "onlevelstarted", "levelloaded", "onlevelloaded"});
}

bool MeansLevelUnloaded(std::string_view keyword) {
    return Matches(keyword, {"levelunloaded", "onlevelunloaded", "levelended", "onlevelended"});
}

} // namespace

CreationMode ParseCreationMode(std::string_view keyword) {
    // No spelling occurs in two of the lists, so the order of these tests does not affect the
    // result.
    if (Matches(keyword, {"initorunload", "initorlevelunloaded", "oninitorlevelunloaded"}))
        return CreationMode::ON_INIT_OR_LEVEL_UNLOADED;
    if (MeansLevelLoaded(keyword))
        return CreationMode::ON_LEVEL_LOADED;
    if (MeansLevelUnloaded(keyword))
        return CreationMode::ON_LEVEL_UNLOADED;
    return Matches(keyword, {"show", "onshow"}) ? CreationMode::ON_SHOW : CreationMode::ON_INIT;
}

DestructionMode ParseDestructionMode(std::string_view keyword) {
    if (MeansLevelLoaded(keyword))
        return DestructionMode::ON_LEVEL_LOADED;
    if (MeansLevelUnloaded(keyword))
        return DestructionMode::ON_LEVEL_UNLOADED;
    // A keyword that only the other parser knows counts as unknown: "onshow" gives ON_QUIT here,
    // as "onhide" gives ON_INIT above. Nothing is logged, so a misspelt keyword shows only in the
    // menu's behaviour.
    return Matches(keyword, {"hide", "onhide"}) ? DestructionMode::ON_HIDE : DestructionMode::ON_QUIT;
}

MenuProperties::MenuProperties(const engine::Json& entry)
    : prefab(entry.value("prefab", "")), creationMode(ParseCreationMode(entry.value("create", ""))),
      destructionMode(ParseDestructionMode(entry.value("destroy", ""))) {}

} // namespace ui
