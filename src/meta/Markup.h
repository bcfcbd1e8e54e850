#pragma once

#include <string>
#include <string_view>

// The rich text that the menus put around amounts and names.
namespace meta {

/// A number after its small picture.
std::string CoinsText(int coins);
std::string StarsText(int stars);

/// The tags around what a popup's sentence stresses.
inline constexpr std::string_view STRESS_BEGIN = "<color=#FFE343FF>";
inline constexpr std::string_view STRESS_END = "</color>";
std::string Stressed(std::string_view text);

} // namespace meta
