#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"

#include <vector>

namespace ui {

/// Shoots scraps of paper up from the two sides of its rectangle, and lets them flutter down.
/// Template keys: "sprite", "colors", "count".
class Confetti : public engine::MeshGraphic {
public:
    void Burst();

private:
    struct Scrap {
        engine::Vec2 position;
        engine::Vec2 velocity;
        engine::Vec2 size;
        engine::Color color;
        /// Radians a second, about the line of sight and about its own long axis.
        float spin = 0;
        float tumble = 0;
    };

    void Configure(engine::Properties& properties) override;
    void OnDisabled() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void BuildMesh(engine::Mesh& mesh) const override;

    const engine::Sprite* m_sprite = nullptr;
    std::vector<engine::Color> m_colors;
    int m_count = 100;
    std::vector<Scrap> m_scraps;
    float m_age = 0;
    /// Its own, so that a decoration never changes what the game draws by lot.
    engine::Random m_random;
};

} // namespace ui
