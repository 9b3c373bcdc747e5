// A fixture for widgets: a canvas built from a piece of template, and a hand to work it. Points are on the screen,
// whose centre is (540, 960).
#pragma once

#include "engine/engine_components.h"
#include "engine/scene/templates.h"
#include "engine/widgets/pointer/pointer.h"
#include "engine/world_test.h"

namespace wf {

class WidgetTest : public WorldTest {
protected:
    void Build(std::string_view children) {
        RegisterEngineComponents();
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        Templates::Load(fmt::format(R"(<Templates><Canvas name="{}">{}</Canvas></Templates>)", name, children), name);
        _canvas = Templates::Instantiate(name);
        RunFrames(1);
    }

    Node& At(std::string_view name) const { return _canvas->Need(name); }
    template <class T>
    T& The(std::string_view name = {}) const {
        return _canvas->Need<T>(name);
    }
    Vec2 CenterOf(std::string_view name) const { return ScreenRectOf(At(name)).Center(); }

    static void Post(Input::Message message) {
        Input::Post(std::move(message));
        RunFrames(1);
    }
    static void Press(Vec2 point, PointerButton button = PointerButton::Left) {
        Input::Post(Input::Move{point});
        Post(Input::Button{button, true});
    }
    static void Release(PointerButton button = PointerButton::Left) { Post(Input::Button{button, false}); }
    /// Moves the pointer on in ten frames.
    static void Slide(Vec2 by) {
        for (int i = 0; i < 10; ++i)
            Post(Input::Move{Input::PointerPosition() + by / 10.0f});
    }
    static void Swipe(Vec2 from, Vec2 by) {
        Press(from);
        Slide(by);
        Release();
    }
    static void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    void Tap(std::string_view name) const { Tap(CenterOf(name)); }

private:
    Node* _canvas = nullptr;
};

} // namespace wf
