/*
 * Runs one gift box from closed to opened. Create builds the box from the pack's template and Init
 * ties its click; SetGachaItem must fill in the prize before Open starts the shaking. From then on
 * Update counts the time of the current state, and SetState does what happens once on entering the
 * next. The run ends in PRIZE_VISIBLE with the completion callback, or in DONE without it after
 * Skip.
 */
#include "meta/gacha/GachaGiftElement.h"

#include "engine/Runtime.h"
#include "engine/controls/Button.h"
#include "engine/core/NextState.h"
#include "engine/templates/Instantiate.h"
#include "engine/text/Locale.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/strings/CompositeFormat.h"
#include "foundation/utils/Easing.h"
#include "ui/tweens/Pulse.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

// In the order of State. A box takes 0.5 + 0.15 + 0.5 = 1.15 from Open to its prize. The zeros of
// IDLE, PRIZE_VISIBLE and DONE are not waited for, as Update returns before comparing them.
constexpr std::array STATE_DURATION{0.0f, 0.5f, 0.15f, 0.5f, 0.0f, 0.0f, 0.0f};
constexpr std::string_view VALUE_FORMAT = R"(<sprite="Coin" name="Coin">{0:n0})";
constexpr float BOX_SHAKE_INTENSITY = 10;
constexpr float BOX_GLOW_ALPHA_MAX = 1;
constexpr float GLOW_FADE_DURATION = 0.15f;
constexpr float GLOW_CYCLE = 1.5f;
// A third of GLOW_CYCLE, which spreads three boxes evenly over it.
constexpr float GLOW_LEAD_PER_BOX = 0.5f;

// The square root spreads the points evenly over the disc: half the radius holds a quarter of the
// area, and a draw of 0.25 gives radius 0.5. Without it they would crowd at the centre.
Vec2 RandomPointInDisc(Random& random) {
    const float angle = random.Range(0.0f, 2 * PI);
    return std::sqrt(random.Value()) * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace

GachaGiftElement& GachaGiftElement::Create(SceneObject& parent, const GachaPack& pack, int index,
                                           Callback clickCallback, Callback animationCompleteCallback) {
    SceneObject& object = Instantiate(pack.visual, parent);
    object.SetName(fmt::format("Gift{}", index));
    auto& gift = object.AddComponent<GachaGiftElement>();
    gift.Init(index, std::move(clickCallback), std::move(animationCompleteCallback));
    return gift;
}

void GachaGiftElement::Init(int index, Callback clickCallback, Callback animationCompleteCallback) {
    Bind(m_prize, "PrizeContainer");
    Bind(m_counterText, "CounterText");
    Bind(m_icons[0], "IconSmall");
    Bind(m_icons[1], "IconMedium");
    Bind(m_icons[2], "IconLarge");
    Bind(m_box, "BoxContainer");
    Bind(m_glow, "Glow");

    m_index = index;
    m_animationCompleteCallback = std::move(animationCompleteCallback);
    Listen(object().Require<Button>().OnClick, [this, clickCallback = std::move(clickCallback)] {
        // A box that has been opened, or that the popup does not offer at the moment, ignores the
        // click.
        if (m_state == State::IDLE && m_interactable)
            clickCallback(*this);
    });
    // at() throws for an index outside 0 to 2.
    object().SetAnchoredPosition(POSITION.at(static_cast<std::size_t>(index)));
    SetState(State::IDLE);
}

void GachaGiftElement::SetGachaItem(GachaItem item) {
    m_gachaItem = std::move(item);
    m_counterText->SetText(
        CompositeFormat(VALUE_FORMAT, std::array{FormatArgument(m_gachaItem.coins)}, Shared<Locale>()));
    // Rank 0 shows the small icon and rank 2 the large one; a higher rank shows none.
    for (int rank = 0; const auto& icon : m_icons)
        icon->SetActive(rank++ == m_gachaItem.rank);
}

void GachaGiftElement::Skip() {
    // An unopened box stays closed, and one whose prize shows has already called back. The
    // comparison relies on the order of State.
    if (m_state != State::IDLE && m_state.get() < State::PRIZE_VISIBLE)
        SetState(State::DONE);
}

void GachaGiftElement::SetState(State state) {
    m_state.Enter(state);
    switch (state) {
    case State::IDLE:
        ShowBurst(0);
        m_glow->SetAlpha(0);
        break;
    case State::BOX_SHAKING: PlaySound("gachaUnselectedGiftOpened"); break;
    // The last shake left the box off centre.
    case State::BOX_SHAKING_DELAY: m_box->object().SetLocalPosition({}); break;
    case State::BOX_DISAPPEARING: PlaySound("pieceRotated"); break;
    case State::BOX_DISAPPEARING_DELAY:
    // The last frame of the burst may stop short of 1, and a skipped burst may not have begun.
    case State::DONE: ShowBurst(1); break;
    case State::PRIZE_VISIBLE: m_animationCompleteCallback(*this); break;
    }
}

void GachaGiftElement::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    const float duration = m_state.Lookup(STATE_DURATION);
    switch (m_state) {
    case State::IDLE: UpdateGlow(time, m_interactable); return;
    case State::BOX_SHAKING:
        UpdateGlow(time, false);
        m_box->object().SetLocalPosition(RandomPointInDisc(runtime().random()) * BOX_SHAKE_INTENSITY);
        break;
    case State::BOX_DISAPPEARING: ShowBurst(m_state.Progress(duration)); break;
    case State::BOX_SHAKING_DELAY:
    case State::BOX_DISAPPEARING_DELAY: break;
    case State::PRIZE_VISIBLE:
    case State::DONE: return;
    }
    // At most one change of state per frame, so a duration of 0 still lasts until the next Update.
    if (m_state.Reached(duration))
        SetState(NextState(m_state.get()));
}

void GachaGiftElement::UpdateGlow(const FrameTime& time, bool lit) {
    const float pulseTime = static_cast<float>(time.elapsed) + GLOW_LEAD_PER_BOX * static_cast<float>(m_index);
    m_glow->object().SetScale(Pulse::Apply(1, 1.1f, pulseTime, GLOW_CYCLE, PulseType::QUADRATIC, PulseMode::PING_PONG));
    m_glow->SetAlpha(SmoothDamp(m_glow->alpha(), lit ? BOX_GLOW_ALPHA_MAX : 0, m_alphaAnimationVelocity,
                                GLOW_FADE_DURATION, time.delta));
}

void GachaGiftElement::ShowBurst(float progress) {
    // Halfway, the cubic ease is at 1 - 0.5 * 0.5 * 0.5 = 0.875: the box has an alpha of 0.125 and
    // 2.75 times its size.
    const float eased = Easing::Apply(0.0f, 1.0f, progress, 1, EasingType::OUT_CUBIC);
    m_box->SetAlpha(1 - eased);
    m_box->object().SetScale(Lerp(1.0f, 3.0f, eased));
    m_prize->SetAlpha(eased);
    m_prize->object().SetScale(Easing::Apply(0.01f, 1.0f, progress, 1, EasingType::OUT_BOUNCE));
    object().SetTouchable(progress < 1);
}

} // namespace meta
