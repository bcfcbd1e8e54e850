#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys the game knows. Escape is the back key.
enum class Key {
    ESCAPE,
    RETURN,
    BACKSPACE,
    DELETE,
    HOME,
    END,
    LEFT,
    RIGHT,
    UP,
    DOWN,
    PAGE_UP,
    PAGE_DOWN,
    DIGIT_0,
    DIGIT_1,
    DIGIT_2,
    DIGIT_3,
    DIGIT_4,
    DIGIT_5,
    DIGIT_6,
    DIGIT_7,
    DIGIT_8,
    DIGIT_9,
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::DIGIT_9) + 1;

constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::DIGIT_0) + digit);
}

/// From its name: "Escape", "Return", "PageUp", "Left", "1", and so on.
std::optional<Key> ParseKey(std::string_view name);

} // namespace engine
