/*
 * Turns exceptions into log lines, and broken accesses into exceptions that name the type or
 * index.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <stdexcept>

namespace Engine {
namespace {

std::string Explain(const std::exception_ptr& exception) {
    try {
        // Only a rethrow gives access to the exception behind the pointer; one outside
        // std::exception has no text to read.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void ReportFault(const Tracked* owner, const std::exception_ptr& exception) {
    const std::string reason = Explain(exception);
    Log::Write(Log::Level::Fault, owner ? fmt::format("{}: {}", owner->Whereabouts(), reason) : reason);
}

void ThrowEmptyRef(const std::type_info& pointer, bool wasSet) {
    std::string target = TypeName(pointer);
    // The type is a pointer's: without its star, "Door*" reads as Ref<Door>.
    std::erase(target, '*');
    throw std::logic_error(fmt::format("followed a Ref<{}> that {}", target, wasSet ? "is gone" : "was never set"));
}

void ThrowOutOfRange(long long index, std::size_t count) {
    throw std::out_of_range(fmt::format("index {} in a list of {}", index, count));
}

} // namespace Engine
