#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// Holds one object per type for the life of the runtime, in place of statics, so that a restart forgets them all.
class SharedObjects {
public:
    /// Those of the running runtime.
    static SharedObjects& current();

    SharedObjects() = default;
    SharedObjects(const SharedObjects&) = delete;
    SharedObjects& operator=(const SharedObjects&) = delete;
    ~SharedObjects() { Clear(); }

    void* Find(const std::type_info& type) const;
    void* Add(const std::type_info& type, std::shared_ptr<void> object);
    /// Destroys the objects, the newest first.
    void Clear();

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    std::vector<Entry> m_entries;
    std::unordered_map<std::type_index, void*> m_byType;
};

/// The runtime's `T`, if it has one yet.
template <typename T>
T* FindShared() {
    return static_cast<T*>(SharedObjects::current().Find(typeid(T)));
}

/// Makes `object` the runtime's `T`: how an interface gets its implementation.
template <typename T>
T& Provide(std::shared_ptr<T> object) {
    return *static_cast<T*>(SharedObjects::current().Add(typeid(T), std::move(object)));
}

/// The runtime's `T`, made on first use; one that cannot be default-constructed must have been provided.
/// Class-wide events are reached this way: `static Events& events() { return engine::Shared<Events>(); }`.
template <typename T>
T& Shared() {
    if (T* existing = FindShared<T>())
        return *existing;
    if constexpr (std::is_default_constructible_v<T>)
        return Provide(std::make_shared<T>());
    else
        SharedObjects::ThrowMissing(typeid(T));
}

} // namespace engine
