/*
 * Turns the state changes of a city situation into what the game scene shows and plays during a
 * chase. The event view listens to the situations manager, the dialogs and the popups, and its
 * update steps mostly read the current state again instead of being handed it. While the chase is
 * played it shows the score panel, which starts the timer and its tween and passes the robbers to
 * the score view; that view follows their events and sets the marks. Closing runs the tween
 * backwards, and the score view drops the robbers once it has finished.
 */
#include "src/quests/city_situations/views/catching_crooks_event_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/cinematic/cinematic_hud.h"
#include "src/citylife/cinematic/cinematic_hud_request.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/foundations/tweener/tweener.h"
#include "src/grid/island/view/island_input.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/dialogs/model/dialog_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/quests/city_situations/catching_crooks/catching_crooks_event.h"
#include "src/quests/city_situations/city_situations_manager.h"
#include "src/services/localization/localization.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

using State = BaseCitySituationEvent::EventState;

void CatchingCrooksPopupScoreItemView::SetState(bool isCaught) {
  _isCaught = isCaught;
  if (engine::GameObject* checkmark = _checkmark.get()) checkmark->SetActive(isCaught);
  if (engine::Image* icon = _icon.get()) icon->SetColor(isCaught ? _caughtColour : engine::Color{1, 1, 1, 1});
}

// Starts from a clean slate, so a second call never leaves handlers on the robbers of an earlier
// chase or doubles the items.
void CatchingCrooksPopupScoreView::Initialize(const std::vector<Robber*>& robbers) {
  Deinitialize();
  _initialized = true;
  _spawnedRobbers.reserve(robbers.size());
  int index = 0;
  for (Robber* robber : robbers) {
    // The catch state is read at once as well, because a robber caught before this call will not
    // announce it again through the handler below.
    Followed followed{robber, 0, 0, robber->IsCaught()};
    followed.caught = robber->CaughtEvent.Add([this] { UpdateScore(); });
    followed.removed = robber->RemovedEvent.Add([this, robber](RoadAgent&) {
      // The entry is looked up by robber because the handler is made before the entry is in the
      // list, and before its own handle is known.
      for (Followed& entry : _spawnedRobbers) {
        if (entry.robber == robber) LetGo(entry);
      }
      UpdateScore();
    });
    _spawnedRobbers.push_back(followed);
    if (_itemTemplate) {
      if (CatchingCrooksPopupScoreItemView* item = _itemTemplate(_scoreItemParent, index)) _scoreItems.push_back(item);
    }
    ++index;
  }
  UpdateScore();
}

void CatchingCrooksPopupScoreView::LetGo(Followed& followed) {
  if (followed.robber == nullptr) return;
  // Has to be read while the pointer is still set: after this call the count relies on the stored
  // value alone.
  followed.isCaught = followed.robber->IsCaught();
  followed.robber->CaughtEvent.Remove(followed.caught);
  followed.robber->RemovedEvent.Remove(followed.removed);
  followed.robber = nullptr;
}

void CatchingCrooksPopupScoreView::UpdateScore() {
  // The marks fill from the first, whichever robber was caught.
  std::size_t caught = 0;
  for (const Followed& followed : _spawnedRobbers) {
    caught += (followed.robber != nullptr ? followed.robber->IsCaught() : followed.isCaught) ? 1 : 0;
  }
  // With three robbers and only the second one caught, caught is 1: item 0 is marked and items 1
  // and 2 are not. Should the template have made fewer items than there are robbers, the surplus
  // catches simply show no mark.
  for (std::size_t i = 0; i < _scoreItems.size(); ++i) _scoreItems[i]->SetState(i < caught);
}

// Reached from Initialize, from the end of the closing tween and from OnDestroy, so repeated calls
// must do nothing. The handlers come off the robbers before the list is cleared, as the handles
// are kept only there.
void CatchingCrooksPopupScoreView::Deinitialize() {
  if (!_initialized) return;
  _initialized = false;
  for (Followed& followed : _spawnedRobbers) LetGo(followed);
  _spawnedRobbers.clear();
  for (CatchingCrooksPopupScoreItemView* item : _scoreItems) engine::Destroy(item->gameObject());
  _scoreItems.clear();
}

