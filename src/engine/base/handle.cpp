#include "engine/base/handle.h"

#include "engine/base/log.h"

namespace wf {
namespace {

class Slots {
public:
    Life Acquire() {
        if (_free.empty()) {
            _free.push_back(static_cast<uint32_t>(_generations.size()));
            _generations.push_back(1);
            Life::generations = _generations.data();
        }
        const uint32_t slot = _free.back();
        _free.pop_back();
        return {slot, _generations[slot]};
    }
    void Release(Life life) {
        ++_generations[life.slot];
        _free.push_back(life.slot);
    }

private:
    std::vector<uint32_t> _generations;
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
    if (IsAlive())
        TheSlots().Release(_life);
}

void Object::RenewLife() {
    EndLife();
    _life = TheSlots().Acquire();
}

void ReportDeadUse() {
    Log::Error("[Handle] Use of a dead object");
}

} // namespace wf
