/*
 * Draws one region as a small state machine. Refresh picks a resting state from the week's
 * progress, while Reveal, Activate and Complete start an animation, after a delay if there is one.
 * SetState makes the changes that happen at once, such as visibility, material and sound, and Pose
 * sets the values that move with the state's timer. Update advances that timer and leads each
 * animation on to its next state, until it comes to rest in ACTIVE, REVEALED or COMPLETE.
 */
#include "meta/weekly/WeeklyPuzzlePieceVisual.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/text/Text.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/utils/Easing.h"
#include "meta/weekly/WeeklyPatterns.h"
#include "puzzle/records/WeeklyBoard.h"
#include "ui/effects/OSFManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

constexpr float ACTIVATE_ANIMATION_DURATION = 0.5f;
constexpr float REVEAL_ANIMATION_FADING_IN_DURATION = 0.55f;
constexpr float REVEAL_ANIMATION_FADING_OUT_DURATION = 0.45f;
constexpr float REVEAL_ANIMATION_GLOW_ALPHA_MAX = 0.7f;
constexpr float COMPLETE_ANIMATION_DURATION = 0.25f;

constexpr BorderStyle BEVEL{BorderStyle::Type::BEVELED, 10, CLEAR};
constexpr BorderStyle GLOW{BorderStyle::Type::GRADIENT, -40, WHITE};
constexpr float EDITOR_BORDER_WIDTH = 20;
constexpr std::array<Color32, WeeklyBoard::LEVELS_PER_WEEK> EDITOR_BORDER_COLORS{
    {{241, 196, 15}, {230, 126, 34}, {231, 76, 60}, {142, 68, 173}, {41, 128, 185}, {39, 174, 96}, {22, 160, 133}}};

constexpr std::string_view MAIN_TEXTURE = "_MainTex";
constexpr std::string_view BLEND_FACTOR = "_BlendFactor";
constexpr std::string_view ADDITIVE_FACTOR = "_AdditiveFactor";

BorderStyle EditorBorder(int index) {
    // The colours repeat after the last one, so index 7 would get the colour of index 0.
    return {BorderStyle::Type::SOLID, EDITOR_BORDER_WIDTH, EDITOR_BORDER_COLORS[index % EDITOR_BORDER_COLORS.size()]};
}

} // namespace

WeeklyPuzzlePieceVisual& WeeklyPuzzlePieceVisual::Create(SceneObject& board, const LevelProperties& level,
                                                         std::shared_ptr<Material> imageMaterial,
                                                         std::shared_ptr<const WeeklyPatterns> covers,
                                                         bool editorMode) {
    SceneObject& object = board.CreateChild(fmt::format("WeeklyPuzzlePieceVisual{}", level.index));
    auto& piece = object.AddComponent<WeeklyPuzzlePieceVisual>();
    // The region is unusable until this has run, since SetState needs the visuals and the covers
    // that it sets up.
    piece.Init(level, std::move(imageMaterial), std::move(covers), editorMode);
    return piece;
}

Rect WeeklyPuzzlePieceVisual::GetBounds(const LevelProperties& level) {
    return HexGrid::GetBounds(WeeklyBoard::GetRegion(level), WeeklyBoard::SIZE);
}

void WeeklyPuzzlePieceVisual::Init(const LevelProperties& level, std::shared_ptr<Material> imageMaterial,
                                   std::shared_ptr<const WeeklyPatterns> covers, bool editorMode) {
    m_index = level.index;
    m_covers = std::move(covers);
    m_editorMode = editorMode;
    m_completeMaterial = std::move(imageMaterial);
    m_revealFadeOutMaterial = runtime().resources().CreateMaterial("Additive");
    // The image material must already have its main texture, as the result of the search is used
    // unchecked. The flare's second half then shows the same picture as the finished region.
    m_revealFadeOutMaterial->SetTexture(MAIN_TEXTURE, m_completeMaterial->textures().find(MAIN_TEXTURE)->second);

    const PieceProperties shape{
        .board = {0, 0}, .palette = level.weeklyPuzzleOffset, .tileOffsets = level.board.GetCells()};
    m_visual = PieceVisual::Create(object(), shape, editorMode ? EditorBorder(m_index) : BEVEL,
                                   PieceVisual::Picture{level.board.size(), level.image, nullptr, m_completeMaterial});
    m_visual->object().SetName("Piece");
    // The same shape as the region but without a picture, so that only its border is of use.
    // SetState turns it on for the two fading states.
    m_glowVisual = PieceVisual::Create(object(), shape, GLOW);
    m_glowVisual->object().SetActive(false);

    // The region's pivot is its middle, while its meshes start from the level board's first cell.
    const Vec2 middle = GetBounds(level).center();
    const Vec2 firstCell = HexGrid::GetCenteredPixelPosition(level.weeklyPuzzleOffset, WeeklyBoard::SIZE);
    object().SetLocalPosition(middle);
    // In the board's space this comes to middle + (firstCell - middle) = firstCell, so the meshes
    // lie on their cells while the number and the sparkles are placed by the middle.
    m_visual->object().SetLocalPosition(firstCell - middle);
    m_glowVisual->object().SetLocalPosition(firstCell - middle);

    // A region of a single cell gets no number, and `m_number` stays null.
    if (shape.tileOffsets.size() > 1) {
        Text& number = Instantiate<Text>("Prefabs/Weekly/RegionNumber", object());
        number.SetText(std::to_string(m_index + 1));
        m_number = &number.object();
    }
}