// The end of the tween is what finishes a Hide, so the tweener has to be set before this runs. The
// panel starts out inactive until the first Show.
void CatchingCrooksUI::Awake() {
  if (_showTweener != nullptr) {
    _finishedHandle = _showTweener->FinishedPlaying.Add([this](Tweener&) { OnTweenerFinished(); });
  }
  gameObject()->SetActive(false);
}

void CatchingCrooksUI::OnDestroy() {
  if (_showTweener != nullptr) _showTweener->FinishedPlaying.Remove(_finishedHandle);
  // Show announced the screen and Hide would have taken it back; a panel destroyed while open has
  // to do so itself.
  if (_isShowing) ScreenView::PopScreenView(AnalyticsScreenName);
}

void CatchingCrooksUI::Show(const CatchingCrooksEvent& event) {
  // A panel that is already open keeps the robbers and the end time it was opened with.
  if (_isShowing) return;
  _isShowing = true;
  ScreenView::UpdateScreenView("", AnalyticsScreenName);
  gameObject()->SetActive(true);
  if (_scoreView != nullptr) _scoreView->Initialize(event.SpawnedRobbers());
  if (_timer != nullptr) _timer->StartTimer(event.EventEndTime(), true);
  if (_showTweener != nullptr) _showTweener->PlayFromStart();
}

void CatchingCrooksUI::Hide() {
  if (!_isShowing) return;
  // Cleared before the tween is started, because OnTweenerFinished uses it to tell the end of
  // closing from the end of opening.
  _isShowing = false;
  ScreenView::PopScreenView(AnalyticsScreenName);
  if (_timer != nullptr) _timer->StopTimer();
  if (_showTweener != nullptr) {
    _showTweener->PlayReverseFromEnd();
  } else {
    // Without a tween nothing would report an end, so the clean-up is done directly.
    OnTweenerFinished();
  }
}

void CatchingCrooksUI::OnTweenerFinished() {
  // The tweener reports the end of both directions. After opening, or when Show was called again
  // during the closing tween, the panel is meant to stay.
  if (_isShowing) return;
  // The robbers may be freed once the chase is over: the items let go of them now.
  if (_scoreView != nullptr) _scoreView->Deinitialize();
  gameObject()->SetActive(false);
}

// Can be called again with other dependencies: the old subscriptions are removed first, through
// the old pointers, before these are overwritten. The updates at the end bring input, music and
// bars in line with a situation that may already be under way, for which no state change would
// arrive.
void CatchingCrooksEventView::Initialize(Dependencies dependencies) {
  OnDestroy();
  _dependencies = std::move(dependencies);
  _popupManagerView = _dependencies.PopupManagerView;
  _cinematicHUD = _dependencies.CinematicHUD;
  _layerId = engine::LayerMask::NameToLayer(LayerName);
  const LocalizedString title = Localization::Key("catch_the_crooks");
  _dialogCinematicHUDRequest =
      std::make_shared<CinematicHUDRequest>(BannerGradientType::CatchingCrooks_DarkBlue, title, std::nullopt, true);
  const LocalizedString crooks = Localization::Key("crook$n");
  // Both sentences take the same word for the crooks as their argument and are joined with a space
  // into one line under the title.
  _playingCinematicHUDRequest = std::make_shared<CinematicHUDRequest>(
      BannerGradientType::CatchingCrooks_DarkBlue, title,
      Localization::Concat({Localization::Format(Localization::Key("x_hiding_in_your_city"), {crooks}),
                            Localization::Literal(" "),
                            Localization::Format(Localization::Key("tap_x_to_catch"), {crooks})}),
      false);
  if (_dependencies.InputDisableRequestHandler) {
    _dependencies.InputDisableRequestHandler->RegisterInputHandler(*this);
    _registered = true;
  }
  if (_dependencies.CitySituationsManager != nullptr) {
    _stateChangedHandle = _dependencies.CitySituationsManager->CitySituationStateChangedEvent.Add(
        [this](BaseCitySituationEvent& event, State state) { OnStateChanged(event, state); });
  }
  if (_dependencies.DialogManager != nullptr) {
    _dialogChangedHandle = _dependencies.DialogManager->DialogChangedEvent.Add([this] { UpdateCinematicBars(); });
  }
  if (PopupManagerView* popups = _popupManagerView.get()) {
    _popupShownHandle = popups->PopupShownEvent.Add([this](Popup&) { UpdateCinematicBars(); });
    _popupHiddenHandle = popups->PopupHiddenEvent.Add([this](Popup&) { UpdateCinematicBars(); });
  }
  UpdateInput();
  UpdateMusic();
  UpdateCinematicBars();
}

