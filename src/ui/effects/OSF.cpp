/*
 * Runs one reusable effect through a cycle: hidden at home, an optional delay, one run of its
 * tweens, then home again. Create builds the copy and calls Init; Play moves it under a target,
 * and Update ends the delay and notices when no tween plays any more. State changes go through
 * SetState, which also drives the tweens.
 */
#include "ui/effects/OSF.h"

#include "engine/core/Shared.h"
#include "engine/templates/Instantiate.h"
#include "engine/text/Locale.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

constexpr std::string_view DYNAMIC_TEXT_PREFIX = "DynamicText";

} // namespace

OSF* OSF::Create(std::string_view visualPath, SceneObject& parent) {
    try {
        SceneObject& copy = Instantiate(visualPath, parent);
        copy.SetName(std::filesystem::path(visualPath).filename());
        OSF& effect = copy.AddComponent<OSF>();
        effect.Init();
        return &effect;
    } catch (const std::exception& error) {
        Log::Error("Could not create the effect '{}' (a path has no file extension and does not start with \"/\"): {}",
                   visualPath, error.what());
        return nullptr;
    }
}

void OSF::Init() {
    // Set before SetState(READY) below, which puts the object back under this parent.
    m_home = object().parent();
    const auto tweeners = object().GetComponentsInChildren<Tweener>();
    m_tweeners.assign(tweeners.begin(), tweeners.end());
    for (Text* label : object().GetComponentsInChildren<Text>()) {
        if (label->object().name().starts_with(DYNAMIC_TEXT_PREFIX))
            m_texts.emplace_back(label);
    }
    std::ranges::stable_sort(m_texts, [](const Ref<Text>& a, const Ref<Text>& b) {
        return Shared<Locale>().Compare(a->object().name(), b->object().name()) < 0;
    });
    SetState(State::READY);
}

void OSF::Play(Vec2 position, SceneObject& parent, float delay, const Texts& texts) {
    if (!ready())
        return;
    object().SetParent(parent);
    object().SetAnchoredPosition(position);
    // The return to READY resets position and rotation but not scale, so scale is set here.
    object().SetScale(1);
    // Without texts the labels keep what they show. With three labels and two texts the third is
    // emptied; texts beyond the last label are ignored.
    for (std::size_t i = 0; texts && i < m_texts.size(); ++i)
        m_texts[i]->SetText(i < texts->size() ? std::string_view((*texts)[i]) : std::string_view());
    object().SetActive(true);
    m_delay = delay;
    SetState(delay > 0 ? State::DELAY : State::PLAYING);
}

void OSF::Stop() {
    // Before Init there is no home to return to.
    if (m_state != State::INITIAL)
        SetState(State::READY);
}

void OSF::Update(const FrameTime& time) {
    // The update that ends the delay starts the tweens; only a later one asks whether they have
    // finished. A copy without tweens is ready again then.
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::DELAY && m_state.Reached(m_delay))
        SetState(State::PLAYING);
    else if (m_state == State::PLAYING && std::ranges::none_of(m_tweeners, &Tweener::playing))
        SetState(State::READY);
}

void OSF::SetState(State state) {
    m_state.Enter(state);
    // Also before a delay: a tween that starts whenever it is enabled has to wait like the others.
    for (const auto& tweener : m_tweeners) {
        if (state == State::PLAYING)
            tweener->Play();
        else
            tweener->Reset();
    }
    if (state == State::READY) {
        object().SetActive(false);
        object().SetParent(*m_home);
        object().SetAnchoredPosition({});
        object().SetRotation(0);
    }
}

} // namespace ui
