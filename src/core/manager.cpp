/*
 * Loads the schedule on first use and keeps that outcome, even a failed load, until the program
 * ends.
 */
#include "core/manager.h"

#include "core/schedule/schedule_config.h"

namespace wf {

const ContentsScheduleConfigSO* ContentManager::ScheduleConfig() {
    static const std::optional<ContentsScheduleConfigSO> config = ContentsScheduleConfigSO::Load();
    return config ? &*config : nullptr;
}

} // namespace wf
