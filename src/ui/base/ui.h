// The base of every screen and widget of the game.
//
// A widget finds its children by name in Initialize, once, and is filled by its Set(...) each time it is shown. It may
// come out of a pool, so Set must leave nothing of the last use behind.
#pragma once

#include "core/objects/entity.h"
#include "engine/scene/node.h"

namespace wf {

class UI : public Component, public IPoolable {
public:
    bool IsShown() const { return GetNode().IsActive(); }
    /// Activates or deactivates its node.
    void SetShown(bool isShown) { GetNode().SetActive(isShown); }

    /// What is laid out: its own node, or for a screen the "Panel" or "Popup" on it.
    Node& GetRect() const { return *_rect; }
    UI& SetRectAnchor(Vec2 anchorMin, Vec2 anchorMax);
    UI& SetRectPivot(Vec2 pivot);
    UI& SetRectAnchoredPosition(Vec2 position);
    UI& SetSize(Vec2 sizeDelta);
    UI& SetOffset(Vec2 offsetMin, Vec2 offsetMax);

protected:
    /// Runs once, as soon as the template is built and the widgets below are initialised, shown or not.
    virtual void Initialize() {}
    /// For the widget bases: takes hold of the engine's components, before Initialize.
    virtual void Bind();

    /// A child that the template must have.
    template <class T>
    T* Need(std::string_view name = {}) const {
        return &GetNode().Need<T>(name);
    }
    Node* Need(std::string_view name) const { return &GetNode().Need(name); }
    /// A child that it may have.
    template <class T>
    T* Find(std::string_view name = {}) const {
        return GetNode().Find<T>(name);
    }
    Node* Find(std::string_view name) const { return GetNode().Find(name); }

    Node* _rect = nullptr;

private:
    void OnCreate() final;
};

} // namespace wf
