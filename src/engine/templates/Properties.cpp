/*
 * Turns the JSON members of one object or component into typed fields and remembers which of them
 * were asked for. A typed `Read` ends in `Take`, which finds the value and records its address;
 * the richer types first read a plain text or a row of numbers and convert that.
 * `RejectUnreadKeys` compares the record with the members, so it belongs after the last read. The
 * values, the object and the colours are held by reference and must outlive the reader.
 */
#include "engine/templates/Properties.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

// The check comes before the assignment, so a value of the wrong kind throws with the field still
// untouched. `key` and `kind` serve only the message, as in "enabled" must be true or false.
template <typename T>
bool Assign(const Json* value, bool (Json::*isRightKind)() const noexcept, T& field, std::string_view key,
            std::string_view kind) {
    if (!value)
        return false;
    if (!(value->*isRightKind)())
        Properties::Fail(key, fmt::format("must be {}", kind));
    field = value->get<T>();
    return true;
}

} // namespace

Properties::Properties(const Json& values, SceneObject& object, const ColorNames& colors)
    : m_values(values), m_object(object), m_colors(colors) {}

bool Properties::Read(std::string_view key, bool& field) {
    return Assign(Take(key), &Json::is_boolean, field, key, "true or false");
}

bool Properties::Read(std::string_view key, int& field) {
    // Goes by how the number is written: 4 passes, while 4.0 is a floating-point value in JSON and
    // is refused. The float version takes both.
    return Assign(Take(key), &Json::is_number_integer, field, key, "a whole number");
}

bool Properties::Read(std::string_view key, float& field) {
    return Assign(Take(key), &Json::is_number, field, key, "a number");
}

bool Properties::Read(std::string_view key, std::string& field) {
    return Assign(Take(key), &Json::is_string, field, key, "a text");
}

bool Properties::Read(std::string_view key, Vec2& field) {
    std::array<float, 2> numbers{};
    if (!ReadNumbers(key, numbers))
        return false;
    field = {numbers[0], numbers[1]};
    return true;
}

