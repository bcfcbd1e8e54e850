#pragma once

#include "app/Loader.h"
#include "ui/widgets/SlicedProgressBar.h"

namespace app {

/// Shows the loader's progress on the bar "ProgressFill" in the group "ProgressContainer".
class LoadingUI : public engine::Component {
private:
    void Start() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;

    engine::Ref<Loader> m_loader;
    engine::Ref<ui::SlicedProgressBar> m_progressFill;
};

} // namespace app
