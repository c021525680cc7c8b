// A tab bar: a fixed set of tab views of one screen. It keeps the selection and the looks of the
// tab buttons; the screen selects its first tab after Initialize and swaps its content on
// TabChangedEvent.
#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "src/gui/tabs/tab_view.h"
#include "src/gui/visibility/activatable_behaviour.h"

namespace isle {

template <class TTab, class TTabId>
class TabController : public ActivatableBehaviour {
  static_assert(std::is_base_of_v<TabView<TTabId>, TTab>, "a tab controller holds tab views of its identifiers");

 public:
  // Scene data, set by the builder, in display order.
  void SetTabs(std::vector<TTab*> tabs) {
    _tabs.clear();
    for (TTab* tab : tabs) _tabs.emplace_back(tab);
  }

  // Gives every tab the selection as its click action, then shows the bar. Selects nothing.
  void Initialize() {
    for (TTab* tab : Tabs()) tab->Initialize([this](TTabId tabId) { SelectTab(tabId); });
    Show();
  }

  // Re-selecting the current tab does nothing and raises nothing.
  void SelectTab(TTabId tabId) {
    if (SelectedTabId() == tabId) return;
    _selectedTabId = tabId;
    for (TTab* tab : Tabs()) tab->ToggleSelection(tabId);
    TabChangedEvent.Fire(tabId);
  }

  // Shows or hides every tab that stands for the identifier; the selection stays.
  void ToggleVisibility(TTabId tabId, bool visible) {
    for (TTab* tab : Tabs()) tab->TryToggleVisibility(tabId, visible);
  }

  // The first tab whose own identifier equals this one (flag tabs too); none when no tab has it.
  TTab* GetTab(TTabId tabId) const {
    for (TTab* tab : Tabs()) {
      if (tab->TabId() == tabId) return tab;
    }
    return nullptr;
  }

  const std::optional<TTabId>& SelectedTabId() const { return _selectedTabId; }

  engine::Event<TTabId> TabChangedEvent;

 protected:
  void ShowInternal() override {
    for (TTab* tab : Tabs()) tab->Show();
  }
  void HideInternal() override {
    for (TTab* tab : Tabs()) tab->Hide();
  }

 private:
  // The tabs that still exist.
  std::vector<TTab*> Tabs() const {
    std::vector<TTab*> alive;
    for (const auto& tab : _tabs) {
      if (TTab* shown = tab.get()) alive.push_back(shown);
    }
    return alive;
  }

  std::vector<engine::ObjectRef<TTab>> _tabs;
  std::optional<TTabId> _selectedTabId;
};

}  // namespace isle
