/*
 * Fills the window, texts, picture and cancel button from the request on opening, then binds the
 * process's speed-up panel with two callbacks that drive the popup from there on. A press on the
 * cancel button goes to the panel first and comes back through the first callback with the action
 * stored at opening. The second callback rewrites the price, or closes the popup once the process
 * has finished. Closing releases the panel before the base class does its own part.
 */
#include "src/popups/speedup_popup/speedup_popup.h"

#include <utility>

#include "engine/base/format.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "engine/core/game_object.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/text_settings.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/generic_popup/generic_popup_image.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// The name becomes part of the analytics screen name, so changing a string here changes what is
// reported. A value outside the enumerators falls through to "Unknown".
const char* ContextName(GameContext context) {
  switch (context) {
    case GameContext::Default: return "Default";
    case GameContext::Visiting: return "Visiting";
    case GameContext::ChallengesEvent: return "ChallengesEvent";
    case GameContext::AdventCalendarEvent: return "AdventCalendarEvent";
    case GameContext::EventIslandEvent: return "EventIslandEvent";
    case GameContext::LeaderboardEventIslandEvent: return "LeaderboardEventIslandEvent";
  }
  return "Unknown";
}

}  // namespace

void SpeedupPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = GetRequest<SpeedupPopupRequest>();
  // For example, the Default context with the screen name "building_construction" gives
  // "speedup_Default_building_construction".
  _analyticsScreenName =
      engine::Format("speedup_{0}_{1}", ContextName(typed->Context()), typed->AnalyticsScreenName());

  if (PopupWindow* window = _parts.popupWindow) {
    window->ApplyStyle(typed->WindowStyle());
    window->SetTitle(typed->Title());
  }
  if (LumoText* subtitle = _parts.subtitleText) {
    // Without a subtitle the object is switched off and its text left alone, so an older text
    // cannot show.
    subtitle->gameObject()->SetActive(typed->Subtitle().has_value());
    if (typed->Subtitle()) subtitle->SetLocalizedString(*typed->Subtitle());
  }
  if (_parts.genericPopupImage != nullptr) _parts.genericPopupImage->ApplySettings(typed->IconSettings());

  // Cleared first, so that a template without a cancel button does not keep the action of an
  // earlier opening.
  _cancelAction = nullptr;
  if (_parts.cancelButton != nullptr) {
    // The button's own action is what the popup's cancel runs, after closing.
    std::optional<ButtonSettings> settings = typed->CancelButton();
    // The settings are a copy, so dropping the upper text here leaves the request as it was.
    if (settings) settings->UpperText.reset();
    _cancelAction = _parts.cancelButton->SetButton(settings);
  }

  if (_parts.currencyUpspeedableProcessView != nullptr && GetPopupManager() != nullptr) {
    // Both callbacks capture this popup and are given up again in OnPopupClosed. The cancel action
    // is read when the callback runs, not when it is bound.
    _parts.currencyUpspeedableProcessView->Initialize(
        typed->SharedProcess(), *GetPopupManager(), true,
        [this](UpspeedableProcess&) { OnCancelClicked(_cancelAction); },
        [this](UpspeedableProcess&) { OnProcessRefreshed(); });
  }
  (void)request;
}

void SpeedupPopup::OnProcessRefreshed() {
  auto request = GetRequest<SpeedupPopupRequest>();
  if (request == nullptr) return;
  const std::shared_ptr<UpspeedableProcess>& process = request->SharedProcess();
  // A finished process has no price left to offer, so the popup closes before the text is touched.
  if (process == nullptr || process->IsFinished()) {
    ClosePopupRequest();
    return;
  }
  if (_parts.bodyText != nullptr) {
    // The price goes in as plain digits: a cost of 1250 becomes "1250", without grouping.
    _parts.bodyText->SetLocalizedString(Localization::Format(
        Localization::Key("building_speedup"), {Localization::Literal(std::to_string(process->UpspeedCost().Value()))}));
  }
}

void SpeedupPopup::OnCancelButtonPressed() {
  if (_parts.currencyUpspeedableProcessView != nullptr) _parts.currencyUpspeedableProcessView->OnCancelClicked();
}

void SpeedupPopup::OnCancelClicked(std::function<void()> cancelAction) {
  // A second press before the popup has gone only closes.
  _cancelAction = nullptr;
  // Closing may reach OnPopupClosed, which clears the member; the action still runs because it was
  // passed by value.
  if (IsOpen()) ClosePopupRequest();
  if (cancelAction) cancelAction();
}

void SpeedupPopup::OnPopupClosed() {
  if (_parts.currencyUpspeedableProcessView != nullptr) _parts.currencyUpspeedableProcessView->Deinitialize();
  _cancelAction = nullptr;
  Popup::OnPopupClosed();
}

}  // namespace isle
