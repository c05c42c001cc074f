#pragma once

#include "flowchart/Command.h"

namespace Flow {

/// `InvokeMethod: Type.Method` calls a described method on the first active component of that type in the scenes.
class InvokeMethod final : public Command {
public:
    static void Describe(Engine::Type<InvokeMethod>& type);
    std::string_view ShortField() const override { return "call"; }
    void Validate(Engine::Problems& problems) const override;

private:
    void OnEnter() override;
    std::string TypeName() const { return call.substr(0, call.find('.')); }
    std::string MethodName() const { return call.substr(call.find('.') + 1); }

    std::string call;
    std::vector<Engine::Node> with;
};

} // namespace Flow
