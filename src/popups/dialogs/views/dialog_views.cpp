/*
 * Draws the active dialog. DialogManagerView listens to the DialogManager for a change of dialog
 * and to the current Dialog for updates, then picks the BaseDialogView registered for the line's
 * visualisation type. A line passes through Initialize, which fills in texts, characters and the
 * continue action, and then Show, which waits for the banner's open animation when the first line
 * has a banner. Continue and skip call straight into the Dialog, while quit asks in a popup first.
 * When no dialog is left, the views are deinitialized, input is given back and the root object is
 * switched off after a delay.
 */
#include "src/popups/dialogs/views/dialog_views.h"

#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// The darkening of a silent character.
constexpr engine::Color kSilentTint{0.45f, 0.45f, 0.5f, 1};
constexpr engine::Color kTalkingTint{1, 1, 1, 1};

void SetActive(engine::Component* component, bool active) {
  if (component != nullptr) component->gameObject()->SetActive(active);
}

}  // namespace

// --- DialogCharacterView ---

void DialogCharacterView::Initialize(const DialogCharacterData* character) {
  // Both flags are set even without a character, so a place used by the previous line does not
  // stay active. The old sprite is kept, so Show still has a picture to play out in reverse.
  _isActive = character != nullptr;
  _isTalking = character != nullptr && character->IsTalking;
  if (character != nullptr && _parts.characterImage != nullptr) {
    _parts.characterImage->SetSprite(engine::SpriteLibrary::Load(character->Character.Sprite));
  }
}

// The flags are cleared before hiding, so IsActive and IsTalking already answer false while the
// reverse animation runs.
void DialogCharacterView::Deinitialize() {
  _isActive = false;
  _isTalking = false;
  Hide(false);
}

void DialogCharacterView::MarkSilent(bool silent) {
  if (_parts.characterImage != nullptr) _parts.characterImage->SetColor(silent ? kSilentTint : kTalkingTint);
}

void DialogCharacterView::Show(bool skipTweenerDelays) {
  Tweener* appear = _parts.characterTweener;
  // An empty place leaves by playing its appear animation backwards and is switched off at once
  // only when that cannot play.
  if (!_isActive) {
    if (appear != nullptr && appear->CanPlayReverse()) {
      appear->PlayReverseFromEnd();
    } else {
      gameObject()->SetActive(false);
    }
    return;
  }
  gameObject()->SetActive(true);
  if (appear != nullptr && appear->CanPlay()) {
    // The offset starts the animation past its built-in delay: with a delay of 0.5, skipping
    // passes 0.5 and the character appears without the wait.
    appear->StopAndReset(false);
    appear->PlayWithOffset(skipTweenerDelays ? _parts.characterTweenerDelay : 0);
  }
  MarkSilent(!_isTalking);
}

void DialogCharacterView::Hide(bool instant) {
  Tweener* appear = _parts.characterTweener;
  // This path also resets the tweener and the tint, so a darkened character does not come back
  // dark. The animated path keeps the object active so that the playback can be seen.
  if (instant || appear == nullptr || !appear->CanPlayReverse()) {
    if (appear != nullptr) appear->StopAndReset(false);
    MarkSilent(false);
    gameObject()->SetActive(false);
    return;
  }
  appear->PlayReverseFromEnd();
}

// --- DialogBannerView ---

void DialogBannerView::SetParts(const Parts& parts) {
  // The handlers are removed while _parts still names the old tweeners; after the assignment those
  // could no longer be reached.
  OnDestroy();
  _parts = parts;
  if (_parts.openTweener != nullptr) {
    // A finish of reversed playback is filtered out, so the event means that the banner has
    // opened.
    _openHandle = _parts.openTweener->FinishedPlaying.Add([this](Tweener& tweener) {
      if (!tweener.IsPlaybackReversed()) BannerTweenFinishedPlayingEvent.Fire();
    });
  }
  if (_parts.closeTweener != nullptr) {
    _closeHandle = _parts.closeTweener->FinishedPlaying.Add([this](Tweener&) { Reset(); });
  }
}

void DialogBannerView::OnDestroy() {
  if (_parts.openTweener != nullptr) _parts.openTweener->FinishedPlaying.Remove(_openHandle);
  if (_parts.closeTweener != nullptr) _parts.closeTweener->FinishedPlaying.Remove(_closeHandle);
  _openHandle = _closeHandle = 0;
}

