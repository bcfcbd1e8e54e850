/*
 * Keeps a shared list of the living blockers and asks each whether it blocks at the moment.
 */
#include "ui/menus/InputBlocker.h"

#include "engine/core/Shared.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct Blockers {
    std::vector<std::weak_ptr<const InputBlocker*>> all;
};

} // namespace

// The blocker alone owns its registration, so the list's weak pointer expires with it and no
// destructor has to remove it. Expired entries are swept out when the next blocker is made.
InputBlocker::InputBlocker() : m_registration(std::make_shared<const InputBlocker*>(this)) {
    auto& all = engine::Shared<Blockers>().all;
    std::erase_if(all, [](const auto& registration) { return registration.expired(); });
    all.push_back(m_registration);
}

bool InputBlocker::IsAnyBlocking() {
    return std::ranges::any_of(engine::Shared<Blockers>().all, [](const auto& registration) {
        const auto blocker = registration.lock();
        return blocker && (*blocker)->blocksInput();
    });
}

} // namespace ui
