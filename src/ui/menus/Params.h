#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ui {

/// Named values that go to a screen or popup, or come back from one: `{{"coins", 25}, {"world", world}}`.
/// A value is read as the type it was stored as; every kind of text is stored as `std::string`.
class Params {
public:
    struct Entry {
        template <typename T>
        Entry(std::string key, T value) : key(std::move(key)) {
            if constexpr (std::is_convertible_v<T, std::string_view>)
                this->value = std::string(value);
            else
                this->value = std::move(value);
        }

        std::string key;
        std::any value;
    };

    Params() = default;
    Params(std::initializer_list<Entry> entries) : m_entries(entries) {}

    bool empty() const { return m_entries.empty(); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Gives `fallback` when the key is absent, and throws when it holds another type.
    template <typename T>
    T Get(std::string_view key, T fallback = {}) const {
        const std::any* value = Find(key);
        if (!value)
            return fallback;
        if (const T* typed = std::any_cast<T>(value))
            return *typed;
        ThrowWrongType(key, value->type(), typeid(T));
    }

private:
    const std::any* Find(std::string_view key) const;
    [[noreturn]] static void ThrowWrongType(std::string_view key, const std::type_info& stored,
                                            const std::type_info& wanted);

    std::vector<Entry> m_entries;
};

} // namespace ui
