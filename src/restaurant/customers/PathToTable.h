#pragma once

#include "restaurant/customers/BasicSplineMovement.h"

namespace Zandoro {

/// The curve from the restaurant's wait point to one seat, which is its `pointB`.
class PathToTable : public BasicSplineMovement {
public:
    static void Describe(Engine::Type<PathToTable>& type);

    /// The way there leads to the right.
    bool PathIsRight() const { return pathIsRight; }
    /// The seat is on its table's right.
    bool SeatIsRight() const { return seatIsRight; }

protected:
    bool pathIsRight = false;
    bool seatIsRight = false;
};

} // namespace Zandoro
