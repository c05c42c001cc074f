#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Zandoro {

class PathToTable;

/// A Special seat belongs to the table that pays into its own purse.
enum class PathType { Normal, Special };
enum class PathStatus { Clean, Dirty };

/// One seat, as the seat list knows it. The list, the seat's table, its customer and the money left there all share it.
struct CustomerPath {
    bool CanBeTaken() const { return available && status == PathStatus::Clean; }

    Engine::Ref<PathToTable> component;
    PathType type = PathType::Normal;
    PathStatus status = PathStatus::Clean;
    /// Nobody holds it. It stays held until the money is picked up; a dirty seat can be available.
    bool available = true;
};

using Seat = std::shared_ptr<CustomerPath>;

} // namespace Zandoro
