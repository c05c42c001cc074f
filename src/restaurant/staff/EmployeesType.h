#pragma once

namespace Zandoro {

/// The kinds of employee. Their names are part of the save format.
enum class EmployeesType { None, Chef, Waitress, Manager, Taster, Handyman, Assistant, Employees };

} // namespace Zandoro
