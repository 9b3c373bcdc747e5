// A picture that code changes. One that never changes is a plain <Image>.
#pragma once

#include "engine/widgets/image.h"
#include "ui/base/ui.h"

namespace wf {

/// Attributes: those of Image.
class UI_Image : public UI {
public:
    Image& GetImage() const { return *_image; }
    const Sprite* GetSprite() const { return _image->GetSprite(); }
    /// Also makes it opaque white, or invisible when there is no sprite.
    void SetSprite(const Sprite* sprite);
    /// A missing sprite is logged.
    void SetSprite(std::string_view name) { SetSprite(Sprite::Get(name)); }
    UI_Image& SetColor(Color color);
    UI_Image& SetFill(float amount);

protected:
    void Configure(const Attributes& attributes) override;
    void Bind() override;

private:
    Image* _image = nullptr;
};

} // namespace wf
