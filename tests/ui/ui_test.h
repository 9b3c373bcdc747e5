// A fixture for the interface framework: the running game, with a few plain screens of the tests' own.
#pragma once

#include "scenarios/scenario.h"
#include "ui/base/ui_button.h"
#include "ui/screens/screens.h"

namespace wf {

// Works over panels and popups alike, since all it asks of the base is Close and an Initialize to
// override.
template <class Base>
class PlainScreen : public Base {
public:
    void Set() {}

private:
    // The base depends on a template parameter, so Need has to be reached through this and marked
    // as a template.
    void Initialize() override { this->template Need<UI_Button>("btnClose")->SetEvent(this, &Base::Close); }
};

class PanelA final : public PlainScreen<UI_Panel> {};
class PanelB final : public PlainScreen<UI_Panel> {};
class PopupP final : public PlainScreen<UI_Popup> {};
class PopupWithoutTemplate final : public PlainScreen<UI_Popup> {};

class UiTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        // PopupWithoutTemplate is left out here and in the XML, which lets the queue test watch a
        // screen fail to load.
        Templates::Register<PanelA, PanelB, PopupP>();
        Templates::Load(R"(<Templates>
            <PanelA style="dialog-panel"/>
            <PanelB style="dialog-panel" Panel.tween="Modal" Panel.delay="0.3"/>
            <PopupP style="popup"/>
            <Canvas name="Counters" order="300">
              <ItemReceiver name="Counter" pos="300 600" receives="Clock ExtraTime"/>
            </Canvas></Templates>)",
                        "ui_test.xml");
    }
};

} // namespace wf
