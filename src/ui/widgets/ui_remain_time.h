// A label for the time that an offer or an event has left. Its screen formats the time.
#pragma once

#include "ui/base/ui_text.h"

namespace wf {

class UI_RemainTime final : public UI {
public:
    void Set(std::string_view text) { _txtRemainTime->SetText(text); }
    void SetMaterial(TMPMaterialType type) { _txtRemainTime->SetMaterial(type); }

private:
    void Initialize() override { _txtRemainTime = Need<UI_Text>(); }

    UI_Text* _txtRemainTime = nullptr;
};

} // namespace wf
