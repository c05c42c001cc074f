/*
 * Fills the browser with one group row per class while no group is open and no filter is set, and
 * otherwise with one row per matching method.
 */
#include "devtools/popup/GodModeMethodsCheatsUISection.h"

#include "devtools/cheats/CheatMethodInvoker.h"
#include "devtools/popup/MethodUIElement.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void GodModeMethodsCheatsUISection::Describe(Type<GodModeMethodsCheatsUISection>& type) {
    type.Base<BrowserSection>().Field("methodTemplate", &GodModeMethodsCheatsUISection::methodTemplate);
}

void GodModeMethodsCheatsUISection::AddRows(const std::string& filter) {
    List<std::string> listed;
    for (const auto& method : ZovodUzevodivo::Cheats::CheatMethodInvoker::GetAllCheatMethods()) {
        if (OpenGroup().empty() && filter.empty()) {
            // Methods can share a class, so the names already listed are remembered and a class
            // gets a single row.
            if (!listed.Contains(method.className)) {
                AddGroupRow(listed.emplace_back(method.className));
            }
        } else if ((OpenGroup().empty() || OpenGroup() == method.className) &&
                   Text::Contains(Text::ToLower(method.methodName), Text::ToLower(filter))) {
            // With a group open the search stays within that class; with none open it covers all
            // classes.
            Instantiate(methodTemplate, Content())->Initialize(method);
        }
    }
}

} // namespace Zandoro
