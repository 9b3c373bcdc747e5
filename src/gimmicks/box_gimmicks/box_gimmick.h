// A box gimmick is a rule hung on one box. The board asks a gimmick only what is declared here, so a new one touches
// nothing but its own files and the list in box_gimmick_factory.cpp.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"
#include "engine/base/event.h"

namespace wf {

class IBoxGimmick : public StageModel {
public:
    virtual BoxGimmickType Type() const = 0;
    virtual wf::Box* Box() const = 0;
    /// Null before GenerateNewObject, and once the view has gone.
    virtual BoxGimmickObject* GimmickObject() const = 0;
    virtual BoxGimmickData GetData() const = 0;
    /// Of a layer, a lock or a cheese cover.
    virtual ColorType Color() const = 0;
    /// Of an axis lock.
    virtual wf::Orientation Orientation() const = 0;
    virtual int Count() const = 0;
    virtual void SetCount(int count) = 0;

    /// Makes the view, if the gimmick has one. The box has its view by now, but its parts have none yet.
    virtual void GenerateNewObject() {}
    /// The gimmick has been taken off its box, or the box off the board.
    virtual void OnRemoved() = 0;
    /// The box is full. True keeps it on the board.
    virtual bool OnBoxCountZero() { return false; }

    /// The player has pressed the box, and it will not move.
    virtual void OnTouch() {}
    /// Whether cats are kept out on this side of that part.
    virtual bool IsBlocked(const BoxPart& /*part*/, Direction /*side*/) const { return false; }
    /// A cat that travels with the box. Its view hangs under the gimmick's, and OnRemoved sets it down.
    virtual Cat* GetCarriedCat() const { return nullptr; }
    /// Solid things that the gimmick adds to the box. They cross the same colour paths as the box.
    virtual std::vector<Collider*> GetColliders() const { return {}; }
};

class BoxGimmickBase : public IBoxGimmick {
public:
    /// `data` has the type and those members that the gimmick uses, and is what GetData gives back.
    BoxGimmickBase(wf::Box* box, BoxGimmickData data) : _data(std::move(data)), _box(box) {}

    BoxGimmickType Type() const override { return _data.Type; }
    wf::Box* Box() const override { return _box; }
    BoxGimmickObject* GimmickObject() const override { return _gimmickObject; }
    BoxGimmickData GetData() const override { return _data; }
    ColorType Color() const override { return _data.Color; }
    wf::Orientation Orientation() const override { return _data.Orientation; }
    int Count() const override { return _data.Count; }
    /// Announces the count and, at zero or below, runs OnCountRunOut.
    void SetCount(int count) override;
    /// Raises OnGimmickRemoved and destroys the view.
    void OnRemoved() override;

    Event<int> OnCountChanged;
    Event<BoxGimmickBase*> OnGimmickRemoved;

protected:
    /// Takes the gimmick off its box.
    virtual void OnCountRunOut();
    /// The view as its own class, or null.
    template <class T>
    T* View() const {
        return static_cast<T*>(_gimmickObject.Get());
    }
    /// Entries recorded by where the box started, moved to where it is now.
    CellValues MovedWithBox(CellValues entries) const;

    BoxGimmickData _data;
    Handle<BoxGimmickObject> _gimmickObject;

private:
    wf::Box* _box;
};

/// Null for a type that the game does not know.
IBoxGimmick* CreateBoxGimmick(Box* box, const BoxGimmickData& data);

} // namespace wf
