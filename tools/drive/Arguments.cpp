/*
 * Reads a command's arguments off the front of its line. Each call cuts what it reads from the
 * shared rest, so calls must follow the order of the arguments; Name and Text take all that is
 * left, and End refuses a leftover word. The views returned point into the caller's text and last
 * no longer than it does.
 */
#include "drive/Arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace drive {

namespace {

constexpr std::string_view SPACES = " \t";
constexpr double MAX_COORDINATE = 100'000;

void SkipSpaces(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
}

} // namespace

std::string_view Arguments::Word() {
    SkipSpaces(m_rest);
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of(SPACES));
    m_rest.remove_prefix(word.size());
    return word;
}

double Arguments::Number(double min, double max) {
    const std::string_view word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The word must be used up, so "12px" fails. The range is tested in the positive, so that
    // "nan", which from_chars accepts, fails too.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= min && number <= max))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    return number;
}

engine::Vec2 Arguments::Point() {
    const double x = Number(-MAX_COORDINATE, MAX_COORDINATE);
    return {x, Number(-MAX_COORDINATE, MAX_COORDINATE)};
}

std::string_view Arguments::Name() {
    SkipSpaces(m_rest);
    if (m_rest.empty())
        throw std::invalid_argument("an argument is missing");
    const std::string_view name = std::exchange(m_rest, {});
    return name.substr(0, name.find_last_not_of(SPACES) + 1);
}

std::string_view Arguments::Text() {
    // Needs the separating space and one character after it. Further spaces are kept: two spaces
    // and "hi" give " hi".
    if (m_rest.size() < 2)
        throw std::invalid_argument("the text is missing");
    return std::exchange(m_rest, {}).substr(1);
}

void Arguments::End() {
    if (const std::string_view word = Word(); !word.empty())
        throw std::invalid_argument(fmt::format("\"{}\" is one argument too many", word));
}

} // namespace drive
