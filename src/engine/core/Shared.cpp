/*
 * Keeps the objects in the order they were added, beside an index from type to raw pointer, so
 * that lookup is direct and teardown can run backwards.
 */
#include "engine/core/Shared.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace engine {

void* SharedObjects::Find(const std::type_info& type) const {
    const auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : found->second;
}

void* SharedObjects::Add(const std::type_info& type, std::shared_ptr<void> object) {
    m_entries.push_back({type, std::move(object)});
    return m_byType[type] = m_entries.back().object.get();
}

void SharedObjects::Clear() {
    while (!m_entries.empty()) {
        // Held until the end of the pass, so the object is already out of both containers when
        // this reference to it goes.
        const Entry newest = std::move(m_entries.back());
        m_entries.pop_back();
        m_byType.erase(newest.type);
    }
}

void SharedObjects::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("there is no " + TypeName(type));
}

} // namespace engine
