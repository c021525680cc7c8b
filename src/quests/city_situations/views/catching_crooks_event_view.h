// What the game scene shows of a chase: the cinematic bars, the hidden display, the island's input
// held back, the chase music, and the score panel with the play timer while the robbers run.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <functional>

#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/gui/input/i_input_handler.h"
#include "src/gui/input/input_disable_request.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"
#include "src/quests/city_situations/base_city_situation_event.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace isle {

class CatchingCrooksEvent;
class CinematicHUD;
class CinematicHUDRequest;
class CitySituationsManager;
class DateTimeTimerView;
class DialogManager;
class HUDRegionUpdater;
class InputDisableRequestHandler;
class IslandInputLayerMask;
class PopupManagerView;
class Robber;
class Tweener;

// One mark of the score panel. It does not know which robber it stands for: the score view counts
// the catches and sets the marks by position.
class CatchingCrooksPopupScoreItemView : public engine::Component {
 public:
  void SetSceneObjects(engine::GameObject* checkmark, engine::Image* icon, engine::Color caughtColour) {
    _checkmark = checkmark;
    _icon = icon;
    _caughtColour = caughtColour;
  }
  void SetState(bool isCaught);
  bool IsCaught() const { return _isCaught; }

 private:
  engine::ObjectRef<engine::GameObject> _checkmark;
  engine::ObjectRef<engine::Image> _icon;
  engine::Color _caughtColour;
  bool _isCaught = false;
};

// Keeps the marks in step with the robbers between Initialize and Deinitialize. The items are
// destroyed in Deinitialize, so pointers taken from ScoreItems must not be kept beyond it.
class CatchingCrooksPopupScoreView : public engine::Component {
 public:
  using ItemTemplate = std::function<CatchingCrooksPopupScoreItemView*(engine::RectTransform* parent, int index)>;

  // Belongs before Initialize: with no template set, the robbers are followed but no items are
  // made.
  void SetSceneObjects(engine::RectTransform* scoreItemParent, ItemTemplate itemTemplate) {
    _scoreItemParent = scoreItemParent;
    _itemTemplate = std::move(itemTemplate);
  }
  void Initialize(const std::vector<Robber*>& robbers);
  void Deinitialize();
  const std::vector<CatchingCrooksPopupScoreItemView*>& ScoreItems() const { return _scoreItems; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateScore();

  engine::RectTransform* _scoreItemParent = nullptr;
  ItemTemplate _itemTemplate;
  // Made by the template, but destroyed by this view. A template that returns null leaves the list
  // shorter than the robbers.
  std::vector<CatchingCrooksPopupScoreItemView*> _scoreItems;
  // A robber that left the roads may be freed with its chase while the panel still shows: from its
  // removal on, only whether it was caught is kept.
  struct Followed {
    // Null marks an entry already let go, whose handlers are off.
    Robber* robber;
    engine::EventHandle caught;
    engine::EventHandle removed;
    // Counts only while robber is null. Until then the robber itself is asked, and this value may
    // be out of date.
    bool isCaught;
  };
  void LetGo(Followed& followed);
  std::vector<Followed> _spawnedRobbers;
  // Set even for an empty list of robbers, which the sizes of the lists could not tell apart from
  // never initialised.
  bool _initialized = false;
};

class CatchingCrooksUI : public engine::Component {
 public:
  static constexpr const char* AnalyticsScreenName = "catching_crooks";

  // Each of the three may be null, and its part is then left out.
  void SetSceneObjects(CatchingCrooksPopupScoreView* scoreView, DateTimeTimerView* timer, Tweener* showTweener) {
    _scoreView = scoreView;
    _timer = timer;
    _showTweener = showTweener;
  }
  void Show(const CatchingCrooksEvent& event);
  void Hide();
  // Turns false as soon as Hide is called, while the closing tween may still be on the screen.
  bool IsShowing() const { return _isShowing; }
  CatchingCrooksPopupScoreView* ScoreView() const { return _scoreView; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTweenerFinished();

  CatchingCrooksPopupScoreView* _scoreView = nullptr;
  DateTimeTimerView* _timer = nullptr;
  Tweener* _showTweener = nullptr;
  bool _isShowing = false;
  engine::EventHandle _finishedHandle = 0;
};

class CatchingCrooksEventView : public engine::Component, public IInputHandler {
 public:
  static constexpr const char* LayerName = "CatchingCrooks";

