#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "ui/menus/InputBlocker.h"

namespace ui {

/// Covers the game and takes its touches while a purchase or a rewarded video is under way. It needs a canvas group.
class BusyOverlay : public engine::Component, public engine::Singleton<BusyOverlay>, private InputBlocker {
public:
    /// Calls are not counted: one `Hide` ends any number of them.
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    bool showing() const { return object().active(); }

private:
    void OnCreated() override;
    bool blocksInput() const override { return showing(); }
};

} // namespace ui
