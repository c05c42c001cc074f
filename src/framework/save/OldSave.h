#pragma once

#include <optional>

#include "engine/assets/Asset.h"

namespace Kestrune::ZovodUzevodivo {

/// The declarations of the previous save format, which knew variables by name only: for each old name, the GUID that
/// the variable has now. A player's old save has the same shape, with their values in `defaultData`.
class OldSave final : public Engine::Asset {
public:
    static constexpr std::string_view path = "SaveManager/Collections";

    struct MValue2 {
        static void Describe(Engine::Type<MValue2>& type);

        int Type = 0;
        std::optional<std::string> defaultData;
        std::string idData;
    };

    /// Names, and what each stands for at the same place of a second list.
    template <class Value>
    struct Table {
        static void Describe(Engine::Type<Table>& type);

        /// Null when there is no such name, or no value at its place.
        const Value* Find(std::string_view key) const {
            const int index = m_keys.IndexOf(key);
            return m_values.HasIndex(index) ? &m_values[index] : nullptr;
        }

        Engine::List<std::string> m_keys;
        Engine::List<Value> m_values;
    };

    struct MValue {
        static void Describe(Engine::Type<MValue>& type);

        Table<MValue2> Collection;
    };

    using Database = Table<MValue>;

    static void Describe(Engine::Type<OldSave>& type);

    Database DataBase;
};

/// Brings the values of an old save into the store.
struct OldSaveParser {
    /// Copies whatever can be read, without change events.
    static void OnParse(std::string_view json, const OldSave& oldSaveCollection);
};

} // namespace Kestrune::ZovodUzevodivo
