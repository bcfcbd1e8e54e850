#pragma once

#include "engine/scene/Singleton.h"
#include "foundation/managers/ManagerBase.h"
#include "ui/effects/OSF.h"

#include <map>

namespace ui {

/// One entry of the effect registry.
struct OSFProperties {
    std::string path;
    /// The copies made at start-up. An effect without any cannot be played.
    int cacheSize = 0;
};

/// Plays the screen effects of JSON/UI/OSF.json from pools of copies made in advance.
class OSFManager : public foundation::ManagerBase, public engine::Singleton<OSFManager> {
public:
    static constexpr std::string_view PATH = "JSON/UI/OSF.json";

    void Init() override;

    /// The copy that plays. None for an effect without a pool, or when all its copies are busy and `create` is off.
    OSF* Play(std::string_view id, engine::SceneObject& parent, engine::Vec2 position = {}, float delay = 0,
              const OSF::Texts& texts = {}, bool create = true);
    /// Plays in `parent` where the point lies on the canvas; `clamp` keeps the effect away from the edges.
    OSF* PlayInWorldPosition(std::string_view id, engine::SceneObject& parent, engine::Vec2 worldPosition,
                             float delay = 0, const OSF::Texts& texts = {}, bool create = true, bool clamp = true);
    /// Returns every copy to its pool.
    void Stop();

private:
    struct Pool {
        OSFProperties properties;
        std::vector<engine::Ref<OSF>> copies;
    };

    void OnCreated() override { ReplaceInstance(); }
    OSF* Cache(Pool& pool, int count);
    OSF* GetFreeOSF(Pool& pool, bool create);

    std::map<std::string, Pool, std::less<>> m_pools;
};

} // namespace ui
