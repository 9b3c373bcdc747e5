#include "events/competitive/endless_league/endless_league_manager.h"

#include "core/data/data_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "engine/base/random.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

namespace wf {

int EndlessLeagueManager::GetRandomStageIndex() const {
    constexpr int kFirstStage = 1001;
    constexpr int kNewestStagesSpared = 100;
    constexpr int kMaxDraws = 50;

    int last = std::max(Prefs::Get<PlayPrefs>().Stage.Value() - 1, 1);
    if (const int stages = Main::Data().GetMaxStageIndex(); stages > kNewestStagesSpared)
        last = std::min(last, stages - kNewestStagesSpared);
    const int first = std::max(last / 2, kFirstStage);
    for (int draws = 1;; ++draws) {
        const int stage = Random::Game().Range(first, last + 1);
        if (!Def::IsGimmickTutorialStage(stage) || draws == kMaxDraws)
            return stage;
    }
}

} // namespace wf
