#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

/// Changes of case and other small conversions of UTF-8 text.
namespace foundation::Utils {

/// "levelEditorScreen" gives "Level Editor Screen". Every capital starts a word.
std::string ToTitleCase(std::string_view text);
/// "level editor" gives "LevelEditor".
std::string ToPascalCase(std::string_view text);
/// "level editor" gives "levelEditor". A single letter stays a capital.
std::string ToCamelCase(std::string_view text);
/// "LevelStarted" gives "level_started".
std::string ToSnakeCase(std::string_view text);
/// "worldSelection" gives "world-selection".
std::string ToKebabCase(std::string_view text);

/// The form in which keywords read from files are compared: lower case, trimmed, without "_", "-", " " and "'".
std::string NormalizedString(std::string_view text);

/// "rrggbb" in lower case, without the alpha.
std::string ColorToHex(engine::Color32 color);

/// The "mailto:" link that starts a message. An empty body is left out.
std::string MailLink(std::string_view to, std::string_view subject, std::string_view body);
/// Opens that link in the player's mail program.
void SendEmail(std::string_view to, std::string_view subject, std::string_view body);

} // namespace foundation::Utils