  // The situations manager and the dialog manager are borrowed and must live until this view is
  // destroyed or initialised anew, because OnDestroy still unsubscribes from them. A null member
  // only switches off the part that needs it.
  struct Dependencies {
    isle::CitySituationsManager* CitySituationsManager = nullptr;
    isle::DialogManager* DialogManager = nullptr;
    isle::CinematicHUD* CinematicHUD = nullptr;
    std::shared_ptr<isle::HUDRegionUpdater> HUDRegionUpdater;
    std::shared_ptr<isle::InputDisableRequestHandler> InputDisableRequestHandler;
    // Shared with the scene's bootstrapper, which may go first.
    std::shared_ptr<isle::IslandInputLayerMask> IslandInputLayerMask;
    isle::PopupManagerView* PopupManagerView = nullptr;
  };

  // Scene data, set by the builder.
  void SetSceneObjects(CatchingCrooksUI* catchingCrooksUI, float successDialogDelay, float rewardPopupDelay) {
    _catchingCrooksUI = catchingCrooksUI;
    _successDialogDelay = successDialogDelay;
    _rewardPopupDelay = rewardPopupDelay;
  }
  void Initialize(Dependencies dependencies);

  // The same flag that PlayingStateDisableInputRequest carries; the request for a started
  // situation names other flags, so the chase's layer is governed by the playing state alone.
  InputHandlerFlags Flags() const override { return InputHandlerFlags::CatchingCrooksIslandInput; }
  void EnableInput() override;
  void DisableInput() override;

  CatchingCrooksUI* UI() const { return _catchingCrooksUI; }

 protected:
  void OnDestroy() override;

 private:
  void OnStateChanged(BaseCitySituationEvent& event, BaseCitySituationEvent::EventState state);
  void UpdateInput();
  void UpdateMusic();
  void UpdateCinematicBars();
  void UpdateHUD();
  void UpdateSiren();
  void UpdateScorePanel();
  void UpdateScorePanelAfter(float seconds);
  void StopDelayedUpdate();
  engine::Routine UpdateAfterDelayRoutine(float seconds);
  bool DialogOfTheChaseIsActive() const;
  BaseCitySituationEvent::EventState ActiveState() const;

  CatchingCrooksUI* _catchingCrooksUI = nullptr;
  // Seconds from the last catch to the panel's update.
  float _successDialogDelay = 0;
  // Seconds from the end of the chase to the panel's update.
  float _rewardPopupDelay = 0;
  // The popup view and the cinematic bars in here are read only in Initialize; later use goes
  // through the references below, which are checked for null each time.
  Dependencies _dependencies;
  // Scene objects of their own, which may go first when the scene unloads.
  engine::ObjectRef<isle::PopupManagerView> _popupManagerView;
  engine::ObjectRef<isle::CinematicHUD> _cinematicHUD;
  // Negative until Initialize has looked up the layer, and EnableInput and DisableInput leave the
  // mask alone for a negative id.
  int _layerId = -1;
  // Holds a value only while a panel update is waiting, so there is at most one at a time.
  std::optional<engine::Routine> _updateAfterDelayRoutine;
  // This request and the next are kept as members because Toggle must be given the same object to
  // switch it off that switched it on.
  std::shared_ptr<const CinematicHUDRequest> _dialogCinematicHUDRequest;
  std::shared_ptr<const CinematicHUDRequest> _playingCinematicHUDRequest;
  HUDRegionHideRequest _hudRegionHideRequest{HUDRegionHideRequestSource::CatchingCrooks, HUDRegionFlags::All()};
  // Has a source of its own, apart from the request below, so that the two can be switched
  // independently.
  static constexpr InputDisableRequest PlayingStateDisableInputRequest{InputDisableRequestSource::CatchingCrooksEvent,
                                                                       InputHandlerFlags::CatchingCrooksIslandInput};
  static constexpr InputDisableRequest EventStartedDisableInputRequest{
      InputDisableRequestSource::CatchingCrooksIsland,
      InputHandlerFlags::IslandInput | InputHandlerFlags::IslandOverlayInteraction |
          InputHandlerFlags::IslandOverlayVisibility};
  bool _registered = false;
  bool _hudHidden = false;
  bool _musicRequested = false;
  // The four handles mean something only to the objects they came from, so OnDestroy uses them
  // before it lets go of those objects.
  engine::EventHandle _stateChangedHandle = 0;
  engine::EventHandle _dialogChangedHandle = 0;
  engine::EventHandle _popupShownHandle = 0;
  engine::EventHandle _popupHiddenHandle = 0;
};

}  // namespace isle
