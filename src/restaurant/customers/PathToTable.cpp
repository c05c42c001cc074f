/*
 * Describes the two side flags on top of the fields that BasicSplineMovement describes for the
 * curve.
 */
#include "restaurant/customers/PathToTable.h"

#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void PathToTable::Describe(Type<PathToTable>& type) {
    type.Base<BasicSplineMovement>()
        .Field("pathIsRight", &PathToTable::pathIsRight)
        .Field("seatIsRight", &PathToTable::seatIsRight);
}

} // namespace Zandoro