void WeeklyPuzzlePieceVisual::Refresh(int daysSolved, int today) {
    // With two days solved on a Friday, index 4, regions 0 and 1 are revealed, 2 is active, 3 and
    // 4 are potential, and 5 and 6 are hidden. Solved days are tested first, so a won level stays
    // visible whatever the weekday. If today's level is won too, no region is active.
    if (m_index < daysSolved)
        SetState(State::REVEALED);
    else if (m_index > today)
        SetState(State::HIDDEN);
    else
        SetState(m_index == daysSolved ? State::ACTIVE : State::POTENTIAL);
}

void WeeklyPuzzlePieceVisual::Reveal(float delay) {
    object().SetAsLastSibling();
    StartAfter(delay, State::REVEAL_ANIMATION_DELAY, State::REVEAL_ANIMATION_FADING_IN);
}

void WeeklyPuzzlePieceVisual::Activate(float delay) {
    StartAfter(delay, State::ACTIVATE_ANIMATION_DELAY, State::ACTIVATE_ANIMATION);
}

void WeeklyPuzzlePieceVisual::Complete(float delay) {
    StartAfter(delay, State::COMPLETE_ANIMATION_DELAY, State::COMPLETE_ANIMATION);
}

void WeeklyPuzzlePieceVisual::StartAfter(float delay, State waiting, State moving) {
    // One field serves all three kinds of delay, because a region is in one state at a time. It
    // has to be set before the waiting state begins. A delay of 0 goes straight to the movement.
    m_animationDelay = delay;
    SetState(delay > 0 ? waiting : moving);
}

void WeeklyPuzzlePieceVisual::SkipAnimation() {
    // Relies on the order of the enum: each animation's states stand together, after all resting
    // states, and the tests run from the last group down. REVEAL_ANIMATION_FADING_OUT fails the
    // first test, passes the second and ends in REVEALED. A new state has to go into its own
    // group, for `animating` as well. Resting states are left alone.
    if (m_state.get() >= State::COMPLETE_ANIMATION_DELAY)
        SetState(State::COMPLETE);
    else if (m_state.get() >= State::REVEAL_ANIMATION_DELAY)
        SetState(State::REVEALED);
    else if (m_state.get() >= State::ACTIVATE_ANIMATION_DELAY)
        SetState(State::ACTIVE);
}

void WeeklyPuzzlePieceVisual::SetState(State state) {
    // Comes first, because GetMaterial and Pose read the state from here and not from the
    // parameter.
    m_state.Enter(state);
    m_visual->object().SetActive(state != State::HIDDEN);
    // The number goes as soon as the flare begins, but still shows during the delay before it.
    if (m_number)
        m_number->SetActive(
            m_editorMode || state == State::POTENTIAL || state == State::ACTIVE ||
            m_state.IsAnyOf(State::ACTIVATE_ANIMATION_DELAY, State::ACTIVATE_ANIMATION, State::REVEAL_ANIMATION_DELAY));
    m_visual->SetMaterial(GetMaterial());
    m_visual->SetBorderAlpha(state == State::COMPLETE ? 0 : 1);
    m_glowVisual->object().SetActive(
        m_state.IsAnyOf(State::REVEAL_ANIMATION_FADING_IN, State::REVEAL_ANIMATION_FADING_OUT));
    // This is the peak of the flare, where the cover gives way to the picture. A reveal that is
    // skipped before this point makes no sound and no sparkles.
    if (state == State::REVEAL_ANIMATION_FADING_OUT) {
        PlaySound("worldUnlocked");
        ui::OSFManager::instance().Play("weeklySparkles", *object().parent(), object().localPosition());
    }
    // Has to follow the material, since the factors are written to the one now on the visual. It
    // also corrects the border set above: at the start of REVEAL_ANIMATION_FADING_OUT that is 0,
    // not 1, and would otherwise flash until the next Update.
    Pose();
}

