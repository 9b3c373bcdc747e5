// The questions about gimmicks that a box and a group of boxes both answer.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_enums.h"
#include "gimmicks/box_gimmicks/box_gimmick.h"

namespace wf {

class IGimmickInfo {
public:
    /// In the order of the stage record; for a group, member by member.
    virtual const std::vector<IBoxGimmick*>& Gimmicks() const = 0;

    /// The first gimmick of that type, or null.
    IBoxGimmick* TryGet(BoxGimmickType type) const {
        const auto& gimmicks = Gimmicks();
        const auto found = std::ranges::find(gimmicks, type, &IBoxGimmick::Type);
        return found == gimmicks.end() ? nullptr : *found;
    }
    /// The first gimmick of that class, or null.
    template <class T>
    T* TryGet() const {
        return FirstOfClass<T>(Gimmicks());
    }
    bool Has(BoxGimmickType type) const { return TryGet(type) != nullptr; }

protected:
    ~IGimmickInfo() = default;
};

} // namespace wf
