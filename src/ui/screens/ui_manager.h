// The two stacks of open screens, panels below popups, and the making and releasing of widgets.
//
//     Main::UI().OpenPopup<UI_Popup_Retry>()->Set();
//
// A screen or widget is made from the template named after its class. The stage is paused while any screen is open.
#pragma once

#include "core/manager.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UIManager final : public ContentManager {
public:
    static constexpr int INIT_ORDER_PANEL = 10;
    static constexpr int INIT_ORDER_POPUP = 100;

    /// A screen is about to open: the board lets go of whatever is being dragged.
    Event<> OnOpening;

    /// Null only when the template is missing. A panel that is open already comes to the front instead.
    template <std::derived_from<UI_Panel> T>
    T* OpenPanel() {
        return OpenPanelByName<T>(TypeName<T>());
    }
    template <std::derived_from<UI_Panel> T>
    T* OpenPanelByName(std::string_view templateName) {
        return Open<T>(_panels, templateName);
    }
    template <std::derived_from<UI_Popup> T>
    T* OpenPopup() {
        return Open<T>(_popups, TypeName<T>());
    }
    /// Whichever of the two T is.
    template <std::derived_from<UI_Screen> T>
    T* OpenScreen() {
        return Open<T>(std::derived_from<T, UI_Panel> ? _panels : _popups, TypeName<T>());
    }

    /// These close at once, without a tween or OnClosed. A screen's own Close ends in them.
    void ClosePanel(UI_Panel* panel) { Close(_panels, panel); }
    void ClosePopup(UI_Popup* popup) { Close(_popups, popup); }
    template <class T>
    void ClosePanels() {
        while (T* panel = GetPanel<T>())
            ClosePanel(panel);
    }
    template <class T>
    void ClosePopups() {
        while (T* popup = GetPopup<T>())
            ClosePopup(popup);
    }
    /// These do not resume the stage either.
    void CloseAllPanels() { CloseAll(_panels); }
    void CloseAllPopups() { CloseAll(_popups); }
    void Clear() override;

    void SetPanelToFront(UI_Panel* panel) { _panels.BringToFront(panel); }
    void SetPopupToFront(UI_Popup* popup) { _popups.BringToFront(popup); }

    bool UIOpened() const { return !_panels.screens.empty() || !_popups.screens.empty(); }
    /// Bottom first.
    std::vector<UI_Screen*> OpenScreens() const;
    template <class T>
    T* GetPanel() const {
        return _panels.First<T>();
    }
    template <class T>
    T* GetPopup() const {
        return _popups.First<T>();
    }
    UI_Panel* GetLatestPanel() const { return static_cast<UI_Panel*>(_panels.Top()); }
    UI_Popup* GetLatestPopup() const { return static_cast<UI_Popup*>(_popups.Top()); }

    /// A widget below `parent`, on no stack. Null when its template is missing.
    template <class T>
    T* CreateComponent(Node* parent = nullptr, bool pooling = true) {
        return CreateComponentByName<T>(TypeName<T>(), parent, pooling);
    }
    template <class T>
    T* CreateComponentByName(std::string_view templateName, Node* parent = nullptr, bool pooling = true) {
        Node* node = Instantiate(TypeName<T>(), templateName, parent, pooling);
        return node ? &node->GetOrAdd<T>() : nullptr;
    }
    template <std::derived_from<UI_Scene> T>
    T* OpenSceneUI() {
        return OpenCanvas<T>();
    }
    template <std::derived_from<UI_Canvas> T>
    T* OpenCanvas() {
        return CreateComponent<T>(nullptr, false);
    }
    /// Gives a widget back to its pool, or destroys one that has none. One that is inactive was released before.
    void Destroy(UI* widget);
    /// The same for every child that is a widget, shown or not.
    void DestroyChildren(Node& parent);

private:
    struct Stack {
        const int firstOrder;
        std::vector<Handle<UI_Screen>> screens;

        template <class T>
        T* First() const {
            for (UI_Screen* screen : screens) {
                if (T* match = dynamic_cast<T*>(screen))
                    return match;
            }
            return nullptr;
        }
        UI_Screen* Top() const { return screens.empty() ? nullptr : screens.back().Get(); }
        bool Remove(UI_Screen* screen);
        void BringToFront(UI_Screen* screen);
        void Renumber();
    };

    template <class T>
    T* Open(Stack& stack, std::string_view templateName) {
        OnOpening();
        if (T* open = stack.First<T>(); open && !open->AllowDuplicate()) {
            stack.BringToFront(open);
            return open;
        }
        T* screen = CreateComponentByName<T>(templateName);
        if (screen)
            Push(stack, *screen);
        return screen;
    }
    void Push(Stack& stack, UI_Screen& screen);
    void Close(Stack& stack, UI_Screen* screen);
    void CloseAll(Stack& stack);
    Node* Instantiate(std::string_view typeName, std::string_view templateName, Node* parent, bool pooling);
    void Release(UI& widget);
    Node& Root();

    Stack _panels{INIT_ORDER_PANEL};
    Stack _popups{INIT_ORDER_POPUP};
    Handle<Node> _root;
};

} // namespace wf
