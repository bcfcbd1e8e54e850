#pragma once

#include "ui/tweens/Tweener.h"

namespace ui {

/// A tween of a number or a vector. Further template keys: "from", "to".
template <typename Value>
class Tween : public Tweener {
public:
    Value from() const { return m_from; }
    Value to() const { return m_to; }
    void SetFrom(Value from) { m_from = from; }
    void SetTo(Value to) { m_to = to; }

    void Animate(float t) final;

protected:
    Tween(Value from, Value to) : m_from(from), m_to(to) {}

    virtual Value Read() const = 0;
    virtual void Write(Value value) = 0;
    void CacheOriginalValue() override { m_original = Read(); }
    void RestoreOriginalValue() override { Write(m_original); }

private:
    void Configure(engine::Properties& properties) override;

    Value m_from;
    Value m_to;
    Value m_original{};
};

/// Fades the object's canvas group or, when it has none, its graphic. From 0 to 1 by default.
class TweenAlpha : public Tween<float> {
public:
    TweenAlpha() : Tween(0, 1) {}

private:
    float Read() const override;
    void Write(float alpha) override;
};

/// Moves the object relative to its anchors.
class TweenAnchoredPosition : public Tween<engine::Vec2> {
public:
    TweenAnchoredPosition() : Tween({}, {}) {}

private:
    engine::Vec2 Read() const override { return object().anchoredPosition(); }
    void Write(engine::Vec2 position) override { object().SetAnchoredPosition(position); }
};

/// Moves the object between two points of the world, whatever its parent does.
class TweenPosition : public Tween<engine::Vec2> {
public:
    TweenPosition() : Tween({}, {}) {}

private:
    engine::Vec2 Read() const override { return object().worldPosition(); }
    void Write(engine::Vec2 position) override { object().SetWorldPosition(position); }
    void RestoreOriginalValue() override { Write(from()); }
};

/// Scales the object.
class TweenScale : public Tween<engine::Vec2> {
public:
    TweenScale() : Tween({1, 1}, {1, 1}) {}

private:
    engine::Vec2 Read() const override { return object().scale(); }
    void Write(engine::Vec2 scale) override { object().SetScale(scale); }
};

} // namespace ui
