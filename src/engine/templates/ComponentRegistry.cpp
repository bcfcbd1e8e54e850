/*
 * Turns component names into components. `RegisterComponents` enters a factory for each built-in
 * type, and `Create` looks one up and hands its result to the caller, who owns it. Registration
 * has to come before the first lookup of a name.
 */
#include "engine/templates/ComponentRegistry.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/FillWindow.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/controls/Button.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/Toggle.h"
#include "engine/text/Text.h"

#include <stdexcept>

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto factory = m_factories.find(name);
    // An unknown name throws, so a failed lookup never reaches the caller as null.
    if (factory == m_factories.end())
        throw std::runtime_error(fmt::format("unknown component \"{}\"", name));
    // The component belongs to no object yet; `SceneObject::AddComponent` attaches it and brings
    // it to life.
    return factory->second();
}

void RegisterComponents(ComponentRegistry& registry) {
    // The string is the lookup key, independent of the class name: renaming the class leaves it
    // valid, changing the string breaks whoever asks for the old one.
    registry.Add<Button>("Button");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<FillWindow>("FillWindow");
    registry.Add<GridLayout>("GridLayout");
    registry.Add<HorizontalLayout>("HorizontalLayout");
    registry.Add<IgnoreLayout>("IgnoreLayout");
    registry.Add<Image>("Image");
    registry.Add<RangeSlider>("RangeSlider");
    registry.Add<RawImage>("RawImage");
    registry.Add<RectMask>("RectMask");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<Slider>("Slider");
    registry.Add<Text>("Text");
    registry.Add<TextInput>("TextInput");
    registry.Add<Toggle>("Toggle");
    registry.Add<VerticalLayout>("VerticalLayout");
}

} // namespace engine
