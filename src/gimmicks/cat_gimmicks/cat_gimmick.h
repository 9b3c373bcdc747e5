// A cat gimmick is a rule attached to one cat. It has its effect once, when it leaves the cat, which is mostly when the
// cat enters a box. A new one touches nothing but its own files and the list in cat_gimmick_factory.cpp.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"
#include "engine/base/event.h"

namespace wf {

class ICatGimmick : public StageModel {
public:
    virtual CatGimmickType Type() const = 0;
    virtual wf::Cat* Cat() const = 0;
    /// Null while the cat has no view, and for a gimmick that is only a skin.
    virtual CatGimmickObject* GimmickObject() const = 0;
    virtual CatGimmickData GetData() const = 0;
    /// Of a key, scissors, a rocket or a mouse.
    virtual ColorType Color() const = 0;
    virtual int Count() const = 0;
    virtual void SetCount(int count) = 0;

    /// Makes the view, if the gimmick has one. The cat has its view by now.
    virtual void GenerateNewObject() {}
    /// The effect. The gimmick is off the cat's list already, and sees to its own view. Never run in the level editor.
    virtual void OnRemoved() = 0;
    /// A scratcher has covered the cat, or has broken.
    virtual void OnCatActiveChanged() {}
};

class CatGimmickBase : public ICatGimmick {
public:
    /// `data` has the type and those members that the gimmick uses, and is what GetData gives back.
    CatGimmickBase(wf::Cat* cat, CatGimmickData data) : _data(data), _cat(cat) {}

    CatGimmickType Type() const override { return _data.Type; }
    wf::Cat* Cat() const override { return _cat; }
    CatGimmickObject* GimmickObject() const override { return _gimmickObject; }
    CatGimmickData GetData() const override { return _data; }
    ColorType Color() const override { return _data.Color; }
    int Count() const override { return _data.Count; }
    /// Announces the count and, at zero or below, takes the gimmick off its cat.
    void SetCount(int count) override;
    /// Raises OnGimmickRemoved; every override calls it first.
    void OnRemoved() override { OnGimmickRemoved(this); }

    Event<int> OnCountChanged;
    Event<CatGimmickBase*> OnGimmickRemoved;

protected:
    /// The view as its own class, or null.
    template <class T>
    T* View() const {
        return static_cast<T*>(_gimmickObject.Get());
    }

    CatGimmickData _data;
    Handle<CatGimmickObject> _gimmickObject;

private:
    wf::Cat* _cat;
};

/// Null for a type that the game does not know.
ICatGimmick* CreateCatGimmick(Cat* cat, const CatGimmickData& data);

} // namespace wf
