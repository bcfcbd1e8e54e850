#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// The base of everything a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Expires when this object is gone.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

protected:
    Referable() = default;
    ~Referable() = default;

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: it reads as empty once its target is gone. Using an empty one throws rather than crashes.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : m_target(&target), m_lifetime(target.lifetime()) {}
    Ref(T* target) : m_target(target) {
        if (target)
            m_lifetime = target->lifetime();
    }
    template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return m_lifetime.expired() ? nullptr : m_target; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (m_lifetime.expired())
            ThrowEmptyRef(typeid(T*));
        return *m_target;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* m_target = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

} // namespace engine