void DialogBannerView::Show(const Dialog& dialog) {
  // Hiding comes before _isShowing is set, because without a close animation Hide resets the
  // banner at once and clears that flag.
  if (_isShowing) Hide();
  _isShowing = true;
  if (_parts.title != nullptr) _parts.title->SetLocalizedString(Localization::Key(dialog.BannerLocalizationKey()));
  gameObject()->SetActive(true);
  if (_parts.openTweener == nullptr) {
    // This fires from inside Show, so a listener has to subscribe before calling it.
    BannerTweenFinishedPlayingEvent.Fire();
  } else if (_parts.openTweener->CanPlay()) {
    _parts.openTweener->PlayFromStart();
  }
}

void DialogBannerView::Hide() {
  if (!_isShowing) return;
  if (_parts.openTweener != nullptr) _parts.openTweener->StopIfPlaying();
  // With a close animation _isShowing stays true until the finish handler calls Reset; without one
  // Reset runs now.
  if (_parts.closeTweener != nullptr && _parts.closeTweener->CanPlay()) {
    _parts.closeTweener->PlayFromStart();
  } else {
    Reset();
  }
}

void DialogBannerView::Reset() {
  gameObject()->SetActive(false);
  if (_parts.closeTweener != nullptr) _parts.closeTweener->StopAndReset(false);
  if (_parts.openTweener != nullptr) _parts.openTweener->StopAndReset(false);
  _isShowing = false;
}

// --- BaseDialogView ---

void BaseDialogView::Initialize(Dialog& dialog, const DialogLineSettingsAsset& line, bool isFirstDialogLine) {
  // Kept for FullDialogView::Show, which takes no arguments but has to know whether to skip the
  // characters' delays.
  _isFirstDialogLine = isFirstDialogLine;
  const DialogCharacterData* talking = line.TalkingCharacter();
  // A line without a talking character gets an empty name instead of keeping the previous
  // speaker's.
  if (_textParts.nameText != nullptr) {
    _textParts.nameText->SetLocalizedString(talking != nullptr ? Localization::Key(talking->Character.LocalizationKey)
                                                               : Localization::Literal(""));
  }
  if (_textParts.dialogText != nullptr) _textParts.dialogText->SetLocalizedString(Localization::Key(line.DialogLocalizationKey));
  if (_textParts.buttonText != nullptr) _textParts.buttonText->SetLocalizedString(Localization::Key(line.ButtonLocalizationKey));
  // The dialog outlives the view's use of it: the view forgets the action when the dialog ends.
  _onContinueClicked = [&dialog] { dialog.TryNextDialogLine(); };
}

void BaseDialogView::Deinitialize() {
  // Dropping the action gives up the captured reference to the dialog, so a late tap finds nothing
  // to call. The Hide below is virtual, so a derived view's version runs.
  _onContinueClicked = nullptr;
  Hide(false);
}

void BaseDialogView::Show() {
  gameObject()->SetActive(true);
  if (Tweener* tweener = _textParts.dialogTweener; tweener != nullptr && tweener->CanPlay()) tweener->PlayFromStart();
}

void BaseDialogView::Hide(bool instant) {
  Tweener* tweener = _textParts.dialogTweener;
  // Only an instant hide or a view without a tweener switches the object off here; otherwise it
  // stays active for the playback.
  if (instant || tweener == nullptr) {
    if (tweener != nullptr) tweener->StopAndReset(false);
    gameObject()->SetActive(false);
    return;
  }
  if (tweener->CanPlayReverse()) tweener->PlayReverseFromEnd();
}

void BaseDialogView::OnContinueClicked() {
  // The action is moved out and the member cleared before the call, because moving to the next
  // line may bind a new action through Initialize. Clearing afterwards would wipe that new action
  // and leave the next line's button dead.
  std::function<void()> action = std::move(_onContinueClicked);
  _onContinueClicked = nullptr;
  if (action) action();
}

// --- FullDialogView ---

