// The player's lives. An attempt costs one, a win gives it back, and one grows back every half hour of real time, the
// game running or not. While unlimited lives last nothing is spent, and the count goes on refilling underneath.
#pragma once

#include "core/manager.h"
#include "ui/ui_links.h"

namespace wf {

class LivesManager final : public ContentManager, public ILives {
public:
    /// In minutes.
    static constexpr int RefillInterval = 30;

    bool Initialize() override;
    /// Offers a refill to a player who comes to the lobby with no life.
    void EnqueueAnnoying() override;

    int Max() const;
    int Current() const override;
    bool IsFull() const override { return Current() >= Max(); }
    bool IsEmpty() const { return Current() <= 0; }
    /// An end is stored. It may have passed: Update takes it away then.
    bool IsUnlimited() const override;
    /// The player has what it takes to start a stage.
    bool CanPlay() const { return IsUnlimited() || !IsEmpty(); }

    /// Zero while lives are full, and while one is due that Update has not handed out yet.
    PelluTime RemainTime() const override;
    PelluTime UnlimitedRemainTime() const override;
    void Update() override;

    /// False, and nothing spent, when there are too few.
    bool Use(int amount);
    /// Up to the maximum.
    void Add(int amount);
    void AddBonusLives() override;
    void AddUnlimitedTime(int minutes) override;

private:
    void UpdateLives();
    void UpdateUnlimited();
    /// The clock of the next life runs exactly while one is missing.
    void UpdateRefillTime();
};

} // namespace wf
