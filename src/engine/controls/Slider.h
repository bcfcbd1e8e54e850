#pragma once

#include "engine/controls/Control.h"

namespace engine {

/// What both sliders share: a range of values along a horizontal track.
/// Template keys: "min", "max", "wholeNumbers", "fill". Fill and handles are moved by their horizontal anchors, so
/// their parents mark the track.
class SliderBase : public Control, public DragHandler {
public:
    float minValue() const { return m_min; }
    void SetLimits(float min, float max);

protected:
    void Configure(Properties& properties) override;
    void OnCreated() override;
    /// Brings the values within the limits, and moves the parts to them.
    virtual void Refresh() = 0;
    virtual void Grab(float /*value*/) {}
    virtual void DragTo(float value) = 0;
    virtual SceneObject& track() const = 0;

    float Constrain(float value) const;
    void ShowHandle(SceneObject& handle, float value) const { ShowSpan(handle, value, value); }
    void ShowFill(float from, float to) const;

private:
    bool usesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float ValueAt(Vec2 point) const;
    void ShowSpan(SceneObject& part, float from, float to) const;

    Ref<SceneObject> m_fill;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
};

/// Picks one value. Further template keys: "value", "handle".
class Slider : public SliderBase {
public:
    float value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Event<float> OnValueChanged;

private:
    void Configure(Properties& properties) override;
    void Refresh() override;
    void DragTo(float value) override { SetValue(value); }
    SceneObject& track() const override { return *m_handle->parent(); }

    Ref<SceneObject> m_handle;
    float m_value = 0;
};

/// Picks a low and a high value. Further template keys: "low", "high", "lowHandle", "highHandle".
class RangeSlider : public SliderBase {
public:
    float low() const { return m_low; }
    float high() const { return m_high; }
    void SetValues(float low, float high);
    void SetValuesWithoutNotify(float low, float high);

    Event<float, float> OnValueChanged;

private:
    enum class Handle { LOW, HIGH, EITHER };

    void Configure(Properties& properties) override;
    void Refresh() override;
    void Grab(float value) override;
    void DragTo(float value) override;
    SceneObject& track() const override { return *m_lowHandle->parent(); }

    Ref<SceneObject> m_lowHandle;
    Ref<SceneObject> m_highHandle;
    float m_low = 0;
    float m_high = 1;
    Handle m_grabbed = Handle::EITHER;
};

} // namespace engine
