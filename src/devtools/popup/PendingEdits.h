#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "framework/save/VariableBase.h"

namespace Zandoro {

/// The variable editor's changes that are not saved yet, in the order first made. They outlast the popup. Wherever a
/// collection is asked for, an empty name stands for all of them.
class PendingEdits {
public:
    using Variable = Kestrune::ZovodUzevodivo::VariableBase;

    static PendingEdits& Current();

    std::optional<std::string> Of(const Variable& variable) const;
    bool AnyIn(std::string_view collection) const;

    void Set(const Variable& variable, std::string text);
    void Drop(const Variable& variable);
    void DropAllIn(std::string_view collection);
    /// Stores the texts exactly as they were typed, without a change event.
    void SaveAllIn(std::string_view collection);

    Engine::Event<> Changed;

private:
    struct Edit {
        bool IsIn(std::string_view collection) const {
            return collection.empty() || variable->NameCollection() == collection;
        }

        const Variable* variable = nullptr;
        std::string text;
    };

    Engine::List<Edit> edits;
};

} // namespace Zandoro
