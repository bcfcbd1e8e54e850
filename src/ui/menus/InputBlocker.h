#pragma once

#include <memory>

namespace ui {

/// A second base for whatever can cover the whole game for a while, such as the busy overlay or a full-screen ad.
/// While any of them blocks, keys do not reach the screens and popups beneath.
class InputBlocker {
public:
    static bool IsAnyBlocking();

    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    InputBlocker();
    ~InputBlocker() = default;

private:
    virtual bool blocksInput() const = 0;

    std::shared_ptr<const InputBlocker*> m_registration;
};

} // namespace ui
