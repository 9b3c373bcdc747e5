// The base of the views of box gimmicks. Such a view hangs under its box's.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick.h"
#include "gimmicks/gimmick_view.h"

namespace wf {

class BoxGimmickObject : public GimmickView {
public:
    wf::Box* Box() const { return _gimmick->Box(); }
    /// Ice hides every other gimmick of its box, whatever is asked here.
    void Show(bool show) override;
    /// The gimmick has been removed: the view takes its leave and goes back to its pool.
    virtual void Destroy();

protected:
    /// Hangs it at the centre of the gimmick's box and shows it.
    void Bind(BoxGimmickBase* gimmick);
    bool IsUnderIce() const;
    /// The name of the box's shape, which ends the names of the sprites that cover it.
    const std::string& KatachiKey() const;

    BoxGimmickBase* _gimmick = nullptr;
};

template <class T>
class BoxGimmickObjectOf : public BoxGimmickObject {
public:
    T* Gimmick() const { return static_cast<T*>(_gimmick); }
    /// An override calls Bind first.
    virtual void Set(T* gimmick) { Bind(gimmick); }
};

} // namespace wf
