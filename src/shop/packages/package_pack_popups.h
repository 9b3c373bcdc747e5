// The seasonal pack popups: the valentine, spring, april fools and family packs. Each sells one product that buys its
// whole pack at once: every row of the pack's table is granted, the pack's avatar and frame are shown and unlocked, and
// the pack is never offered again. They wear the month's pass theme.
//
// Spring, april fools and family have lobby icons on the right side bar, from stage 18 while their sale runs; the
// valentine pack has a tile in the store.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "engine/routine/task.h"
#include "monetize/iap/product_ids.h"
#include "shop/offers/offer_icons.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

#include <vector>

namespace wf {

class LuckyPassMainEffect;
class Particles;
class UI_IAPButton;

/// What a member sells, and how.
struct PackagePackDef {
    PackageType type;
    /// The product of its "btnPurchase".
    std::string_view productId;
    /// How long the bought pack counts as running: 0, so that it reads as over at once.
    int recordDays = 0;
    ProfileGroup profile = ProfileGroup::None;
    /// The look of the month's theme.
    int themeVariant = 0;
    std::string_view guide;
    /// Hears of its purchase from the store itself, and while it waits in its pool too.
    bool listensToStore = false;
};

class UI_Popup_PackagePack : public UI_Popup {
public:
    void Set();

protected:
    explicit UI_Popup_PackagePack(PackagePackDef def) : _def(def) {}

    void Initialize() override;
    void OnOpenComplete() override;
    void OnDisable() override;
    virtual void UpdateTimerText();

    const PackagePackDef& Def() const { return _def; }

private:
    void OnPurchasePassCompleted(const Sku& productId);

    PackagePackDef _def;
    LuckyPassMainEffect* _effect = nullptr;
    UI_IAPButton* _btnPurchase = nullptr;
};

class UI_Popup_PurchaseValentinePack final : public UI_Popup_PackagePack {
public:
    UI_Popup_PurchaseValentinePack()
        : UI_Popup_PackagePack({.type = PackageType::Valentine,
                                .productId = "ValentinePack",
                                .recordDays = 30,
                                .profile = ProfileGroup::ValentinePack,
                                .themeVariant = 1,
                                .guide = "ValentinePack",
                                .listensToStore = true}) {}
};

class UI_Popup_PurchaseSpringPack final : public UI_Popup_PackagePack {
public:
    UI_Popup_PurchaseSpringPack()
        : UI_Popup_PackagePack({.type = PackageType::Spring,
                                .productId = "SpringPack",
                                .profile = ProfileGroup::SpringPack,
                                .guide = "SpringPack"}) {}
};

class UI_Popup_PurchaseAprilFoolsPack final : public UI_Popup_PackagePack {
public:
    UI_Popup_PurchaseAprilFoolsPack()
        : UI_Popup_PackagePack({.type = PackageType::AprilFools,
                                .productId = "AprilFoolsPack",
                                .profile = ProfileGroup::AprilFoolsPack,
                                .guide = "AprilFoolsPack"}) {}
};

/// Its time left is a UI_RemainTime. Every three seconds one of its "Images" hops, and the sparkles burst from
/// the hopper's "ParticlePoint".
class UI_Popup_PurchaseFamilyPack final : public UI_Popup_PackagePack {
public:
    static constexpr float BOUNCE_INTERVAL = 3.0f;

    UI_Popup_PurchaseFamilyPack()
        : UI_Popup_PackagePack({.type = PackageType::Family,
                                .productId = "FamilyPack",
                                .profile = ProfileGroup::FamilyPack,
                                .guide = "FamilyPack"}) {}

protected:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnDisable() override;
    void UpdateTimerText() override;

private:
    void StartBounceLoop();
    void StopBounceLoop();
    Task<> BounceLoop();
    void BounceOnce(Node& image);

    std::vector<Node*> _bounceImages;
    Particles* _particles = nullptr;
    Task<> _loop;
};

// ---- Where they open from

/// A lobby icon of a pack: from stage 18, while the pack is on sale and its product was never bought.
class UI_PackagePackIcon : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

protected:
    UI_PackagePackIcon(PackageType type, std::string_view historyId) : _type(type), _historyId(historyId) {}

private:
    PackageType _type;
    std::string_view _historyId;
};

class UI_PurchaseSpringPack final : public UI_PackagePackIcon {
public:
    UI_PurchaseSpringPack() : UI_PackagePackIcon(PackageType::Spring, "bpw_spring_pack") {}

private:
    void Open() override;
};

class UI_PurchaseAprilFoolsPackIcon final : public UI_PackagePackIcon {
public:
    UI_PurchaseAprilFoolsPackIcon() : UI_PackagePackIcon(PackageType::AprilFools, "bpw_april_fools_pack") {}

private:
    void Open() override;
};

class UI_PurchaseFamilyPackIcon final : public UI_PackagePackIcon {
public:
    UI_PurchaseFamilyPackIcon() : UI_PackagePackIcon(PackageType::Family, "bpw_family_pack") {}

private:
    void Open() override;
};

/// The valentine pack's button, wherever a screen places it: it always shows.
class UI_PurchaseValentinePack final : public UI_Button {
protected:
    void Initialize() override;
};

} // namespace wf
