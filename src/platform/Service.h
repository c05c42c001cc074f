#pragma once

#include "engine/core/RunLocal.h"

#include <memory>

namespace Platform {

/// The base of each outside service's interface. The interface's own methods are its silent fallback, which serves
/// until the program installs something better, so a unit test needs none.
template <class Interface>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static Interface& Current() {
        if (!*installed) {
            *installed = std::make_unique<Interface>();
        }
        return **installed;
    }

    /// Makes an implementation, which serves until the run ends.
    template <std::derived_from<Interface> Implementation, class... Args>
    static Implementation& Install(Args&&... args) {
        *installed = std::make_unique<Implementation>(std::forward<Args>(args)...);
        return static_cast<Implementation&>(**installed);
    }

private:
    static inline Engine::RunLocal<std::unique_ptr<Interface>> installed;
};

} // namespace Platform
