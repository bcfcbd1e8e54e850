#pragma once

#include "platform/Sheet.h"

namespace platform {

/// Asks the player to confirm a purchase that costs nothing.
class SandboxSheet : public Sheet {
public:
    /// Shows the sheet above everything else. Throws when its template cannot be made.
    static SandboxSheet& Open(std::string_view title, std::string_view icon, std::string_view price);

private:
    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
};

} // namespace platform
