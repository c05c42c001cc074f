#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/List.h"

namespace Zandoro {

/// One tab of a spreadsheet that the developers import by hand.
class sheet {
public:
    static void Describe(Engine::Type<sheet>& type);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Gid() const { return gid; }
    void SetGid(std::string value) { gid = std::move(value); }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    const std::string& Guid() const { return guid; }
    void SetGuid(std::string value) { guid = std::move(value); }

private:
    std::string name;
    std::string gid;
    bool enabled = false;
    std::string guid;
};

/// Where the developers' spreadsheets live and which tabs to import. The game never reads it.
class SheetToScript final : public Engine::Asset {
public:
    static void Describe(Engine::Type<SheetToScript>& type);

private:
    std::string sheetURL;
    Engine::List<sheet> sheets;
};

} // namespace Zandoro
