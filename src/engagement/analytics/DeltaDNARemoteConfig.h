#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engagement {

/// Asks the analytics service for the parameters that override the configuration in this run. An answer is applied
/// whenever it comes, however late.
class DeltaDNARemoteConfig : public engine::Component, public engine::Singleton<DeltaDNARemoteConfig> {
public:
    void Load();
    /// True once the answer has been applied, or when none will come.
    bool loaded() const { return m_loaded; }

private:
    void OnCreated() override { ReplaceInstance(); }
    void OnCompleted(const engine::Json& response);

    bool m_loaded = false;
};

} // namespace engagement
