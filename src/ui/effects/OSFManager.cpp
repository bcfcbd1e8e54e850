/*
 * Keeps a pool of effect copies per ID and lends out a free one for each play. Init reads the
 * registry and fills the pools; both play methods end in GetFreeOSF, which reuses a ready copy or
 * has Cache make one more. Copies are never handed back by the caller: they become ready by
 * themselves when they finish or are stopped.
 */
#include "ui/effects/OSFManager.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/JsonMembers.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <set>

namespace ui {

using namespace engine;

namespace {

/// The shares of the parent within which a clamped effect stays.
constexpr Rect CLAMP_AREA{{0.1f, 0.15f}, {0.9f, 0.85f}};

} // namespace

void OSFManager::Init() {
    try {
        std::set<std::string> registered;
        for (const auto& [id, entry] : ReadMembersInOrder(runtime().resources().Read(PATH), "osfs")) {
            // The first definition of an ID wins. The set is kept apart from the pools because an
            // entry with a cacheSize of 0 gets no pool, yet a later entry with its ID is still a
            // duplicate.
            if (!registered.insert(id).second) {
                Log::Warning("Multiple definitions found for OSF ID '{}'", id);
                continue;
            }
            const OSFProperties properties{entry.value("path", ""), entry.value("cacheSize", 0)};
            if (properties.cacheSize > 0)
                m_pools[id].properties = properties;
        }
    } catch (const std::exception& error) {
        Log::Error("Could not read '{}': {}", PATH, error.what());
        m_pools.clear();
        return;
    }
    // Copies are made only after the whole registry was read, so a failed read leaves none behind.
    for (auto& [id, pool] : m_pools)
        Cache(pool, pool.properties.cacheSize);
    SetInitialized();
}

OSF* OSFManager::Play(std::string_view id, SceneObject& parent, Vec2 position, float delay, const OSF::Texts& texts,
                      bool create) {
    const auto pool = m_pools.find(id);
    OSF* copy = pool == m_pools.end() ? nullptr : GetFreeOSF(pool->second, create);
    if (copy)
        copy->Play(position, parent, delay, texts);
    return copy;
}

OSF* OSFManager::PlayInWorldPosition(std::string_view id, SceneObject& parent, Vec2 worldPosition, float delay,
                                     const OSF::Texts& texts, bool create, bool clamp) {
    // On a canvas of 1000 by 500 the point (950, 250) is the share (0.95, 0.5), clamped to (0.9,
    // 0.5). In a parent of 800 by 400 that gives the position (320, 0), counted from the middle.
    Vec2 share = worldPosition / runtime().canvas().size();
    if (clamp)
        share = glm::clamp(share, CLAMP_AREA.min, CLAMP_AREA.max);
    return Play(id, parent, (share - 0.5f) * parent.size(), delay, texts, create);
}

void OSFManager::Stop() {
    for (const auto& [id, pool] : m_pools) {
        // A pool can hold references to destroyed copies until its next GetFreeOSF.
        for (const auto& copy : pool.copies) {
            if (copy)
                copy->Stop();
        }
    }
}

OSF* OSFManager::Cache(Pool& pool, int count) {
    OSF* copy = nullptr;
    for (int i = 0; i < count && (copy = OSF::Create(pool.properties.path, object())); ++i)
        pool.copies.emplace_back(copy);
    return copy;
}

OSF* OSFManager::GetFreeOSF(Pool& pool, bool create) {
    // A copy that plays on a screen is destroyed with it.
    std::erase_if(pool.copies, [](const Ref<OSF>& copy) { return !copy; });
    const auto free = std::ranges::find_if(pool.copies, &OSF::ready);
    if (free != pool.copies.end())
        return free->get();
    // A copy made here stays in the pool, which can so outgrow its cacheSize.
    return create ? Cache(pool, 1) : nullptr;
}

} // namespace ui
