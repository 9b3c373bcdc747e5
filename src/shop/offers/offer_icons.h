// The lobby's buttons for the offers: each opens its popup, and says when it would like to be shown.
#pragma once

#include "lobby/root/lobby_icon.h"
#include "ui/base/ui.h"

namespace wf {

/// The base: it opens its popup when pressed.
class UI_OfferIcon : public UI, public ILobbyIcon {
public:
    void Set() override {}

protected:
    void Initialize() override;
    virtual void Open() = 0;
};

/// From stage 14, until the starter pack is bought. It makes way first on a crowded bar.
class UI_PurchaseStarterPackIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;
    int Priority() const override { return 1; }

private:
    void Open() override;
};

/// From stage 25, until the ads are removed.
class UI_PurchaseNoAdsIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

private:
    void Open() override;
};

/// From stage 24.
class UI_PurchaseInfiniteTimeTicketIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

private:
    void Open() override;
};

} // namespace wf
