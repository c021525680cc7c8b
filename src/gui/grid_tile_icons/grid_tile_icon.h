// The icons and balloons above world objects. Each is a visibility state machine: it starts hidden,
// its manager shows it when it may show, and once removed it lives only until it has animated out.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/ui/events/event_interfaces.h"
#include "src/gui/progress_bars/progress_bar_type.h"
#include "src/gui/visibility/visibility_state_machine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
}  // namespace engine

namespace isle {

class Currency;
class CurrencyView;
class ITimingProcess;
class LevelIconView;
class LevelLabelView;
class MultiTapProfitCollectBehaviour;
class XPLevelRequirement;
class ProgressBar;
class TimingTimerView;
class Tweener;

class GridTileIcon : public VisibilityStateMachine {
 public:
  // Takes the icon away with its hide animation; the object goes once the animation ends.
  void Remove();
  bool IsRemoved() const { return _isRemoved; }
  // Icons that stay while grid tiles are hidden (the level and progress a player checks then).
  virtual bool ShowWhileTilesHidden() const { return false; }

 protected:
  virtual void RemoveIcon() { Hide(); }
  virtual void OnIconRemoved();
  void OnHidden() override;

 private:
  bool _isRemoved = false;
};

// An icon the player taps: the building's own press.
class ButtonGridTileIcon : public GridTileIcon {
 public:
  void SetButton(engine::Button* button);
  // Tappable exactly when there is an action.
  void Initialize(std::function<void()> onClicked);
  virtual void OnClicked();
  engine::Button* Button() const { return _button; }

 private:
  engine::Button* _button = nullptr;
  std::function<void()> _onClicked;
};

// The demolish sign sways while it shows.
class DemolishIcon : public ButtonGridTileIcon {
 public:
  void SetIdleTweener(Tweener* tweener) { _idleTweener = tweener; }

 protected:
  void OnStateChanged(VisibilityStatus status) override;

 private:
  Tweener* _idleTweener = nullptr;
};

class BuildingLevelBalloon : public GridTileIcon {
 public:
  void SetLevelLabelView(LevelLabelView* view) { _levelLabelView = view; }
  bool ShowWhileTilesHidden() const override { return true; }
  void Initialize(int level);

 private:
  LevelLabelView* _levelLabelView = nullptr;
};

// Collectable profit: the first currency, white once the building is full, tinted before.
class ProfitBalloon : public ButtonGridTileIcon {
 public:
  void Configure(CurrencyView* currencyView, engine::Image* balloonImage, engine::Color notFullColor) {
    _currencyView = currencyView;
    _balloonImage = balloonImage;
    _notFullColor = notFullColor;
  }
  void Initialize(const Currency& profit, bool maxed, std::function<void()> onClicked);

 private:
  CurrencyView* _currencyView = nullptr;
  engine::Image* _balloonImage = nullptr;
  engine::Color _notFullColor{1, 1, 1, 0.8f};
};

// The level a locked object waits for; tapping it asks the object's owner what to do.
class UnlockAtLevelBalloon : public ButtonGridTileIcon {
 public:
  void SetLevelIconView(LevelIconView* levelIconView) { _levelIconView = levelIconView; }
  LevelIconView* GetLevelIconView() const { return _levelIconView; }
  // The requirement outlives the balloon or the balloon is removed first.
  void Initialize(std::function<void()> onClicked, const XPLevelRequirement& requirement);

 protected:
  void OnDestroy() override;

 private:
  LevelIconView* _levelIconView = nullptr;
};

// Profit collected a part per tap: the next part's currency, and the press, release and drag of the
// finger handed to the building (which pays out while it is held).
class MultiTapProfitBalloon : public ButtonGridTileIcon,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IDragHandler {
 public:
  using PressAction = std::function<void(engine::Vector2)>;
  void SetCurrencyView(CurrencyView* currencyView) { _currencyView = currencyView; }
  // The behaviour outlives the balloon or the balloon is removed first.
  void Initialize(std::function<void()> onClicked, PressAction onPressDown, std::function<void()> onPressUp,
                  PressAction onDrag, MultiTapProfitCollectBehaviour& behaviour);
  void Deinitialize();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

 protected:
  void OnDestroy() override;

 private:
  void RefreshContent();

  CurrencyView* _currencyView = nullptr;
  MultiTapProfitCollectBehaviour* _multiTapProfitCollectBehaviour = nullptr;
  engine::EventHandle _collectedHandle = 0;
  PressAction _onPressDown;
  std::function<void()> _onPressUp;
  PressAction _onDrag;
};

// A running timed process: its bar and the time left.
class ProgressOverlay : public GridTileIcon {
 public:
  void Configure(ProgressBar* progressBar, TimingTimerView* timerView) {
    _progressBar = progressBar;
    _timerView = timerView;
  }
  bool ShowWhileTilesHidden() const override { return true; }
  // The process outlives the overlay or removes it before it goes. None keeps the bar's style.
  void Initialize(const ITimingProcess& process, ProgressBarType progressBarType);
  const ITimingProcess* Process() const { return _process; }

 protected:
  // The process may end with the removal: the overlay lets go of it before it animates out.
  void RemoveIcon() override;
  void OnIconRemoved() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ForgetProcess();

  ProgressBar* _progressBar = nullptr;
  TimingTimerView* _timerView = nullptr;
  const ITimingProcess* _process = nullptr;
};

// The banner a finished building waits behind; taken away while it shows, it is cut in a grand
// opening first.
class OpeningBannerOverlay : public ButtonGridTileIcon {
 public:
  struct SceneObjects {
    engine::GameObject* bannerIdle = nullptr;
    engine::GameObject* bannerOpening = nullptr;
    Tweener* scissorsShowTweener = nullptr;
    Tweener* bannerOpeningAnimationFinishedTweener = nullptr;
    std::vector<engine::ParticleSystem*> bannerOpeningParticles;
    // How long the opening itself takes.
    float openingSeconds = 0.6f;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  void OnClicked() override;
  bool IsOpening() const { return !_grandOpeningRoutine.IsEmpty(); }

 protected:
  void OnStateChanged(VisibilityStatus status) override;
  void RemoveIcon() override;
  void OnDisable() override;

 private:
  engine::Routine GrandOpeningRoutine();

  SceneObjects _objects;
  engine::Routine _grandOpeningRoutine;
};

}  // namespace isle
