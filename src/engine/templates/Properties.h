#pragma once

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material;
class Texture;
struct Sprite;

/// The named colours of the styles.
using ColorNames = std::map<std::string, Color32, std::less<>>;

/// The keys that a template gives one component. Each `Read` leaves its field alone and returns false when the key is
/// absent, and throws when the value is of the wrong kind. A key that nothing reads is an error.
class Properties {
public:
    Properties(const Json& values, SceneObject& object, const ColorNames& colors);

    bool Read(std::string_view key, bool& field);
    bool Read(std::string_view key, int& field);
    bool Read(std::string_view key, float& field);
    bool Read(std::string_view key, std::string& field);
    /// [x, y], or one number for both.
    bool Read(std::string_view key, Vec2& field);
    /// [x, y, width, height].
    bool Read(std::string_view key, Rect& field);
    /// [left, top, right, bottom], or one number for all.
    bool Read(std::string_view key, Insets& field);
    /// "#rrggbb", "#rrggbbaa", or a colour of the styles with an optional alpha: "gold", "gold 0.5".
    bool Read(std::string_view key, Color32& field);
    bool Read(std::string_view key, Color& field);
    /// A sprite's name.
    bool Read(std::string_view key, const Sprite*& field);
    /// A picture's resource path.
    bool Read(std::string_view key, std::shared_ptr<Texture>& field);
    /// A material's name; the field gets a copy of its own.
    bool Read(std::string_view key, std::shared_ptr<Material>& field);

    /// The name or path of an object, looked for below the component's object and then below each of its ancestors.
    bool Read(std::string_view key, Ref<SceneObject>& field);
    /// The same, for that object's `T`.
    template <typename T>
    bool Read(std::string_view key, Ref<T>& field) {
        Ref<SceneObject> found;
        if (!Read(key, found))
            return false;
        field = found->template Require<T>();
        return true;
    }

    /// An array of any of the above.
    template <typename T>
    bool Read(std::string_view key, std::vector<T>& field) {
        const Json* array = TakeArray(key);
        if (!array)
            return false;
        field.assign(array->size(), T{});
        for (std::size_t i = 0; i < field.size(); ++i)
            Properties(Element(key, *array, i), m_object, m_colors).Read(key, field[i]);
        return true;
    }

    /// One of the given words.
    template <typename T>
    bool Read(std::string_view key, T& field, std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string word;
        if (!Read(key, word))
            return false;
        for (const auto& choice : choices) {
            if (choice.first == word) {
                field = choice.second;
                return true;
            }
        }
        Fail(key, "cannot be \"" + word + "\"");
    }

    /// A point of a rectangle as shares of its size: [x, y], "center", "top", "left", "bottom-right", and so on.
    bool ReadPoint(std::string_view key, Vec2& field);

    /// The raw value, or null.
    const Json* Take(std::string_view key);
    void RejectUnreadKeys() const;
    [[noreturn]] static void Fail(std::string_view key, std::string_view problem);

private:
    const Json* TakeArray(std::string_view key);
    bool ReadNumbers(std::string_view key, std::span<float> numbers);
    static Json Element(std::string_view key, const Json& array, std::size_t index);

    const Json& m_values;
    SceneObject& m_object;
    const ColorNames& m_colors;
    std::vector<const Json*> m_taken;
};

} // namespace engine
