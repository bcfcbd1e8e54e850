#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace journeys {

/// Notices a scene that keeps growing: an object that, again and again, has more children than it ever had.
class SceneCensus {
public:
    /// Throws, naming the object.
    void Take(engine::SceneObject& root);

private:
    struct Record {
        engine::Ref<engine::SceneObject> object;
        std::size_t children = 0;
        int timesBroken = 0;
        bool everShrank = false;
    };

    void Visit(engine::SceneObject& object);

    std::unordered_map<const engine::SceneObject*, Record> m_records;
};

} // namespace journeys
