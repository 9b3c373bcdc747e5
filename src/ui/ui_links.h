// The few things that the interface needs from the features above it. app/ connects them.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/resources/tmp_material.h"
#include "core/time/pellu_time.h"
#include "engine/base/event.h"

#include <optional>

namespace wf {

/// The player's lives, as counters show them and rewards add to them.
class ILives {
public:
    virtual ~ILives() = default;

    virtual int Current() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool IsUnlimited() const = 0;
    /// Until the next life.
    virtual PelluTime RemainTime() const = 0;
    virtual PelluTime UnlimitedRemainTime() const = 0;
    /// Gives back the lives that are due by now.
    virtual void Update() = 0;
    virtual void AddUnlimitedTime(int minutes) = 0;
    virtual void AddBonusLives() = 0;
};

struct UiLinks {
    static inline ILives* Lives = nullptr;
    /// What the card tab says while no season runs; nothing during one.
    static inline std::function<std::optional<std::string>()> CardSeasonNotice;
    static inline std::function<bool(ProfileGroup)> HasFrame;
    /// The outline of titles in the competition's present concept, if that has one.
    static inline std::function<std::optional<TMPMaterialType>()> ConceptMaterial;

    static inline Event<> OnStoreWanted;
    static inline Event<> OnLivesRefillWanted;
    static inline Event<ProfileGroup> OnProfileWon;
    static inline Event<int> OnElixirWon;
    static inline Event<CardPackType> OnCardPackWon;
    /// So many seconds are being added to the stage's clock.
    static inline Event<int> OnShowTimeIncrease;
    /// With the name of the loading overlay's page.
    static inline Event<std::string_view> OnLoadingScreenShown;
};

} // namespace wf
