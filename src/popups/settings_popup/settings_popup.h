// The options dialog: one content panel per tab, only the shown one subscribed to the model. The
// tab bar keeps its selection between openings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/tabs/tab_controller.h"
#include "src/gui/tabs/tab_view.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/settings_popup/settings_popup_request.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class LumoText;
struct PopupViewModel;

class SettingsPopupTabView : public TabView<SettingsTabs> {};
class SettingsPopupTabController : public TabController<SettingsPopupTabView, SettingsTabs> {};

// One tab's panel. Show activates the object and then subscribes; Hide deactivates it and
// unsubscribes. An override of Show calls this one and then refreshes its content, since changes
// made while the panel was hidden were not heard.
class SettingsPopupContentBase : public engine::Component {
 public:
  virtual SettingsTabs Tab() const = 0;
  virtual LocalizedString LocalizedTitle() const = 0;
  virtual void Initialize(Model* /*model*/, PopupManager& /*popupManager*/, const PopupViewModel& /*popupViewModel*/) {}
  virtual void Show();
  virtual void Hide();

 protected:
  // Covers a panel that is destroyed while still shown; an override has to call this one to keep
  // that.
  void OnDestroy() override { Unsubscribe(); }
  virtual void Subscribe() {}
  // Must bear a call with no Subscribe before it: ShowContent hides each panel, shown or not, and
  // OnDestroy may follow a Hide.
  virtual void Unsubscribe() {}
};

class SettingsPopup : public Popup {
 public:
  // Scene data, set by the template's builder; the panels in tab order.
  void SetParts(LumoText* headerText, SettingsPopupTabController* tabController,
                std::vector<SettingsPopupContentBase*> content);

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override;

  // Null before the first opening, after closing, and when no panel matches the tab.
  SettingsPopupContentBase* ActiveContent() const { return _activeContent; }
  SettingsPopupTabController* TabController() const { return _tabController.get(); }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void OnTabChanged(SettingsTabs tab);
  void ShowContent(SettingsTabs tab);

  engine::ObjectRef<LumoText> _headerText;
  engine::ObjectRef<SettingsPopupTabController> _tabController;
  std::vector<engine::ObjectRef<SettingsPopupContentBase>> _content;
  // Points at one of the panels in _content without owning it.
  SettingsPopupContentBase* _activeContent = nullptr;
  // 0 while not hooked to the controller's TabChangedEvent.
  engine::EventHandle _tabChangedHandle = 0;
};

}  // namespace isle
