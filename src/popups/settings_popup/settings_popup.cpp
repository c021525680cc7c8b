/*
 * Runs the options dialog: it passes the model on to the panels, picks the tab to open with, swaps
 * panels when the tab changes and lets go of them on closing. The tab controller holds the
 * selection; its event goes through OnTabChanged to ShowContent, which hides the panels and then
 * shows one. SetParts must come before Initialize, which hooks that event, and Initialize before
 * the first opening.
 */
#include "src/popups/settings_popup/settings_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_view_model.h"

namespace isle {

// The names become part of the analytics screen name, such as "settings_Community", so renaming
// one changes what is reported.
std::string_view SettingsTabName(SettingsTabs tab) {
  switch (tab) {
    case SettingsTabs::None: return "None";
    case SettingsTabs::Settings: return "Settings";
    case SettingsTabs::Community: return "Community";
    case SettingsTabs::MoreGames: return "MoreGames";
  }
  return "None";
}

void RequestSettingsPopup(PopupManager& popupManager) {
  popupManager.RequestSinglePopup(std::make_shared<SettingsPopupRequest>());
}

void SettingsPopupContentBase::Show() {
  gameObject()->SetActive(true);
  Subscribe();
}

void SettingsPopupContentBase::Hide() {
  gameObject()->SetActive(false);
  Unsubscribe();
}

void SettingsPopup::SetParts(LumoText* headerText, SettingsPopupTabController* tabController,
                             std::vector<SettingsPopupContentBase*> content) {
  _headerText = headerText;
  _tabController = tabController;
  _content.clear();
  for (SettingsPopupContentBase* panel : content) _content.emplace_back(panel);
}

void SettingsPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  for (auto& panel : _content) {
    if (SettingsPopupContentBase* shown = panel.get()) shown->Initialize(model, popupManager, popupViewModel);
  }
  if (SettingsPopupTabController* controller = _tabController.get()) {
    controller->Initialize();
    _tabChangedHandle = controller->TabChangedEvent.Add([this](SettingsTabs tab) { OnTabChanged(tab); });
  }
}

std::string SettingsPopup::AnalyticsScreenName() const {
  const SettingsTabs tab = _activeContent != nullptr ? _activeContent->Tab() : SettingsTabs::None;
  return "settings_" + std::string(SettingsTabName(tab));
}

// The tab named in the request wins, then the selection kept from the last opening, then Settings.
void SettingsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto settingsRequest = std::dynamic_pointer_cast<SettingsPopupRequest>(request);
  SettingsPopupTabController* controller = _tabController.get();
  SettingsTabs wanted = SettingsTabs::Settings;
  if (settingsRequest != nullptr && settingsRequest->Tab) {
    wanted = *settingsRequest->Tab;
  } else if (controller != nullptr && controller->SelectedTabId()) {
    wanted = *controller->SelectedTabId();
  }
  // A tab that is already selected brings no change to react to, so its panel is shown directly.
  // Otherwise SelectTab is relied on to raise TabChangedEvent, which leads back here through
  // OnTabChanged.
  if (controller == nullptr || controller->SelectedTabId() == wanted) {
    ShowContent(wanted);
  } else {
    controller->SelectTab(wanted);
  }
}

void SettingsPopup::OnTabChanged(SettingsTabs tab) {
  // The panel is switched first, because AnalyticsScreenName reads _activeContent and would still
  // give the old tab's name.
  ShowContent(tab);
  PushScreenView();
}

void SettingsPopup::ShowContent(SettingsTabs tab) {
  _activeContent = nullptr;
  for (auto& panel : _content) {
    SettingsPopupContentBase* shown = panel.get();
    if (shown == nullptr) continue;
    // Hiding also unsubscribes, so at most one panel listens at a time. If two panels claim the
    // same tab, the later one is shown; if none does, all stay hidden and the header keeps its
    // text.
    shown->Hide();
    if (shown->Tab() == tab) _activeContent = shown;
  }
  if (_activeContent == nullptr) return;
  _activeContent->Show();
  if (LumoText* header = _headerText.get()) header->SetLocalizedString(_activeContent->LocalizedTitle());
}

void SettingsPopup::OnPopupClosed() {
  if (_activeContent != nullptr) _activeContent->Hide();
  _activeContent = nullptr;
  Popup::OnPopupClosed();
}

void SettingsPopup::OnDestroy() {
  if (SettingsPopupTabController* controller = _tabController.get(); controller != nullptr && _tabChangedHandle != 0) {
    // The handler captures this, so it must be off the controller's event before the popup is
    // gone.
    controller->TabChangedEvent.Remove(_tabChangedHandle);
  }
  _tabChangedHandle = 0;
  Popup::OnDestroy();
}

}  // namespace isle
