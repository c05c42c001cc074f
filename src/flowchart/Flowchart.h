#pragma once

#include "engine/scene/Component.h"
#include "flowchart/Data.h"
#include "flowchart/Script.h"

namespace Flow {

/// A script on an object: the blocks of a dialogue and the variables they share. Deactivating it stops them all.
class Flowchart : public Engine::Component {
public:
    static void Describe(Engine::Type<Flowchart>& type);

    /// Raised when all blocks of a flowchart are stopped; dialogs then put away what it left on screen.
    static Engine::Event<const Flowchart&>& CutShort();

    Engine::Ref<Block> FindBlock(std::string_view name) const { return script.FindBlock(name); }
    bool HasBlock(std::string_view name) const { return script.FindBlock(name) != nullptr; }
    /// Starts the block, afresh if it is executing; logs an error when there is none of that name.
    void ExecuteBlock(const std::string& name);
    bool HasExecutingBlocks() const;
    virtual void StopAllBlocks();

    const Engine::List<std::unique_ptr<Variable>>& Variables() const { return script.variables; }
    Engine::Ref<Variable> FindVariable(std::string_view key) const { return script.FindVariable(key); }
    /// Each warns, and does nothing or gives the kind's default, when there is no such variable of that kind.
    bool GetBooleanVariable(std::string_view key) const;
    int GetIntegerVariable(std::string_view key) const;
    void SetBooleanVariable(const std::string& key, bool value);
    void SetIntegerVariable(const std::string& key, int value);

    const Engine::Ref<Flowchart>& ParentFlowchart() const { return parentFlowchart; }
    void SetParentFlowchart(const Engine::Ref<Flowchart>& parent) { parentFlowchart = parent; }

    void Validate(Engine::Problems& problems) const override;

protected:
    void OnDeactivated() override { Flowchart::StopAllBlocks(); }

private:
    /// The summaries of the commands that its blocks are waiting for.
    std::vector<std::string> Awaiting() const;
    template <class T>
    TypedVariable<T>* Typed(std::string_view key) const;

    Script script{*this, {}, {}};
    Engine::Ref<Flowchart> parentFlowchart;
};

} // namespace Flow