State CatchingCrooksEventView::ActiveState() const {
  return _dependencies.CitySituationsManager != nullptr ? _dependencies.CitySituationsManager->CurrentState()
                                                         : State::None;
}

void CatchingCrooksEventView::EnableInput() {
  if (_dependencies.IslandInputLayerMask != nullptr && _layerId >= 0) _dependencies.IslandInputLayerMask->EnableLayer(_layerId);
}

void CatchingCrooksEventView::DisableInput() {
  if (_dependencies.IslandInputLayerMask != nullptr && _layerId >= 0) _dependencies.IslandInputLayerMask->DisableLayer(_layerId);
}

// Runs for every kind of situation, but only a chase touches the score panel. The panel follows
// the event and state passed in, while the later updates ask the manager for its current state.
void CatchingCrooksEventView::OnStateChanged(BaseCitySituationEvent& event, State state) {
  // The chase is played on the island's tiles: a player looking at the magnified view sees them again.
  if (state == State::IntroDialog) IsometricGridView::SetTilesHidden(false);
  if (auto* chase = dynamic_cast<CatchingCrooksEvent*>(&event)) {
    // An empty list counts as not all caught, so a chase without robbers gets neither the sound
    // nor the delay.
    bool allCaught = !chase->SpawnedRobbers().empty();
    for (const Robber* robber : chase->SpawnedRobbers()) allCaught = allCaught && robber->IsCaught();
    if (state == State::Ended) {
      // Replaces an update that is still waiting, so the time is counted afresh from the end of
      // the chase.
      UpdateScorePanelAfter(_rewardPopupDelay);
    } else if (state == State::SuccessOutroDialog && allCaught) {
      AudioManager::PlayClip(Clip::SuccesPling, 1);
      // Leaves the full panel in view for a moment after the last catch. With two of three robbers
      // caught the branch below is taken instead, and the panel closes right away.
      UpdateScorePanelAfter(_successDialogDelay);
    } else {
      StopDelayedUpdate();
      UpdateScorePanel();
    }
  }
  UpdateCinematicBars();
  UpdateHUD();
  UpdateInput();
  UpdateMusic();
  UpdateSiren();
}

// Works with two separate requests. One holds back the island's ordinary input for as long as a
// situation has started; the other holds back the chase's own input in every state but Playing. In
// Playing the second is lifted, whatever the first one does.
void CatchingCrooksEventView::UpdateInput() {
  InputDisableRequestHandler* handler = _dependencies.InputDisableRequestHandler.get();
  if (handler == nullptr) return;
  const bool started = _dependencies.CitySituationsManager != nullptr && _dependencies.CitySituationsManager->HasStarted();
  handler->ToggleInput(EventStartedDisableInputRequest, started);
  handler->ToggleInput(PlayingStateDisableInputRequest, ActiveState() != State::Playing);
}

void CatchingCrooksEventView::UpdateMusic() {
  const State state = ActiveState();
  // Depends on the order in which the states are declared: a state placed between these two gets
  // the chase music as well.
  const bool chaseMusic = state >= State::IntroDialog && state <= State::FailedOutroDialog;
  if (chaseMusic) {
    // Repeated on each call within the range, whereas the removal below is sent once, and only
    // after a request was made.
    AudioManager::RequestPlayMusic(MusicScene::CatchingCrooks, MusicClip::CatchingCrooks);
  } else if (_musicRequested) {
    AudioManager::RemoveRequestMusic(MusicScene::CatchingCrooks);
  }
  _musicRequested = chaseMusic;
}

bool CatchingCrooksEventView::DialogOfTheChaseIsActive() const {
  const DialogManager* dialogs = _dependencies.DialogManager;
  if (dialogs == nullptr || !dialogs->HasActiveDialog()) return false;
  switch (dialogs->ActiveDialog()->DialogType()) {
    case DialogType::CatchingCrooks_Start:
    case DialogType::CatchingCrooks_Success:
    case DialogType::CatchingCrooks_Fail: return true;
  }
  return false;
}

