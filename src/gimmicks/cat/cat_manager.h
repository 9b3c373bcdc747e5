// Lists the cats that have yet to be collected, queued ones too, and answers the boosters' questions about them.
#pragma once

#include "core/manager.h"
#include "gimmicks/cat/cat.h"

namespace wf {

class CatManager final : public ContentManager {
public:
    const std::vector<Cat*>& Cats() const { return _cats; }
    int Count() const { return static_cast<int>(_cats.size()); }
    /// The lowest number that no listed cat has.
    int GetIndex() const;
    /// A sorting order above that of every cat that jumped before.
    int GetOrder() { return _catOrder++; }

    void Add(Cat* cat) { _cats.push_back(cat); }
    /// The cat's gimmicks have their effects. In play, every frozen cat thaws and every barricade shortens by one.
    void Remove(Cat* cat, bool removeObject);
    void Clear() override;

    /// With `active` false, the box passes over the cats that it takes and has room for, unless they are frozen. Every
    /// other cat stops it; with `active` true, all do.
    void SetActiveCollision(const Box& box, bool active) const;

    /// The cats that the balloon could lift: not frozen, and with a box to go to.
    std::vector<Cat*> GetFlyableCats() const;
    /// The cats that the treat calls into a box, no more than `count`: the nearest first, then those still queued.
    std::vector<Cat*> GetClosestCats(Vec2 position, int count, const Box& targetBox) const;

    /// Each cat's first gimmick of that type.
    std::vector<ICatGimmick*> GetCatGimmicks(CatGimmickType type) const;
    template <class T>
    std::vector<T*> GetCatGimmicks() const {
        std::vector<T*> gimmicks;
        for (const Cat* cat : _cats) {
            if (T* gimmick = cat->TryGet<T>())
                gimmicks.push_back(gimmick);
        }
        return gimmicks;
    }

    static constexpr int kRestingOrder = -1000;

private:
    int _catOrder = kRestingOrder;
    std::vector<Cat*> _cats;
};

} // namespace wf
