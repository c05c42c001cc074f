#pragma once

#include "engine/core/Tracked.h"

#include <exception>
#include <typeinfo>

namespace Engine {

/// Logs the exception as a fault of `owner`, which may be null.
void ReportFault(const Tracked* owner, const std::exception_ptr& exception);

/// The barrier around every callback, handler and routine: an exception ends that call alone, and is logged.
/// `owner` may be null, and must outlast the call.
template <class Call>
void Guard(const Life* owner, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        ReportFault(owner ? owner->target : nullptr, std::current_exception());
    }
}

/// `pointer` is the type of a pointer to the target, which need not be complete.
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer, bool wasSet);
[[noreturn]] void ThrowOutOfRange(long long index, std::size_t count);

} // namespace Engine
