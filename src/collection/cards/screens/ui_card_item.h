// One card, face up or face down: in a pack being opened, in a set's page, and enlarged over it.
#pragma once

#include "ui/base/ui_button.h"

#include <optional>

namespace wf {

class ICardData;

class UI_Card_Item final : public UI_Button {
public:
    /// With `autoReveal` an owned card shows its front and any other its back; otherwise the caller turns it. The new
    /// mark follows the card unless `forceNewVisible` says otherwise.
    void Set(const ICardData* data, bool autoReveal, std::optional<bool> forceNewVisible = std::nullopt);
    /// Shows the front, or the back. A card whose front is not drawn shows its back on both faces.
    void SetCardImage(bool isFront);
    /// Straight, at its own size.
    void ResetTransform();
    const ICardData* Data() const { return _data; }

private:
    void Initialize() override;
    void OnRelease() override;
    void OnButtonClick();

    UI_Text* _txtBackName = nullptr;
    UI_Text* _txtFrontName = nullptr;
    Node* _imgNew = nullptr;
    bool _hasCard = false;
    const ICardData* _data = nullptr;
};

} // namespace wf