void CatchingCrooksEventView::UpdateCinematicBars() {
  CinematicHUD* bars = _cinematicHUD.get();
  if (bars == nullptr) return;
  const bool dialog = DialogOfTheChaseIsActive();
  const State state = ActiveState();
  const bool anyDialog = _dependencies.DialogManager != nullptr && _dependencies.DialogManager->HasActiveDialog();
  bars->Toggle(_dialogCinematicHUDRequest, dialog);
  // The last catch moves the state to SuccessOutroDialog before the outro dialog is up. The
  // playing bars bridge that gap and give way as soon as any dialog is active.
  bars->Toggle(_playingCinematicHUDRequest,
               state == State::Playing || (state == State::SuccessOutroDialog && !anyDialog));
}

// Sends a request only when the answer changes: two state changes in a row with a started
// situation lead to a single RequestHide.
void CatchingCrooksEventView::UpdateHUD() {
  HUDRegionUpdater* updater = _dependencies.HUDRegionUpdater.get();
  if (updater == nullptr) return;
  const bool started = _dependencies.CitySituationsManager != nullptr && _dependencies.CitySituationsManager->HasStarted();
  if (started && !_hudHidden) {
    updater->RequestHide(_hudRegionHideRequest, false);
  } else if (!started && _hudHidden) {
    updater->RequestShow(_hudRegionHideRequest, false);
  }
  _hudHidden = started;
}

void CatchingCrooksEventView::UpdateSiren() {
  if (ActiveState() == State::IntroDialog) AudioManager::StopSharedAudioSource(Clip::CatchingCrooksSiren);
}

// Judges by the event that is active now, not by the one that led here, so a delayed call acts on
// the state at the time it runs. No active event, or one of another kind, gives a null chase and
// closes the panel.
void CatchingCrooksEventView::UpdateScorePanel() {
  if (_catchingCrooksUI == nullptr) return;
  BaseCitySituationEvent* active =
      _dependencies.CitySituationsManager != nullptr ? _dependencies.CitySituationsManager->ActiveEvent() : nullptr;
  auto* chase = dynamic_cast<CatchingCrooksEvent*>(active);
  if (chase != nullptr && chase->CurrentState() == State::Playing) {
    _catchingCrooksUI->Show(*chase);
  } else {
    _catchingCrooksUI->Hide();
  }
}

void CatchingCrooksEventView::UpdateScorePanelAfter(float seconds) {
  StopDelayedUpdate();
  // Stored before it is started, so that StopDelayedUpdate has something to stop from the first
  // moment on.
  _updateAfterDelayRoutine = UpdateAfterDelayRoutine(seconds);
  StartCoroutine(*_updateAfterDelayRoutine);
}

void CatchingCrooksEventView::StopDelayedUpdate() {
  if (!_updateAfterDelayRoutine) return;
  engine::Routine stopped = std::move(*_updateAfterDelayRoutine);
  // Moving the routine out leaves the optional engaged, so it must be reset explicitly or a later
  // call would try to stop an emptied routine.
  _updateAfterDelayRoutine.reset();
  StopCoroutine(stopped);
}

engine::Routine CatchingCrooksEventView::UpdateAfterDelayRoutine(float seconds) {
  co_yield engine::WaitForSeconds(seconds);
  _updateAfterDelayRoutine.reset();
  UpdateScorePanel();
}

// Also serves Initialize as its clean-up. Before the first Initialize the dependencies are null
// and the steps skip themselves, and emptying them at the end makes a second call equally
// harmless.
void CatchingCrooksEventView::OnDestroy() {
  StopDelayedUpdate();
  if (_dependencies.CitySituationsManager != nullptr) {
    _dependencies.CitySituationsManager->CitySituationStateChangedEvent.Remove(_stateChangedHandle);
  }
  if (_dependencies.DialogManager != nullptr) _dependencies.DialogManager->DialogChangedEvent.Remove(_dialogChangedHandle);
  if (PopupManagerView* popups = _popupManagerView.get()) {
    popups->PopupShownEvent.Remove(_popupShownHandle);
    popups->PopupHiddenEvent.Remove(_popupHiddenHandle);
  }
  _popupManagerView = nullptr;
  _cinematicHUD = nullptr;
  if (_registered && _dependencies.InputDisableRequestHandler) {
    _dependencies.InputDisableRequestHandler->UnregisterInputHandler(*this);
  }
  _registered = false;
  _dependencies = {};
}

}  // namespace isle