void FullDialogView::Initialize(Dialog& dialog, const DialogLineSettingsAsset& line, bool isFirstDialogLine) {
  BaseDialogView::Initialize(dialog, line, isFirstDialogLine);
  if (isFirstDialogLine) {
    // The buttons are revealed once, with the first line, and each only if the dialog allows it.
    // Later lines leave them as they are.
    for (const auto& [button, tween, allowed] : {std::tuple{_parts.skipButton, _parts.skipDialogTween, dialog.CanSkipDialog()},
                                                 std::tuple{_parts.quitButton, _parts.quitDialogTween, dialog.CanQuitDialog()}}) {
      if (!allowed || button == nullptr) continue;
      SetActive(button, true);
      if (tween != nullptr) tween->PlayFromStart();
    }
  }
  // Each place is initialized, including those the line leaves empty, so nobody from the previous
  // line remains. If several characters talk, the last one in the list decides the name's
  // alignment and the bubble's parent; if none does, both stay as they were.
  for (const CharacterDataView& place : _parts.characterViews) {
    if (place.dialogCharacterView == nullptr) continue;
    const DialogCharacterData* character = line.GetCharacter(place.characterPositionType);
    place.dialogCharacterView->Initialize(character);
    if (character == nullptr || !character->IsTalking) continue;
    if (_parts.characterNameGroup != nullptr) {
      if (auto* group = _parts.characterNameGroup->gameObject()->GetComponent<engine::LayoutGroup>()) {
        group->SetChildAlignment(place.nameAlignment);
      }
    }
    if (_parts.dialogTransform != nullptr && place.dialogCharacterView->DialogParent() != nullptr) {
      _parts.dialogTransform->transform()->SetParent(place.dialogCharacterView->DialogParent()->transform(), false);
    }
  }
  SetActive(_parts.characterNameGroup, dialog.ShowCharacterName());
  if (dialog.ShowCharacterName() && _parts.characterNameBackground != nullptr) {
    const auto& colour = dialog.CharacterNameBackgroundColour();
    _parts.characterNameBackground->SetColor({colour[0], colour[1], colour[2], colour[3]});
  }
}

void FullDialogView::Show() {
  BaseDialogView::Show();
  for (const CharacterDataView& place : _parts.characterViews) {
    // The first line passes false, so the characters' delays play; later lines pass true.
    if (place.dialogCharacterView != nullptr) place.dialogCharacterView->Show(!IsFirstDialogLine());
  }
}

void FullDialogView::Hide(bool instant) {
  for (const CharacterDataView& place : _parts.characterViews) {
    if (place.dialogCharacterView != nullptr) place.dialogCharacterView->Hide(instant);
  }
  HideButton(_parts.skipButton, _parts.skipDialogTween);
  HideButton(_parts.quitButton, _parts.quitDialogTween);
  BaseDialogView::Hide(instant);
}

// The base Hide is called by name because BaseDialogView::Deinitialize would call the virtual
// Hide, land in FullDialogView::Hide and hide the characters and buttons a second time.
void FullDialogView::Deinitialize() {
  for (const CharacterDataView& place : _parts.characterViews) {
    if (place.dialogCharacterView != nullptr) place.dialogCharacterView->Deinitialize();
  }
  HideButton(_parts.skipButton, _parts.skipDialogTween);
  HideButton(_parts.quitButton, _parts.quitDialogTween);
  ForgetContinue();
  BaseDialogView::Hide(false);
}

void FullDialogView::HideButton(engine::RectTransform* button, Tweener* tween) {
  if (button == nullptr) return;
  // A button that is already off, or has no animation to play back, is switched off directly and
  // its tweener reset for the next showing.
  if (!button->gameObject()->activeSelf() || tween == nullptr || !tween->CanPlayReverse()) {
    button->gameObject()->SetActive(false);
    if (tween != nullptr) tween->StopAndReset(false);
    return;
  }
  tween->PlayReverseFromEnd();
  // Once played back, the button goes; a button shown again meanwhile stays.
  const engine::LifeGuard alive = _lifetime.guard();
  // The callback removes itself, so it needs the handle that Add returns only after the callback
  // has been made. The shared box is captured first and filled by the assignment.
  auto handle = std::make_shared<engine::EventHandle>(0);
  *handle = tween->FinishedPlaying.Add([alive, button = engine::ObjectRef<engine::RectTransform>(button), handle](Tweener& t) {
    // The handler goes on the first finish in either direction, so handlers from repeated hides do
    // not pile up.
    t.FinishedPlaying.Remove(*handle);
    if (!alive || !t.IsPlaybackReversed()) return;
    if (engine::RectTransform* live = button.get()) live->gameObject()->SetActive(false);
    t.StopAndReset(false);
  });
}

// --- DialogManagerView ---

DialogManagerView::DialogManagerView()
    : _inputDisableRequest(InputDisableRequestSource::Dialog, InputHandlerFlags::IslandAndWorldMap),
      _hudRegionHideRequest(HUDRegionHideRequestSource::Dialog, HUDRegionFlags::All()) {}

