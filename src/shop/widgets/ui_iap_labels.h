// The badges that stand on offers: a discount in the player's language, and a fixed discount or boost.
#pragma once

#include "ui/base/ui.h"

#include <optional>

namespace wf {

class UI_Text;

/// "30% OFF". Attributes: off, a value that is written the first time the badge shows.
class UI_OFF final : public UI {
public:
    void Set(std::string off);

protected:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnEnable() override;

private:
    void Write();

    std::optional<std::string> _off;
    UI_Text* _text = nullptr;
    bool _isFirstLocalize = true;
};

/// "50% OFF" or "+50% Boost". Attributes: isOFF, textValue.
class UI_IAPModifierType final : public UI {
protected:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;

private:
    bool _isOFF = false;
    int _textValue = 0;
};

} // namespace wf
