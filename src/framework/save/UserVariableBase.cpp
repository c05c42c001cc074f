#include "framework/save/UserVariableBase.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Kestrune::ZovodUzevodivo {
namespace {

using nlohmann::json;

/// A record's members lie one below the list.
constexpr int recordDepth = 2;

/// What a text gives as a save document: its records, and whether it was one that the store writes.
struct Reading {
    std::vector<UserVariableBase> records;
    bool whole = true;
};

std::optional<Engine::Guid> GuidOf(const json& record) {
    const auto id = record.find("IdVariable");
    return id != record.end() && id->is_string() ? Engine::Guid::Parse(id->get<std::string>()) : std::nullopt;
}

/// The store writes a text or null, and nothing else is whole; a number or a boolean still reads as its text.
std::optional<std::string> ValueOf(const json& record, bool& whole) {
    const auto value = record.find("value");
    whole = whole && value != record.end() && (value->is_null() || value->is_string());
    if (value == record.end() || value->is_null() || value->is_structured()) {
        return std::nullopt;
    }
    return value->is_string() ? value->get<std::string>() : value->dump();
}

Reading Read(std::string_view document) {
    Reading reading;
    // What lies deeper than a record's members is left unbuilt: the members that a record is read by hold texts, and
    // the others are passed over whatever they hold, as a later version may write more beside them.
    const auto shallow = [](int depth, json::parse_event_t, json&) { return depth <= recordDepth; };
    const json list = json::parse(document, shallow, false);
    if (!list.is_array()) {
        return {.whole = false};
    }
    std::unordered_map<Engine::Guid, std::size_t> places;
    for (const json& record : list) {
        const std::optional<Engine::Guid> id = record.is_object() ? GuidOf(record) : std::nullopt;
        if (!id) {
            reading.whole = false;
            continue;
        }
        const auto [place, isNew] = places.try_emplace(*id, reading.records.size());
        (isNew ? reading.records.emplace_back() : reading.records[place->second]) = {*id,
                                                                                     ValueOf(record, reading.whole)};
    }
    return reading;
}

} // namespace

std::optional<std::vector<UserVariableBase>> UserVariableBase::ParseDocument(std::string_view document) {
    Reading reading = Read(document);
    return reading.whole ? std::optional(std::move(reading.records)) : std::nullopt;
}

std::vector<UserVariableBase> UserVariableBase::SalvageDocument(std::string_view document) {
    return Read(document).records;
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
