#include "framework/save/UserVariableBase.h"

#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Kestrune::ZovodUzevodivo {
namespace {

using nlohmann::json;

std::optional<Engine::Guid> GuidOf(const json& record) {
    const auto id = record.find("IdVariable");
    return id != record.end() && id->is_string() ? Engine::Guid::Parse(id->get<std::string>()) : std::nullopt;
}

std::optional<std::string> ValueOf(const json& record) {
    const auto value = record.find("value");
    if (value == record.end() || value->is_null() || value->is_structured()) {
        return std::nullopt;
    }
    return value->is_string() ? value->get<std::string>() : value->dump();
}

} // namespace

std::optional<std::vector<UserVariableBase>> UserVariableBase::ParseDocument(std::string_view document) {
    const json list = Engine::Text::TrimView(document).empty() ? json() : json::parse(document, nullptr, false);
    if (!list.is_array() && !list.is_null()) {
        return std::nullopt;
    }
    std::vector<UserVariableBase> records;
    std::unordered_map<Engine::Guid, std::size_t> places;
    for (const json& record : list) {
        if (const std::optional<Engine::Guid> id = GuidOf(record)) {
            const auto [place, isNew] = places.try_emplace(*id, records.size());
            (isNew ? records.emplace_back() : records[place->second]) = {*id, ValueOf(record)};
        }
    }
    return records;
}

std::string UserVariableBase::WriteDocument(const std::vector<UserVariableBase>& records) {
    std::string document = "[";
    for (const UserVariableBase& record : records) {
        const json value = record.value ? json(*record.value) : json();
        document.append(document.size() > 1 ? "," : "")
            .append(R"({"value":)")
            .append(value.dump(-1, ' ', false, json::error_handler_t::replace))
            .append(R"(,"IdVariable":")")
            .append(record.idVariable.ToString())
            .append(R"("})");
    }
    return document + "]";
}

int UserVariableBase::CompareTo(const UserVariableBase& other) const {
    return idVariable.ToString().compare(other.idVariable.ToString());
}

} // namespace Kestrune::ZovodUzevodivo
