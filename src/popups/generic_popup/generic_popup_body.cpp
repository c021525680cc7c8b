/*
 * Fills the window, texts, icon and buttons from a request and runs the request's actions on a
 * press. Show stores the request, the close callback and three actions as the state of the current
 * showing. Each click handler passes one action to InvokeButtonAction, which clears all three,
 * runs the chosen one and then asks the owner to close. SetParts must come before Show, which
 * passes over a part that is null.
 */
#include "src/popups/generic_popup/generic_popup_body.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "src/foundations/utilities/game_context.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/generic_popup/generic_popup_image.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_views/popup_window.h"

namespace isle {

namespace {

// These names become part of the analytics screen name, so renaming one changes what is reported.
// A value outside the listed cases gives "Unknown".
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

void GenericPopupBody::SetParts(const Parts& parts) {
  _closeButton = parts.closeButton;
  _popupWindow = parts.popupWindow;
  _genericPopupImage = parts.genericPopupImage;
  _bodyText = parts.bodyText;
  _body2Text = parts.body2Text;
  _leftButton = parts.leftButton;
  _rightButton = parts.rightButton;
}

void GenericPopupBody::Show(std::shared_ptr<GenericPopupRequest> request, CloseCallback closePopupCallback) {
  _request = std::move(request);
  _closePopupCallback = std::move(closePopupCallback);
  // Checked after both members are replaced, so a null request also lets go of the previous one.
  if (_request == nullptr) return;
  const GenericPopupRequest& shown = *_request;
  _closedAction = shown.ClosedAction();
  // A request in the Visiting context with the screen name "offer" gives "generic_Visiting_offer".
  _analyticsScreenName = engine::Format("generic_{0}_{1}", ContextName(shown.Context()), shown.AnalyticsScreenName());

  PopupWindow* window = _popupWindow.get();
  if (window != nullptr) {
    if (LumoText* title = window->TitleText()) title->ApplySettings(TextSettings{shown.Title()});
    // Read after the title's settings are applied, so the toggle follows the title object's state
    // for this request and not for the last one.
    window->ToggleTitle(window->TitleText() != nullptr && window->TitleText()->gameObject()->activeSelf());
    if (LumoText* subtitle = window->SubtitleText()) {
      subtitle->ApplySettings(shown.Subtitle() ? std::optional<TextSettings>(TextSettings{*shown.Subtitle()})
                                               : std::nullopt);
    }
    window->ApplyStyle(shown.WindowStyle());
  }
  if (LumoText* body = _bodyText.get()) body->ApplySettings(TextSettings{shown.Body(), shown.BodyTextStyle()});
  if (LumoText* body2 = _body2Text.get()) body2->ApplySettings(shown.Body2());

  // SetButton hands back the action to run on a press. It may be empty: the press then only asks
  // to close.
  _leftButtonAction = _leftButton.get() != nullptr ? _leftButton->SetButton(shown.LeftButton()) : nullptr;
  _rightButtonAction = _rightButton.get() != nullptr ? _rightButton->SetButton(shown.RightButton()) : nullptr;

  // The texts start at the left beside an icon and are centred without one; having no image part
  // counts as no icon.
  const bool iconShown = _genericPopupImage.get() != nullptr && _genericPopupImage->ApplySettings(shown.IconSettings());
  const engine::TextAnchor alignment = iconShown ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
  if (LumoText* body = _bodyText.get()) body->SetDesignedAlignment(alignment);
  if (LumoText* body2 = _body2Text.get()) body2->SetDesignedAlignment(alignment);

  if (engine::GameObject* close = _closeButton.get()) close->SetActive(shown.ShowCloseButton());
}

void GenericPopupBody::OnLeftButtonClicked() { InvokeButtonAction(_leftButtonAction); }
void GenericPopupBody::OnRightButtonClicked() { InvokeButtonAction(_rightButtonAction); }
void GenericPopupBody::OnCloseClicked() { InvokeButtonAction(_closedAction); }

// The action comes in as a copy, so clearing the member it was taken from does not destroy the
// function about to run.
void GenericPopupBody::InvokeButtonAction(std::function<void()> action) {
  // Held here, not in the popup: the action or the close may show another request in this very
  // popup or let go of this one, and the request and its action must live until both return.
  std::shared_ptr<GenericPopupRequest> request = _request;
  CloseCallback closePopupCallback = _closePopupCallback;
  // A second press only asks to close.
  _leftButtonAction = nullptr;
  // All three are cleared before the action runs, not after: the action may show a new request
  // here, and clearing later would wipe that request's actions.
  _rightButtonAction = nullptr;
  _closedAction = nullptr;
  if (action) action();
  // Gets the request held above and not _request, which the action may have replaced by now, so
  // the owner closes the one whose button was pressed.
  if (closePopupCallback) closePopupCallback(request);
}

}  // namespace isle
