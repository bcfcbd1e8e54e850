#pragma once

#include "engine/controls/Control.h"

#include <string>
#include <vector>

namespace engine {

class Text;

/// Shows one of several options, and on a click opens the list of them above everything else.
/// Template keys: "options", "label"; "list", an inactive child, no taller than it may get, that holds a scroll view
/// with a layout as its content; "itemTemplate", the path of a row: a button with a "Label" and an optional
/// "Checkmark". Rows are named "Item0", "Item1", and so on.
class Dropdown : public Control {
public:
    const std::vector<std::string>& options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);
    int value() const { return m_value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    bool open() const { return static_cast<bool>(m_blocker); }

    Event<int> OnValueChanged;

private:
    void Configure(Properties& properties) override;
    void OnCreated() override;
    void OnDisabled() override { Close(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Open();
    void AddItem(SceneObject& content, int index);
    void Close();

    std::vector<std::string> m_options;
    int m_value = 0;
    std::string m_itemTemplate;
    Ref<Text> m_label;
    Ref<SceneObject> m_list;
    Ref<SceneObject> m_listParent;
    Placement m_listPlacement;
    Ref<SceneObject> m_blocker;
    std::vector<Subscription> m_whileOpen;
};

} // namespace engine
