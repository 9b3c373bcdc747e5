// The widgets that own a canvas.
#pragma once

#include "engine/render/canvas.h"
#include "ui/base/ui.h"

namespace wf {

/// Attributes: those of Canvas.
class UI_Canvas : public UI {
public:
    Canvas& GetCanvas() const { return *_canvas; }

protected:
    virtual void SetCanvas() {}

    void Configure(const Attributes&) override { GetNode().GetOrAdd<Canvas>(); }
    void Bind() override {
        _canvas = &GetNode().GetOrAdd<Canvas>();
        UI::Bind();
        SetCanvas();
    }

private:
    Canvas* _canvas = nullptr;
};

/// The root of a scene's own interface, below every panel and popup.
class UI_Scene : public UI_Canvas {
protected:
    void SetCanvas() override { GetCanvas().SetOverrideSorting(true); }
};

} // namespace wf
