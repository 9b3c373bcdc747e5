// The base of the widgets that are drawn and that the pointer can hit: images and labels.
#pragma once

#include "engine/render/visual.h"

namespace wf {

/// Attributes: hit, hitMargin, and those of Visual.
class Graphic : public Visual {
public:
    /// Whether its rectangle catches the pointer, even where it is transparent. Images do; labels do not.
    bool CatchesPointer() const { return _catchesPointer; }
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }
    /// Its rectangle grown by `hitMargin`, which makes a small button easier to tap.
    Rect HitRect() const;

protected:
    explicit Graphic(bool catchesPointer) : _catchesPointer(catchesPointer) {}

    void Configure(const Attributes& attributes) override;

private:
    bool _catchesPointer;
    Vec2 _hitMargin{0};
};

} // namespace wf
