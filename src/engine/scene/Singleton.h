#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

namespace engine {

/// A second base for a component of which the game has one: gives it a class-wide `instance`.
template <typename T>
class Singleton {
public:
    /// Throws while there is none.
    static T& instance() { return *Shared<Slot>().instance; }
    static T* FindInstance() { return Shared<Slot>().instance.get(); }

protected:
    /// Call from `OnCreated`. The first object stays the instance; a later one is told so with false.
    bool RegisterInstance() {
        if (FindInstance())
            return false;
        ReplaceInstance();
        return true;
    }
    void ReplaceInstance() { Shared<Slot>().instance = static_cast<T&>(*this); }

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace engine
