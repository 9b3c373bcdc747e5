// The base of the views of box gimmicks. Such a view hangs under its box's, and keeps what it shows in a child "View".
#pragma once

#include "board/piece_view.h"
#include "gimmicks/box_gimmicks/box_gimmick.h"

namespace wf {

class BoxGimmickObject : public PieceView {
public:
    wf::Box* Box() const { return _gimmick->Box(); }
    /// Ice hides every other gimmick of its box, whatever is asked here.
    virtual void Show(bool show);

protected:
    /// Hangs it at the centre of the gimmick's box and shows it.
    void Bind(IBoxGimmick* gimmick);
    bool IsUnderIce() const;

    IBoxGimmick* _gimmick = nullptr;
};

template <class T>
class BoxGimmickObjectOf : public BoxGimmickObject {
public:
    T* Gimmick() const { return static_cast<T*>(_gimmick); }
    /// An override calls this first.
    virtual void Set(T* gimmick) { Bind(gimmick); }
};

} // namespace wf
