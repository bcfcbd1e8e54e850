/*
 * Wraps numbers and text in sprite and colour tags; numbers get no thousands separators, so 1500
 * stays "1500".
 */
#include "meta/Markup.h"

#include <fmt/format.h>

namespace meta {

std::string CoinsText(int coins) {
    return fmt::format(R"(<sprite="Coin" name="Coin">{})", coins);
}

std::string StarsText(int stars) {
    return fmt::format(R"(<sprite name="StarSmall">{})", stars);
}

std::string Stressed(std::string_view text) {
    return fmt::format("{}{}{}", STRESS_BEGIN, text, STRESS_END);
}

} // namespace meta