void DialogManagerView::Initialize(DialogManager& dialogManager, PopupManager& popupManager,
                                   std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                                   std::shared_ptr<HUDRegionUpdater> hudRegionUpdater) {
  // Drops the subscriptions of an earlier Initialize, so a repeated call does not make the view
  // react twice to one change.
  OnDestroy();
  _dialogManager = &dialogManager;
  _dialogManagerAlive = dialogManager.Guard();
  _popupManager = &popupManager;
  _inputDisableRequestHandler = std::move(inputDisableRequestHandler);
  _hudRegionUpdater = std::move(hudRegionUpdater);
  for (const VisualisationSettings& settings : _parts.dialogVisualisationTypeSettings) {
    // The views are hidden before OnDialogChanged runs below, since that call may draw a running
    // dialog and hiding afterwards would undo it.
    if (settings.dialogView != nullptr) settings.dialogView->Hide(true);
  }
  if (_parts.banner != nullptr) _parts.banner->Reset();
  _dialogChangedHandle = dialogManager.DialogChangedEvent.Add([this] { OnDialogChanged(); });
  OnDialogChanged();
  // A dialog already running is drawn; otherwise the view rests until one starts.
  if (_currentDialog == nullptr) gameObject()->SetActive(false);
}

void DialogManagerView::OnDestroy() {
  // The manager and its dialogs may be gone first, with the game.
  if (_dialogManager != nullptr && _dialogManagerAlive) {
    // The dialog is touched only while its manager lives, so both removals sit behind the guard;
    // otherwise the pointer is just dropped.
    _dialogManager->DialogChangedEvent.Remove(_dialogChangedHandle);
    if (_currentDialog != nullptr) _currentDialog->DialogUpdatedEvent.Remove(_dialogUpdatedHandle);
  }
  UnsubscribeBanner();
  _dialogChangedHandle = _dialogUpdatedHandle = 0;
  _currentDialog = nullptr;
}

void DialogManagerView::UnsubscribeBanner() {
  if (_parts.banner != nullptr) _parts.banner->BannerTweenFinishedPlayingEvent.Remove(_bannerHandle);
  _bannerHandle = 0;
}

void DialogManagerView::OnDialogChanged() {
  Dialog* active = _dialogManager != nullptr ? _dialogManager->ActiveDialog() : nullptr;
  if (active == _currentDialog) return;
  if (_currentDialog != nullptr) {
    // The outgoing dialog must still exist here, as its event is used to unsubscribe. Setting the
    // count to 0 makes the next dialog start with a first line, even if both have the same number
    // of lines left.
    _currentDialog->DialogUpdatedEvent.Remove(_dialogUpdatedHandle);
    _dialogUpdatedHandle = 0;
    if (_hudRegionUpdater) _hudRegionUpdater->RequestShow(_hudRegionHideRequest, false);
    _currentDialog = nullptr;
    _shownLineRemaining = 0;
  }
  if (active == nullptr) {
    _currentSettings = nullptr;
    // Input is given back only when no dialog follows; a direct change from one dialog to another
    // keeps it disabled.
    if (_inputDisableRequestHandler) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
    ClearVisuals();
    return;
  }
  // ClearVisuals may have left a Deactivate pending, which would switch off a dialog that starts
  // before it is due.
  ActionInvoker::CancelInvoke(*this, Action::Bind<&DialogManagerView::Deactivate>(*this));
  gameObject()->SetActive(true);
  if (_hudRegionUpdater) _hudRegionUpdater->RequestHide(_hudRegionHideRequest, false);
  _currentDialog = active;
  _dialogUpdatedHandle = active->DialogUpdatedEvent.Add([this](Dialog&) { UpdateVisuals(); });
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->RequestDisableInput(_inputDisableRequest);
  UpdateVisuals();
}

