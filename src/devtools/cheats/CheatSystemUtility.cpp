/*
 * Keeps the one registry of cheat classes and finds classes and methods in it by GUID. The first
 * class registered under a GUID wins.
 */
#include "devtools/cheats/CheatSystemUtility.h"

namespace ZovodUzevodivo::Cheats::CheatSystemUtility {
namespace {

std::deque<CheatClass>& Classes() {
    // Built on first use. A deque does not move its elements on push_back, so pointers handed out
    // earlier stay valid.
    static std::deque<CheatClass> classes;
    return classes;
}

template <class Members>
const Members::value_type* WithGuid(const Members& members, std::string_view guid) {
    const auto found =
        std::ranges::find_if(members, [guid](const auto& member) { return member.attribute.GUID == guid; });
    return found == members.end() ? nullptr : &*found;
}

} // namespace

void Register(CheatClass cheats) {
    if (!GetClassByGuid(cheats.attribute.GUID)) {
        Classes().push_back(std::move(cheats));
    }
}

const std::deque<CheatClass>& GetAllCheatClasses() {
    return Classes();
}

const CheatClass* GetClassByGuid(std::string_view guid) {
    return WithGuid(Classes(), guid);
}

const CheatMethod* GetMethodInfoByGuid(const CheatClass& cheats, std::string_view guid) {
    return WithGuid(cheats.methods, guid);
}

} // namespace ZovodUzevodivo::Cheats::CheatSystemUtility
