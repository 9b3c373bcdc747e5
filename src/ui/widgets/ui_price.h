// A price in coins, which is red for as long as the player cannot afford it.
#pragma once

#include "ui/base/ui_text.h"

namespace wf {

/// Attributes: those of UI_Text.
class UI_Price final : public UI_Text {
public:
    static constexpr Color InsufficientColor{1, 0, 0, 1};

    void Set(int coins);
    bool IsAffordable() const;
    /// Takes the coins, and the counters show it at once. False, and nothing taken, when there are too few.
    bool TryPay() const;

private:
    void Initialize() override { _defaultColor = GetColor(); }
    void Tint();

    int _price = 0;
    Color _defaultColor;
};

} // namespace wf
