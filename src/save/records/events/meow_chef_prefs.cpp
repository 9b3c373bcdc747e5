#include "save/records/events/meow_chef_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void MeowChefPrefs::ListMembers(MemberList& list) {
    list.Add("_elixir", Elixir, "Elixir");
}

} // namespace wf
