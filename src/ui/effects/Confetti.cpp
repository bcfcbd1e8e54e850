/*
 * Simulates a burst of paper scraps and asks for a new mesh on every update until they expire.
 * `Burst` replaces any scraps still flying, `Update` moves them, and `BuildMesh` works out turn,
 * tumble and fade from the one age they all share.
 */
#include "ui/effects/Confetti.h"

#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

namespace {

constexpr float LIFETIME = 3;
constexpr float FADE_DURATION = 0.7f;
constexpr float GRAVITY = 1300;
/// The share of its speed that the air takes from a scrap in a second.
constexpr float DRAG = 2.6f;
constexpr float CANNON_HEIGHT = 0.35f;

} // namespace

void Confetti::Configure(Properties& properties) {
    MeshGraphic::Configure(properties);
    if (!properties.Read("sprite", m_sprite))
        Properties::Fail("sprite", "is missing");
    if (!properties.Read("colors", m_colors) || m_colors.empty())
        Properties::Fail("colors", "is missing");
    properties.Read("count", m_count);
    SetTexture(m_sprite->texture);
}

void Confetti::Burst() {
    m_age = 0;
    m_scraps.clear();
    for (int i = 0; i < m_count; ++i) {
        const bool fromLeft = i % 2 == 0;
        // The angle from the vertical in radians, its sign turning the shots of either side
        // inwards.
        const float lean = m_random.Range(0.05f, 0.8f) * (fromLeft ? 1.0f : -1.0f);
        m_scraps.push_back({
            .position = object().rect().PointAt({fromLeft ? 0 : 1, CANNON_HEIGHT}),
            .velocity = Vec2(std::sin(lean), std::cos(lean)) * m_random.Range(1200.0f, 4400.0f),
            .size = Vec2(24, 40) * m_random.Range(0.7f, 1.2f),
            .color = m_colors[m_random.Range(0, static_cast<int>(m_colors.size()))],
            .spin = m_random.Range(-7.0f, 7.0f),
            .tumble = m_random.Range(5.0f, 13.0f),
        });
    }
}

void Confetti::OnDisabled() {
    MeshGraphic::OnDisabled();
    m_scraps.clear();
    InvalidateMesh();
}

void Confetti::Update(const FrameTime& time) {
    if (m_scraps.empty())
        return;
    m_age += time.delta;
    // Exponential, so that the drag does not depend on the frame rate: gravity aside, about 7% of
    // the speed is left after a second.
    const float slowing = std::exp(-DRAG * time.delta);
    for (Scrap& scrap : m_scraps) {
        scrap.velocity = (scrap.velocity - Vec2(0, GRAVITY * time.delta)) * slowing;
        scrap.position += scrap.velocity * time.delta;
    }
    if (m_age >= LIFETIME)
        m_scraps.clear();
    // Needed after the clearing above too, to replace the last mesh by an empty one.
    InvalidateMesh();
}

void Confetti::BuildMesh(Mesh& mesh) const {
    // 1 at an age of 2.3, 0.5 at 2.65 and 0 at 3.
    const float alpha = InverseLerp(LIFETIME, LIFETIME - FADE_DURATION, m_age);
    for (const Scrap& scrap : m_scraps) {
        // The cosine squeezes the width to nothing and then mirrors it, which looks like a scrap
        // turning about its long axis.
        const Affine pose =
            Affine::From(scrap.position, glm::degrees(scrap.spin * m_age), {std::cos(scrap.tumble * m_age), 1});
        mesh.AddQuad(Rect::FromCenter({}, scrap.size), m_sprite->uv, scrap.color.WithAlpha(alpha).ToColor32());
        // The quad was built around the origin; its four corners, the last in the mesh, are now
        // moved into place.
        for (Vertex& corner : std::span(mesh.vertices).last(4))
            corner.position = pose.Apply(corner.position);
    }
}

} // namespace ui
