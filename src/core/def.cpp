/*
 * Reads the clock for Def, in the form that saves use.
 */
#include "core/def.h"

#include "core/time/date_time.h"

namespace wf {

int64_t Def::TimeCurrent() {
    return DateTime::UtcNow().ToBinary();
}

} // namespace wf
