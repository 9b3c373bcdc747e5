// A button that shows one of several options, and opens a list of them in front of everything else.
//
//     <Dropdown name="Color" sprite="Kit_Input" size="400 80" options="Red|Green|Blue" textColor="#7A4632">
//       <Image sprite="Kit_Glyph_Down" anchor="right" pos="-44 0" size="48"/>
//     </Dropdown>
//
// The list is drawn with the dropdown's own sprite, and its rows are named "Option0", "Option1" and so on.
//
// Attributes: options, value, and those of FieldStyle and Button.
#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/field_style.h"

namespace wf {

class Dropdown : public Button {
public:
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first, silently.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Clamps it to the options. A change raises OnValueChanged.
    void SetValue(int value);
    void SetValueSilently(int value);

    bool IsOpen() const { return _overlay != nullptr; }
    void Open();
    void Close();

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Node& AddList();
    void AddRow(int index, Node& content);
    float RowHeight() const;

    FieldStyle _style;
    std::vector<std::string> _options;
    int _value = 0;
    Label* _caption = nullptr;
    Handle<Node> _overlay;
};

} // namespace wf
