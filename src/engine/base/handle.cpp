/*
 * Keeps the table of slots against which a Life is checked. An object takes a slot when
 * constructed and gives it back when its life ends, which outdates the copies of that Life held
 * elsewhere.
 */
#include "engine/base/handle.h"

#include "engine/base/log.h"

namespace wf {
namespace {

class Slots {
public:
    Life Acquire() {
        if (_free.empty()) {
            _free.push_back(static_cast<uint32_t>(_slots.size()));
            _slots.emplace_back();
            // Growth may move the vector, so the pointer that Life reads through is set again.
            Life::slots = _slots.data();
        }
        const uint32_t slot = _free.back();
        _free.pop_back();
        return {slot, _slots[slot].generation};
    }
    void Release(Life life) {
        _slots[life.slot] = {.generation = life.generation + 1};
        _free.push_back(life.slot);
    }

private:
    std::vector<Life::Slot> _slots;
    std::vector<uint32_t> _free;
};

/// Never destroyed: objects with static storage end their lives in any order.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

Object::Object() : _life(TheSlots().Acquire()) {}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    // A life may end before the destructor runs; the check keeps its slot from being released
    // twice.
    if (IsAlive())
        TheSlots().Release(_life);
}

void Object::RenewLife() {
    EndLife();
    _life = TheSlots().Acquire();
}

void Object::SetPooled(bool isPooled) {
    if (!IsAlive())
        return;
    Life::Slot& slot = Life::slots[_life.slot];
    slot.isPooled = isPooled;
    // The object adopts the new tenancy and stays alive itself, while copies taken earlier no
    // longer match.
    if (isPooled)
        _life.tenancy = ++slot.tenancy;
}

void ReportDeadUse() {
    Log::Error("[Handle] Use of a dead object");
}

} // namespace wf