void DialogManagerView::UpdateVisuals() {
  if (_currentDialog == nullptr) return;
  const DialogLineSettingsAsset* line = _currentDialog->CurrentDialogLine();
  const std::size_t remaining = _currentDialog->RemainingLines();
  // Lines are told apart by the number left. If 3 is reported, then 3 again, then 2, the first is
  // drawn as the opening line, the second is ignored and the third is drawn with first false. This
  // needs a count that changes with each line and is not 0 while a line is up, because 0 means
  // nothing is shown.
  if (line == nullptr || remaining == _shownLineRemaining) return;
  const bool first = _shownLineRemaining == 0;
  _shownLineRemaining = remaining;
  const VisualisationSettings* settings = nullptr;
  // The first entry with the right type and a view wins. The pointer leads into the list in _parts
  // and is kept in _currentSettings, so that list must not change while a dialog is shown.
  for (const VisualisationSettings& candidate : _parts.dialogVisualisationTypeSettings) {
    if (candidate.type == line->VisualisationType && candidate.dialogView != nullptr) {
      settings = &candidate;
      break;
    }
  }
  if (settings == nullptr) {
    // The line is already recorded as shown, so a repeated update for it does not log again.
    engine::Log::Error("There are no suitable isle::DialogManagerView::VisualisationSettings for isle::DialogVisualisationType=>" +
                       std::to_string(static_cast<int>(line->VisualisationType)));
    return;
  }
  settings->dialogView->Initialize(*_currentDialog, *line, first);
  if (settings != _currentSettings) {
    if (_currentSettings != nullptr) _currentSettings->dialogView->Hide(false);
    _currentSettings = settings;
  }
  if (first && !_currentDialog->BannerLocalizationKey().empty() && _parts.banner != nullptr) {
    // The view is filled but not yet shown. Subscribing comes before the banner's Show, which may
    // fire the event before it returns.
    UnsubscribeBanner();
    _bannerHandle = _parts.banner->BannerTweenFinishedPlayingEvent.Add([this] { DisplayCharacters(); });
    _parts.banner->Show(*_currentDialog);
  } else {
    DisplayCharacters();
  }
}

void DialogManagerView::DisplayCharacters() {
  // Makes the banner handler one-shot. It also stops a banner that finishes late from replaying
  // the entrance when a further line has been drawn meanwhile.
  UnsubscribeBanner();
  if (_currentSettings != nullptr) _currentSettings->dialogView->Show();
}

void DialogManagerView::ClearVisuals() {
  for (const VisualisationSettings& settings : _parts.dialogVisualisationTypeSettings) {
    // Covers each registered view, not just the current one, so a view still animating out also
    // loses its continue action.
    if (settings.dialogView != nullptr) settings.dialogView->Deinitialize();
  }
  // The handler goes before the banner is hidden, so nothing fired on the way can show the
  // characters of a dialog that has ended.
  UnsubscribeBanner();
  if (_parts.banner != nullptr) _parts.banner->Hide();
  ActionInvoker::Invoke(*this, Action::Bind<&DialogManagerView::Deactivate>(*this), _parts.disableViewTime);
}

void DialogManagerView::Deactivate() { gameObject()->SetActive(false); }

void DialogManagerView::LateUpdate() {
  if (_parts.canvas == nullptr || _popupManager == nullptr) return;
  // The popup state is polled, and the canvas is written only when the order differs. With orders
  // 50 and 20, an opening popup lowers the canvas to 20 and its closing brings back 50.
  const int order = _popupManager->IsShowingPopup() ? _parts.sortingOrderUnderPopups : _parts.sortingOrder;
  if (_parts.canvas->sortingOrder() != order) _parts.canvas->SetSortingOrder(order);
}

void DialogManagerView::OnSkipDialogClicked() {
  if (_currentDialog != nullptr) _currentDialog->SkipDialog();
}

void DialogManagerView::OnQuitDialogClicked() {
  if (_popupManager == nullptr || _dialogManager == nullptr) return;
  auto request = std::make_shared<GenericPopupRequest>(QuitScreenName, GameContext::Default);
  request->SetWindowStyle(PopupWindowStyleType::Square_Red);
  request->SetTexts(Localization::Key("quit_event?"), Localization::Key("leave_popup_confirm"), std::nullopt,
                    TextStyleType::Default_Black);
  // Quits whatever dialog runs when the player confirms; none by then, nothing.
  DialogManager* dialogs = _dialogManager;
  // The callback holds the manager and its guard instead of this view, so a confirmation still
  // works after the view is gone.
  request->SetLeftButton(
      Localization::Key("timewarp_confirm"),
      [dialogs, alive = dialogs->Guard()] {
        if (!alive) return;
        if (Dialog* dialog = dialogs->ActiveDialog()) dialog->QuitDialog();
      },
      ButtonStyleType::RectangleLarge_Green);
  request->SetRightButton(Localization::Key("timewarp_cancel"), {}, ButtonStyleType::RectangleLarge_Red);
  _popupManager->RequestInActiveSequence(std::move(request));
}

}  // namespace isle
