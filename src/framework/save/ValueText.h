#pragma once

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/save/PersistentTypeData.h"

// Values to and from the texts that the save holds. A record may be wrapped in std::optional; none is the empty text.

namespace Kestrune::ZovodUzevodivo {

template <class T>
concept OptionalRecord = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
std::string ValueText(const T& value) {
    if constexpr (PlainValue<T>) {
        return Engine::Text::Of(value);
    } else if constexpr (OptionalRecord<T>) {
        return value ? Engine::Json::ToJson(*value) : "";
    } else {
        return Engine::Json::ToJson(value);
    }
}

/// An empty text gives the type's zero, and a fraction read as an integer is dropped. None when the text is no `T`.
template <class T>
std::optional<T> ParseValueText(std::string_view text) {
    namespace Numbers = Engine::Numbers;
    if (text.empty()) {
        return std::optional<T>(T());
    }
    if constexpr (std::same_as<T, int>) {
        const std::optional<double> number = Numbers::ParseDouble(text);
        return number ? Numbers::Truncate(*number) : std::nullopt;
    } else if constexpr (std::same_as<T, float>) {
        return Numbers::ParseFloat(text);
    } else if constexpr (std::same_as<T, double>) {
        return Numbers::ParseDouble(text);
    } else if constexpr (std::same_as<T, bool>) {
        return Numbers::ParseBool(text);
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        return Engine::DateTime::Parse(text);
    } else if constexpr (PlainValue<T>) {
        static_assert(std::same_as<T, std::string>, "Read a text as std::string.");
        return std::string(text);
    } else if constexpr (OptionalRecord<T>) {
        T record = Engine::Json::FromJson<typename T::value_type>(text);
        return record ? std::optional<T>(std::move(record)) : std::nullopt;
    } else {
        return Engine::Json::FromJson<T>(text);
    }
}

} // namespace Kestrune::ZovodUzevodivo
