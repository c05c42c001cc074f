#pragma once

#include "restaurant/staff/EmployeeController.h"

namespace Zandoro {

class DirtyTable;

/// Bodo cleans dirty tables, a batch at a time, and starts the next batch once one table of the last is clean.
class HandymanEmployeeController final : public EmployeeController {
public:
    static void Describe(Engine::Type<HandymanEmployeeController>& type);

    void CleanTables();
    void ResetEffect(const Engine::Ref<DirtyTable>& table);

private:
    void OnStarted() override;
    Engine::Routine SetCustomEmployeeEffect() override;

    bool isCleaning = false;
};

} // namespace Zandoro
