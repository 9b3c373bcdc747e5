// The four boosters of a stage: the clock, the balloon, the treat ("churu") and the rocket. The manager holds the rules
// that they share (how many the player has, from which stage each is offered, which cat or box each may be used on,
// how the board is dimmed around those while a booster waits for its target) and starts each one's effect. The
// effects carry on by themselves and give the pointer back when they are done.
#pragma once

#include "board/board_fwd.h"
#include "core/enums/reward_enums.h"
#include "core/manager.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

#include <functional>
#include <map>

namespace wf {

template <class T>
class PrefValue;
class Sprite;

class ItemManager final : public ContentManager {
public:
    /// How long the clock holds the stage's time.
    static constexpr float kFreezeSeconds = 10;

    bool Initialize() override;
    /// Forgets the uses of the last attempt.
    void Clear() override;

    /// The player's count of the booster; 0, and not to be written, for None.
    int Count(ItemType type) const;
    void SetCount(ItemType type, int count);
    /// Null for None.
    static PrefValue<int>* CountValue(ItemType type);
    /// The outlined sticker of the booster bar.
    static const Sprite* GetSprite(ItemType type);
    /// The clock from stage 8, the balloon from 12, the treat from 16, the rocket from 20.
    static int GetUnlockLevel(ItemType type);
    /// By the stage being played, not by the player's progress.
    static bool IsUnlocked(ItemType type);
    const std::map<ItemType, int>& UseCounts() const { return _useCounts; }

    /// Dims the board around what the armed booster can be used on, or undoes that.
    void Focus(ItemType type, bool active) const;
    /// Spends one on the target, if the stage is in play, one is left and the target will do. A refused target leaves
    /// the booster armed.
    void UseItem(ItemType type, Cat* cat, Box* box, Cell* cell, const std::function<void()>& onSuccess = {},
                 const std::function<void()>& onFailure = {});

    static bool IsValidBoxForChuru(const Box* box);
    static bool IsValidBoxForRocket(const Box* box);
    /// A frozen cat, and one held by a scratcher's paw, cannot be blown away.
    static bool IsAvailableForRocket(const Cat& cat);

private:
    bool UseClock();
    bool UseBalloon(Cat* cat);
    bool UseChuru(Box* box);
    bool UseRocket(Box* box, Cell* cell);
    /// What every aimed booster does once it has been accepted: the board and the card go back, and input waits.
    void BeginEffect(ItemType type) const;
    void ReportUse(ItemType type);

    std::map<ItemType, int> _useCounts;
};

} // namespace wf
