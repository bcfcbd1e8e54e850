/*
 * Keeps the chosen index in step with the label, and opens and closes the list of options. Open
 * fills the list with rows and hangs it under a blocker that covers the scene's root, while Close
 * undoes all of that and restores the remembered parent and placement. The blocker's reference
 * doubles as the open state, and the click subscriptions last as long as the list is open.
 */
#include "engine/controls/Dropdown.h"

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Properties.h"
#include "engine/text/Text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows were built from the old options and carry their indexes, so the list closes before
    // these are replaced.
    Close();
    m_options = std::move(options);
    // Clamps the old index to the new options without an event: index 4 becomes 2 when three
    // options are left.
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int index) {
    const int previous = m_value;
    SetValueWithoutNotify(index);
    if (m_value != previous)
        OnValueChanged.Raise(m_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs ordered bounds.
    m_value = std::clamp(index, 0, std::max(static_cast<int>(m_options.size()) - 1, 0));
    m_label->SetText(m_options.empty() ? std::string_view() : m_options[m_value]);
}

void Dropdown::Configure(Properties& properties) {
    Control::Configure(properties);
    properties.Read("options", m_options);
    if (!properties.Read("label", m_label) || !properties.Read("list", m_list) ||
        !properties.Read("itemTemplate", m_itemTemplate))
        Properties::Fail("label", "and \"list\" and \"itemTemplate\" are all needed");
}

void Dropdown::OnCreated() {
    Control::OnCreated();
    m_listParent = m_list->parent();
    m_listPlacement = m_list->placement();
    SetValueWithoutNotify(m_value);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event) && !open() && !m_options.empty())
        Open();
}

void Dropdown::Open() {
    Scene& scene = object().scene();
    auto& view = *Ref(m_list->GetComponentInChildren<ScrollView>());
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i)
        AddItem(view.content(), i);
    m_list->SetActive(true);
    // The sizes read below depend on the new rows, so the layout has to run once the list is
    // active.
    scene.UpdateLayout();

    // A click anywhere beside the list closes it.
    m_blocker = scene.root().CreateChild("DropdownBlocker");
    m_blocker->SetPlacement(Placement::Stretched());
    m_blocker->SetTouchMargin(scene.root().size().y);
    m_whileOpen.push_back(m_blocker->AddComponent<Button>().OnClick.Subscribe([this] { Close(); }));

    // Shrinks the list to its rows: a view 400 high with 250 of content takes 150 off the list.
    const float unused = std::max(view.viewport().size().y - view.content().size().y, 0.0f);
    m_list->SetSize(m_list->size() - Vec2(0, unused));
    m_list->SetParent(*m_blocker);
    // A list whose lower edge lies at -30 is raised by 30.
    const float belowCanvas = std::max(-m_list->worldRect().min.y, 0.0f);
    m_list->SetWorldPosition(m_list->worldPosition() + Vec2(0, belowCanvas));
    view.SetVerticalPosition(1);
    view.Reveal(view.content().Get(fmt::format("Item{}", m_value)));
}

void Dropdown::AddItem(SceneObject& content, int index) {
    auto& button = Instantiate<Button>(m_itemTemplate, content);
    SceneObject& item = button.object();
    item.SetName(fmt::format("Item{}", index));
    item.Get<Text>("Label").SetText(m_options[index]);
    if (SceneObject* checkmark = item.Find("Checkmark"))
        checkmark->SetActive(index == m_value);
    m_whileOpen.push_back(button.OnClick.Subscribe([this, index] {
        Close();
        SetValue(index);
    }));
}

void Dropdown::Close() {
    if (!open())
        return;
    m_whileOpen.clear();
    m_list->SetActive(false);
    m_list->GetComponentInChildren<ScrollView>()->content().DestroyChildren();
    // The list is still a child of the blocker, so it moves home before the blocker is destroyed.
    // Its placement is then reset because Open changed its size and position.
    m_list->SetParent(*m_listParent, SceneObject::Keep::LOCAL_PLACEMENT);
    m_list->SetPlacement(m_listPlacement);
    m_blocker->SetActive(false);
    std::exchange(m_blocker, nullptr)->Destroy();
}

} // namespace engine
