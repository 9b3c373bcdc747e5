// A cat sits on a cell, or waits in a lift or tower, until a box of its colour comes for it.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"
#include "gimmicks/cat_gimmicks/cat_gimmick.h"

namespace wf {

class Cat final : public StageModel {
public:
    /// Registers with the cat manager. A queued cat has no cell.
    Cat(wf::Cell* cell, const CatData& data);

    void GenerateObject();
    CatData GetData() const;
    /// For the level editor: becomes another cat in the same place.
    void Reset(const CatData& data);

    /// The central rule of the game. Unless a gate or a cheese cover refuses it, the cat jumps into the box through
    /// this part, the box wants one cat fewer, the cat's gimmicks have their effects and the next in its queue comes
    /// out. Whether the colour is right is for the caller to know. The cat must have a view. Says whether it went in.
    bool EnterBox(BoxPart* part, bool skipGateCheck);
    bool CanEnter(const BoxPart& part, bool skipGateCheck) const;

    /// Null while it is queued, and once it is in a box.
    wf::Cell* Cell() const { return _cell; }
    /// The view changes parent, but stays where it is.
    void SetCell(wf::Cell* cell);
    /// The spawner, if it is of that kind.
    wf::Lift* Lift() const;
    wf::Tower* Tower() const;
    /// The carrier that the cat rides, or null.
    IBoxGimmick* Carrier() const;
    /// Sets the cat down, which is the end of its carrier. Nothing for a cat that rides none.
    void LeaveCarrier() const;

    /// False while a scratcher hides the cat, and once it has sunk into a box.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    /// With `active` false, the piece passes over this cat.
    void SetActiveCollision(const IBoxHandler& handler, bool active) const;

    const std::vector<ICatGimmick*>& Gimmicks() const { return _gimmicks; }
    /// The first gimmick of that type, or null.
    ICatGimmick* TryGet(CatGimmickType type) const;
    template <class T>
    T* TryGet() const {
        return FirstOfClass<T>(_gimmicks);
    }
    bool Has(CatGimmickType type) const { return TryGet(type) != nullptr; }
    void AddGimmick(ICatGimmick* gimmick) { _gimmicks.push_back(gimmick); }
    /// Takes it off the list, and then it has its effect.
    void RemoveGimmick(ICatGimmick* gimmick);
    void RemoveGimmick(CatGimmickType type) { RemoveGimmick(TryGet(type)); }
    /// Removes them from the last to the first.
    void ClearAllGimmicks();

    /// No other cat on the board has the same.
    const int Index;
    ColorType Color;
    Handle<CatObject> Object;
    /// The lift or tower that the cat belongs to, until it has gone into a box.
    CatSpawner* Spawner = nullptr;
    /// The treat ("churu") has claimed it.
    bool IsChurued = false;

private:
    void SetGimmicks(const std::vector<CatGimmickData>& records);

    wf::Cell* _cell = nullptr;
    bool _isActive = true;
    std::vector<ICatGimmick*> _gimmicks;
};

} // namespace wf
