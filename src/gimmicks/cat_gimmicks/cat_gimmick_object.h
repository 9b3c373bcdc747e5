// The base of the views of cat gimmicks. Such a view rides on its cat's.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick.h"
#include "gimmicks/gimmick_view.h"

namespace wf {

class CatGimmickObject : public GimmickView {
public:
    wf::Cat* Cat() const { return _gimmick->Cat(); }

protected:
    /// Hangs it on the gimmick's cat and shows it.
    void Bind(CatGimmickBase* gimmick);

    CatGimmickBase* _gimmick = nullptr;
};

template <class T>
class CatGimmickObjectOf : public CatGimmickObject {
public:
    T* Gimmick() const { return static_cast<T*>(_gimmick); }
    /// An override calls Bind first.
    virtual void Set(T* gimmick) { Bind(gimmick); }
};

} // namespace wf
