#include "events/progression/meow_chef/meow_chef_manager.h"

#include "save/prefs.h"
#include "save/records/events/meow_chef_prefs.h"

namespace wf {

void MeowChefManager::AddElixir(int amount) {
    if (amount > 0)
        Prefs::Get<MeowChefPrefs>().Elixir.Add(amount);
}

} // namespace wf