std::shared_ptr<Material> WeeklyPuzzlePieceVisual::GetMaterial() const {
    const WeeklyPatterns& patterns = *m_covers;
    if (m_state == State::POTENTIAL)
        return patterns.potential;
    if (m_state.IsAnyOf(State::ACTIVE, State::ACTIVATE_ANIMATION_DELAY, State::ACTIVATE_ANIMATION))
        return patterns.active;
    if (m_state.IsAnyOf(State::REVEAL_ANIMATION_DELAY, State::REVEAL_ANIMATION_FADING_IN))
        return patterns.revealFadeIn;
    // The resting states REVEALED and COMPLETE show the picture, as does the closing animation.
    // HIDDEN gets it too, but its visual is inactive.
    return m_state == State::REVEAL_ANIMATION_FADING_OUT ? m_revealFadeOutMaterial : m_completeMaterial;
}

void WeeklyPuzzlePieceVisual::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    // At most one change of state happens per frame, so even a very long frame does not jump over
    // REVEAL_ANIMATION_FADING_OUT and its effects. SetState poses the region itself.
    const auto playUntil = [this](float duration, State next) { m_state.Reached(duration) ? SetState(next) : Pose(); };
    switch (m_state) {
    case State::ACTIVATE_ANIMATION_DELAY: return playUntil(m_animationDelay, State::ACTIVATE_ANIMATION);
    case State::ACTIVATE_ANIMATION: return playUntil(ACTIVATE_ANIMATION_DURATION, State::ACTIVE);
    case State::REVEAL_ANIMATION_DELAY: return playUntil(m_animationDelay, State::REVEAL_ANIMATION_FADING_IN);
    case State::REVEAL_ANIMATION_FADING_IN:
        return playUntil(REVEAL_ANIMATION_FADING_IN_DURATION, State::REVEAL_ANIMATION_FADING_OUT);
    case State::REVEAL_ANIMATION_FADING_OUT: return playUntil(REVEAL_ANIMATION_FADING_OUT_DURATION, State::REVEALED);
    case State::COMPLETE_ANIMATION_DELAY: return playUntil(m_animationDelay, State::COMPLETE_ANIMATION);
    case State::COMPLETE_ANIMATION: return playUntil(COMPLETE_ANIMATION_DURATION, State::COMPLETE);
    default: return;
    }
}

void WeeklyPuzzlePieceVisual::Pose() {
    const auto ease = [this](float duration, EasingType type = EasingType::OUT_QUADRATIC) {
        return Easing::Apply(0.0f, 1.0f, m_state.timer(), duration, type);
    };
    // Keeps the region's brightness and its glow in step: a brightness of 0.5 gives the glow a
    // border alpha of 0.35.
    const auto flare = [this](float brightness, float borderAlpha) {
        SetFactor(ADDITIVE_FACTOR, brightness);
        m_glowVisual->SetBorderAlpha(brightness * REVEAL_ANIMATION_GLOW_ALPHA_MAX);
        m_visual->SetBorderAlpha(borderAlpha);
    };
    const float borderShare = ease(REVEAL_ANIMATION_FADING_IN_DURATION, EasingType::OUT_CUBIC);
    switch (m_state) {
    case State::ACTIVE: return SetFactor(BLEND_FACTOR, 0);
    // The blend factor waits at 1, runs down to 0 during the activation and rests there in ACTIVE,
    // so neither end jumps.
    case State::ACTIVATE_ANIMATION_DELAY: return SetFactor(BLEND_FACTOR, 1);
    case State::ACTIVATE_ANIMATION: return SetFactor(BLEND_FACTOR, 1 - ease(ACTIVATE_ANIMATION_DURATION));
    // Clears the brightness that an earlier flare may have left in the material.
    case State::REVEAL_ANIMATION_DELAY: return flare(0, 1);
    // Halfway, at 0.275 s, the brightness is 0.75, the glow 0.525 and the region's own border is
    // down to 0.125.
    case State::REVEAL_ANIMATION_FADING_IN: return flare(ease(REVEAL_ANIMATION_FADING_IN_DURATION), 1 - borderShare);
    case State::REVEAL_ANIMATION_FADING_OUT: return flare(1 - ease(REVEAL_ANIMATION_FADING_OUT_DURATION), borderShare);
    case State::COMPLETE_ANIMATION: return m_visual->SetBorderAlpha(1 - ease(COMPLETE_ANIMATION_DURATION));
    default: return;
    }
}

void WeeklyPuzzlePieceVisual::SetFactor(std::string_view name, float value) {
    m_visual->material()->SetFloat(name, value);
    object().MarkChanged();
}

} // namespace meta
