// The base of the views of cat gimmicks. Such a view rides on its cat's, and keeps what it shows in a child "View".
#pragma once

#include "board/piece_view.h"
#include "gimmicks/cat_gimmicks/cat_gimmick.h"

namespace wf {

class CatGimmickObject : public PieceView {
public:
    wf::Cat* Cat() const { return _gimmick->Cat(); }
    virtual void Show(bool show);

protected:
    /// Hangs it on the gimmick's cat and shows it.
    void Bind(ICatGimmick* gimmick);

    ICatGimmick* _gimmick = nullptr;
};

template <class T>
class CatGimmickObjectOf : public CatGimmickObject {
public:
    T* Gimmick() const { return static_cast<T*>(_gimmick); }
    /// An override calls this first.
    virtual void Set(T* gimmick) { Bind(gimmick); }
};

} // namespace wf
