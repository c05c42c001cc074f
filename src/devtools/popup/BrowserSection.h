#pragma once

#include "devtools/popup/CheatsUISection.h"
#include "devtools/popup/Widgets.h"

namespace Zandoro {

/// A section that lists groups, opens one to show its members, and has a search field that looks in the open group, or
/// in all of them.
class BrowserSection : public CheatsUISection {
public:
    static void Describe(Engine::Type<BrowserSection>& type);

    void OnChangeFilter(const std::string& filter);
    void OnClearFilter() const;
    void OnReturnButtonClick();

protected:
    void OnCreated() override;
    void OnActivated() override { OnReturnButtonClick(); }

    /// Makes the rows for the open group, or with none for the list of groups. Only a search has a filter.
    virtual void AddRows(const std::string& filter) = 0;

    /// Empty at the list of groups.
    const std::string& OpenGroup() const { return openGroup; }
    void Open(const std::string& group);
    Engine::Ref<Engine::Object> AddGroupRow(const std::string& group);
    const Engine::Ref<Engine::Object>& Content() const { return content; }
    /// Makes the rows afresh.
    void Refresh();

private:
    Engine::Ref<Engine::Object> groupTemplate;
    Engine::Ref<Engine::Object> content;
    Engine::Ref<Engine::TextInput> filterText;
    Engine::Ref<Engine::Button> filterClear;
    Engine::Ref<Engine::Button> returnButton;
    std::string openGroup;
};

} // namespace Zandoro
