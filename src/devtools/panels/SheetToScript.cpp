/*
 * Lists the fields of a sheet and of the asset that holds a list of them, giving each a name for
 * the engine's type description.
 */
#include "devtools/panels/SheetToScript.h"

#include "engine/core/Type.h"

namespace Zandoro {

void sheet::Describe(Engine::Type<sheet>& type) {
    type.Field("name", &sheet::name)
        .Field("gid", &sheet::gid)
        .Field("enabled", &sheet::enabled)
        .Field("guid", &sheet::guid);
}

void SheetToScript::Describe(Engine::Type<SheetToScript>& type) {
    type.Base<Engine::Asset>().Field("sheetURL", &SheetToScript::sheetURL).Field("sheets", &SheetToScript::sheets);
}

} // namespace Zandoro
