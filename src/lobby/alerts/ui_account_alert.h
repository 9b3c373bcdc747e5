// Asks whether the progress found in the cloud is to replace the device's. It lives in the boot scene.
#pragma once

#include "save/account/account_manager.h"
#include "ui/base/ui.h"

namespace wf {

class UI_AccountAlert final : public UI, public IAccountAlert {
public:
    void Set() override;

private:
    void Initialize() override;
    Task<> Confirm();
    void Close();
    void Answer(bool confirmed);
    static bool IsCloudCopyApplied();

    bool _isProcessing = false;
};

} // namespace wf
