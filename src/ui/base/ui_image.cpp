/*
 * Wraps the engine's Image so that code can change its sprite, colour and fill.
 */
#include "ui/base/ui_image.h"

namespace wf {

void UI_Image::Configure(const Attributes& attributes) {
    AddBackdrop(GetNode(), attributes);
}

void UI_Image::Bind() {
    UI::Bind();
    _image = &GetNode().GetOrAdd<Image>();
}

void UI_Image::SetSprite(const Sprite* sprite) {
    // The colour is overwritten with each sprite, so a tint must be set after the sprite, not
    // before.
    _image->SetSprite(sprite);
    _image->SetColor(sprite ? Color::White() : Color::Clear());
}

UI_Image& UI_Image::SetColor(Color color) {
    _image->SetColor(color);
    return *this;
}

UI_Image& UI_Image::SetFill(float amount) {
    _image->SetFill(amount);
    return *this;
}

} // namespace wf
