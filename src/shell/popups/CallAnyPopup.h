#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Lets a button or a flowchart open a popup by name, on top of whatever is open. The popup's own buttons close it.
class CallAnyPopup final : public Engine::Component {
public:
    static void Describe(Engine::Type<CallAnyPopup>& type);

    void ShowPopup(const std::string& popupName) const;
};

/// The same for the plain popup "BasicPopup".
class CallBasicPopup final : public Engine::Component {
public:
    static void Describe(Engine::Type<CallBasicPopup>& type);

    void ShowBasicPopup() const;
};

} // namespace Zandoro
