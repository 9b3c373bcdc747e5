#include "engine/widgets/controls/dropdown.h"

#include "engine/render/canvas.h"
#include "engine/scene/attributes.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/layout_group.h"

#include <fmt/core.h>

namespace wf {
namespace {

constexpr int kListOrder = 30000;
constexpr float kRowHeight = 1.7f; // in ems
constexpr float kMostRows = 8.5f;  // half a row shows that there are more
constexpr float kListPadding = 12;

Button& AddPlainButton(Node& node, Color color) {
    node.Add<Image>().SetColor(color);
    Button& button = node.Add<Button>();
    button.pressLook = false;
    return button;
}

} // namespace

void Dropdown::Configure(const Attributes& attributes) {
    Button::Configure(attributes);
    _style.padding.right = 72; // room for an arrow
    _style.Read(attributes);
    for (std::string_view options = attributes.Text("options"); !options.empty();) {
        const size_t bar = std::min(options.find('|'), options.size());
        _options.emplace_back(options.substr(0, bar));
        options.remove_prefix(std::min(bar + 1, options.size()));
    }
    attributes.Read("value", _value);
}

void Dropdown::OnCreate() {
    _caption = &_style.AddLabel("Caption", GetNode(), _style.padding);
    SetValueSilently(_value);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    Open();
    Button::OnPointerClick(event);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueSilently(value);
    if (_value != before)
        OnValueChanged(_value);
}

void Dropdown::SetValueSilently(int value) {
    _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Open() {
    const Canvas* root = Canvas::RootOf(GetNode());
    if (IsOpen() || _options.empty() || !root)
        return;
    _overlay = &AddFillingChild("DropdownOverlay", root->GetNode());
    Canvas& canvas = _overlay->Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kListOrder);
    AddPlainButton(AddFillingChild("Outside", *_overlay), Color::Clear()).OnClick.Add(this, &Dropdown::Close);

    Node& viewport = AddFillingChild("Viewport", AddList(), {kListPadding, kListPadding, kListPadding, kListPadding});
    Node& content = Node::Create("Content", &viewport);
    content.SetAnchors({0, 1}, {1, 1});
    content.Add<VerticalLayout>().stretch = true;
    content.Add<ContentFitter>().fit.y = true;
    for (int index = 0; index < static_cast<int>(_options.size()); ++index)
        AddRow(index, content);
    ScrollView& scroll = viewport.Add<ScrollView>();
    scroll.SetNormalizedPosition(scroll.PositionCentering(content.Child(_value)));
}

void Dropdown::Close() {
    if (Node* overlay = std::exchange(_overlay, nullptr))
        overlay->Destroy();
}

/// Below the dropdown, or as much higher as it takes to stay on the screen.
Node& Dropdown::AddList() {
    const Rect own = _overlay->ToWorld().Inverse().Bounds(GetNode().WorldRect());
    const float height = std::min(static_cast<float>(_options.size()), kMostRows) * RowHeight() + 2 * kListPadding;
    Node& list = Node::Create("List", _overlay);
    list.SetPivot(Vec2(0));
    list.SetSize({own.Width(), height});
    list.SetPosition({own.min.x, std::max(own.min.y - height, _overlay->LocalRect().min.y)});

    Image& image = list.Add<Image>();
    if (const Image* face = GetNode().Get<Image>()) {
        image.SetSprite(face->GetSprite());
        image.spriteScale = face->spriteScale;
        image.SetColor(face->GetColor());
    }
    return list;
}

void Dropdown::AddRow(int index, Node& content) {
    Node& row = Node::Create(fmt::format("Option{}", index), &content);
    row.SetSize({0, RowHeight()});
    const float indent = std::max(_style.padding.left - kListPadding, 0.0f);
    _style.AddLabel("Text", row, {indent, 0, indent, 0}).SetText(_options[index]);
    AddPlainButton(row, index == _value ? _style.accentColor : Color::Clear()).OnClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

float Dropdown::RowHeight() const {
    return _style.fontSize * kRowHeight;
}

} // namespace wf
