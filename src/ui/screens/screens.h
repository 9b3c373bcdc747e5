// Every panel and popup by name: for templates, for queueing one that data names, and for looking at them in the
// driver.
#pragma once

#include "core/main.h"
#include "engine/scene/templates.h"
#include "ui/screens/ui_manager.h"

namespace wf {

class Screens {
public:
    struct Entry {
        std::string_view name;
        /// Null when its template is missing.
        UI_Screen* (*open)();
        /// Calls its Set(); null for a screen that needs arguments.
        void (*set)(UI_Screen&) = nullptr;
        std::function<void(UI_Screen&)> fillWithSample;
    };

    /// A screen's sample content is whatever its Set() shows, unless another way to fill it is given:
    ///
    ///     Screens::Register<UI_Popup_Retry>();
    ///     Screens::Register<UI_Panel_BuyItem>([](auto& panel) { panel.Set(ItemType::Rocket); });
    template <class T>
    static void Register(std::type_identity_t<void (*)(T&)> sample = nullptr) {
        Templates::Register<T>();
        Entry entry{TypeName<T>(), &Open<T>};
        if constexpr (requires(T & screen) { screen.Set(); })
            entry.fillWithSample = entry.set = &FillBySet<T>;
        if (sample)
            entry.fillWithSample = [sample](UI_Screen& screen) { sample(static_cast<T&>(screen)); };
        Add(std::move(entry));
    }

    static const std::vector<Entry>& All() { return _entries; }
    static const Entry* Find(std::string_view name);
    /// False when there is no such screen.
    static bool OpenSample(std::string_view name);

    template <class T>
    static UI_Screen* Open() {
        return Main::UI().OpenScreen<T>();
    }
    template <class T>
    static void FillBySet(UI_Screen& screen) {
        static_cast<T&>(screen).Set();
    }

private:
    static void Add(Entry entry);

    static inline std::vector<Entry> _entries;
};

} // namespace wf