bool Properties::Read(std::string_view key, Rect& field) {
    std::array<float, 4> numbers{};
    if (!ReadNumbers(key, numbers))
        return false;
    // The last two numbers are a size, not a corner: [10, 20, 30, 40] starts at (10, 20) and is 30
    // wide and 40 high.
    field = Rect::FromSize({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    return true;
}

bool Properties::Read(std::string_view key, Insets& field) {
    std::array<float, 4> numbers{};
    if (!ReadNumbers(key, numbers))
        return false;
    field = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

// Splits the text at its first space. "gold 0.5" gives the name "gold" and the alpha 0.5; "gold"
// alone has no space, so `substr` takes the whole text and alpha stays 1. A colour of the styles
// is preferred, and only an unknown name is parsed as a hex colour.
bool Properties::Read(std::string_view key, Color32& field) {
    std::string text;
    if (!Read(key, text))
        return false;

    const auto space = text.find(' ');
    const std::string name = text.substr(0, space);
    const auto named = m_colors.find(name);
    const auto color = named != m_colors.end() ? named->second : Color32::Parse(name);
    float alpha = 1;
    const char* end = text.data() + text.size();
    // The number must reach to the end of the text, so "gold 0.5x" is refused: parsing stops at
    // the x, short of `end`.
    if (!color || (space != std::string::npos && std::from_chars(text.data() + space + 1, end, alpha).ptr != end))
        Fail(key, fmt::format("names no colour: \"{}\"", text));
    field = (Color(*color) * Color(1, 1, 1, alpha)).ToColor32();
    return true;
}

bool Properties::Read(std::string_view key, Color& field) {
    Color32 color;
    if (!Read(key, color))
        return false;
    field = color;
    return true;
}

bool Properties::Read(std::string_view key, const Sprite*& field) {
    std::string name;
    if (!Read(key, name))
        return false;
    // The field only points at the sprite and does not own it.
    field = &runtime().resources().GetSprite(name);
    return true;
}

bool Properties::Read(std::string_view key, std::shared_ptr<Texture>& field) {
    std::string path;
    if (!Read(key, path))
        return false;
    field = runtime().resources().LoadTexture(path);
    return true;
}

bool Properties::Read(std::string_view key, std::shared_ptr<Material>& field) {
    std::string name;
    if (!Read(key, name))
        return false;
    field = runtime().resources().CreateMaterial(name);
    return true;
}

// The nearest match wins: the search starts below the component's own object and widens by one
// ancestor at a time, ending after the one without a parent. Objects of the surrounding scene can
// therefore be found too, but only if nothing closer has that name.
bool Properties::Read(std::string_view key, Ref<SceneObject>& field) {
    std::string path;
    if (!Read(key, path))
        return false;
    for (SceneObject* scope = &m_object; scope; scope = scope->parent()) {
        if (SceneObject* found = scope->Find(path)) {
            field = found;
            return true;
        }
    }
    Fail(key, fmt::format("names no object: \"{}\"", path));
}

bool Properties::ReadPoint(std::string_view key, Vec2& field) {
    const Json* value = Take(key);
    // Absent keys and values that are not text go on to the `Vec2` version, which handles both.
    // The key is then taken twice, which does no harm, as the record is only searched for
    // presence.
    if (!value || !value->is_string())
        return Read(key, field);
    return Read(key, field,
                {{"top-left", {0, 1}},
                 {"top", {0.5f, 1}},
                 {"top-right", {1, 1}},
                 {"left", {0, 0.5f}},
                 {"center", {0.5f, 0.5f}},
                 {"right", {1, 0.5f}},
                 {"bottom-left", {0, 0}},
                 {"bottom", {0.5f, 0}},
                 {"bottom-right", {1, 0}}});
}

// Records the address of the value, not the name, so `m_values` must not change while this reader
// is in use. Absent keys are not recorded. Values that are not a JSON object make `get_ref` throw
// here.
const Json* Properties::Take(std::string_view key) {
    for (const auto& [name, value] : m_values.get_ref<const Json::object_t&>()) {
        if (name == key)
            return m_taken.emplace_back(&value);
    }
    return nullptr;
}

// Catches misspelt keys: a member whose address was never recorded by `Take` is one that no reader
// knows.
void Properties::RejectUnreadKeys() const {
    for (const auto& [name, value] : m_values.get_ref<const Json::object_t&>()) {
        if (std::ranges::find(m_taken, &value) == m_taken.end())
            throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
    }
}

void Properties::Fail(std::string_view key, std::string_view problem) {
    throw std::runtime_error(fmt::format("\"{}\" {}", key, problem));
}

const Json* Properties::TakeArray(std::string_view key) {
    const Json* value = Take(key);
    if (value && !value->is_array())
        Fail(key, "must be a list");
    return value;
}

// Fills `numbers` from a list of exactly that length or repeats a single number. For four numbers,
// 8 gives 8, 8, 8, 8. A list of two is not accepted as a list, so the loop tests the array itself,
// finds no number and fails.
bool Properties::ReadNumbers(std::string_view key, std::span<float> numbers) {
    const Json* value = Take(key);
    if (!value)
        return false;
    const bool isList = value->is_array() && value->size() == numbers.size();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Json& number = isList ? (*value)[i] : *value;
        if (!number.is_number())
            Fail(key, fmt::format("must be a number or a list of {}", numbers.size()));
        numbers[i] = number.get<float>();
    }
    return true;
}

// Wraps one element in an object under the list's own key, so that the ordinary `Read` can handle
// it and its errors name that key.
Json Properties::Element(std::string_view key, const Json& array, std::size_t index) {
    Json element = Json::object();
    element[std::string(key)] = array[index];
    return element;
}

} // namespace engine
