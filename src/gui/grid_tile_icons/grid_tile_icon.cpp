/*
 * Implements how icons leave and what each kind displays. Remove marks an icon, then either starts
 * its hiding through RemoveIcon or, if it is not visible, goes straight to OnIconRemoved, which
 * destroys the game object; OnHidden completes the first path. Subclasses step in at these points:
 * the progress overlay lets go of its process, and the opening banner runs a coroutine that ends
 * in OnIconRemoved. Button icons hand their press callback to ButtonGridTileIcon.
 */
#include "src/gui/grid_tile_icons/grid_tile_icon.h"

#include "src/economy/currencies/currencies.h"

#include "src/buildings/profit/profit_collect_behaviour.h"

#include "engine/ui/events/pointer_event_data.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/timers/timer_views.h"

namespace isle {

const char* GridTileIconTypeName(GridTileIconType type) {
  // Indexed by the enum's value, so the names must stay in the enum's order. A new type without a
  // name here would leave a null entry at the end.
  static constexpr const char* kNames[GridTileIconTypeCount] = {
      "UnlockLevelBalloon",     "ExpansionBalloon",        "LockBalloon",         "DemolishIcon",
      "BuildingLevelBalloon",   "OpeningBannerOverlay",    "UpgradeArrowIcon",    "ProfitBalloon",
      "MultiTapProfitBalloon",  "MissingRoadBalloon",      "MissingEmployeesBalloon", "MissingResidentsBalloon",
      "CurrencyConversionIcon", "WalkerBalloon",           "CurrenciesTraderBalloon", "CatchingCrooksBalloon",
      "ProgressOverlay"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < GridTileIconTypeCount ? kNames[index] : "Unknown";
}

void GridTileIcon::Remove() {
  // Set before hiding starts, since OnHidden destroys the icon only when it finds this flag.
  _isRemoved = true;
  if (IsVisible()) {
    RemoveIcon();
  } else {
    OnIconRemoved();
  }
}

void GridTileIcon::OnIconRemoved() { engine::Destroy(gameObject()); }

void GridTileIcon::OnHidden() {
  // Hiding may run twice for one removal (the deactivation hides again); destroying twice is harmless
  // because destruction waits for the end of the frame.
  if (_isRemoved) OnIconRemoved();
}

void ButtonGridTileIcon::SetButton(engine::Button* button) {
  _button = button;
  // Each call adds a listener that is not removed here, so set a button once. The listener goes
  // through OnClicked, which lets OpeningBannerOverlay add its sound.
  if (_button != nullptr) _button->onClick.Add([this] { OnClicked(); });
}

void ButtonGridTileIcon::Initialize(std::function<void()> onClicked) {
  _onClicked = std::move(onClicked);
  // An empty callback leaves the button unresponsive to taps.
  if (_button != nullptr) _button->SetInteractable(static_cast<bool>(_onClicked));
}

void ButtonGridTileIcon::OnClicked() {
  if (_onClicked) _onClicked();
}

// The idle motion runs only while the icon is fully shown; every other status, the animated ones
// included, resets it.
void DemolishIcon::OnStateChanged(VisibilityStatus status) {
  if (_idleTweener == nullptr) return;
  if (status == VisibilityStatus::Showing) {
    _idleTweener->PlayIfStopped();
  } else {
    _idleTweener->StopAndReset(false);
  }
}

void BuildingLevelBalloon::Initialize(int level) {
  if (_levelLabelView != nullptr) _levelLabelView->Initialize(level);
}

void ProfitBalloon::Initialize(const Currency& profit, bool maxed, std::function<void()> onClicked) {
  ButtonGridTileIcon::Initialize(std::move(onClicked));
  if (_currencyView != nullptr) _currencyView->Initialize(profit);
  if (_balloonImage != nullptr) _balloonImage->SetColor(maxed ? engine::Color{1, 1, 1, 1} : _notFullColor);
}

void UnlockAtLevelBalloon::Initialize(std::function<void()> onClicked, const XPLevelRequirement& requirement) {
  ButtonGridTileIcon::Initialize(std::move(onClicked));
  if (_levelIconView != nullptr) {
    _levelIconView->Initialize(&requirement);
    _levelIconView->Show();
  }
}

void UnlockAtLevelBalloon::OnDestroy() {
  // Released before the base class is torn down; the pointer is then cleared so that a repeated
  // call does nothing.
  if (_levelIconView != nullptr) _levelIconView->Deinitialize();
  _levelIconView = nullptr;
  ButtonGridTileIcon::OnDestroy();
}

void MultiTapProfitBalloon::Initialize(std::function<void()> onClicked, PressAction onPressDown,
                                       std::function<void()> onPressUp, PressAction onDrag,
                                       MultiTapProfitCollectBehaviour& behaviour) {
  // Unsubscribes from an earlier behaviour first, or its collections would still refresh this
  // balloon.
  Deinitialize();
  ButtonGridTileIcon::Initialize(std::move(onClicked));
  _onPressDown = std::move(onPressDown);
  _onPressUp = std::move(onPressUp);
  _onDrag = std::move(onDrag);
  // Kept by address, so the behaviour must live until Deinitialize has removed the handler from
  // it.
  _multiTapProfitCollectBehaviour = &behaviour;
  _collectedHandle = behaviour.CollectedEvent.Add([this] { RefreshContent(); });
  RefreshContent();
}

void MultiTapProfitBalloon::Deinitialize() {
  if (_multiTapProfitCollectBehaviour != nullptr) _multiTapProfitCollectBehaviour->CollectedEvent.Remove(_collectedHandle);
  _multiTapProfitCollectBehaviour = nullptr;
}

void MultiTapProfitBalloon::RefreshContent() {
  // Once everything is paid the balloon keeps its last look while it goes.
  if (_multiTapProfitCollectBehaviour == nullptr || _currencyView == nullptr) return;
  const Currencies& remaining = _multiTapProfitCollectBehaviour->RemainingProfit();
  // Only the first remaining currency is shown, and the check keeps index 0 valid.
  if (!remaining.IsEmpty()) _currencyView->Initialize(remaining[0]);
}

void MultiTapProfitBalloon::OnPointerDown(engine::PointerEventData& eventData) {
  if (_onPressDown) _onPressDown(eventData.position);
}

void MultiTapProfitBalloon::OnPointerUp(engine::PointerEventData&) {
  if (_onPressUp) _onPressUp();
}

void MultiTapProfitBalloon::OnDrag(engine::PointerEventData& eventData) {
  if (_onDrag) _onDrag(eventData.position);
}

void MultiTapProfitBalloon::OnDestroy() {
  Deinitialize();
  ButtonGridTileIcon::OnDestroy();
}

void ProgressOverlay::Initialize(const ITimingProcess& process, ProgressBarType progressBarType) {
  // Kept by address and read every frame by Update, so the process must stay alive until
  // ForgetProcess.
  _process = &process;
  if (_progressBar != nullptr) {
    _progressBar->ApplyStyle(progressBarType);
    // Set at once so that the bar does not wait for the next Update; 42 seconds into a 120-second
    // process it stands at 0.35.
    _progressBar->SetProgress(process.CompletionPercentage());
  }
  if (_timerView != nullptr) _timerView->StartTimer(process);
}

void ProgressOverlay::Update() {
  if (_process != nullptr && _progressBar != nullptr) _progressBar->SetProgress(_process->CompletionPercentage());
}

// Called on every way out: when hiding starts, when an invisible icon is removed without hiding,
// and on destruction. With the process gone, Update leaves the bar at its last value.
void ProgressOverlay::ForgetProcess() {
  if (_timerView != nullptr) _timerView->Hide();
  _process = nullptr;
}

void ProgressOverlay::RemoveIcon() {
  // Comes before hiding because the process may end while the overlay is still fading from view.
  ForgetProcess();
  GridTileIcon::RemoveIcon();
}

void ProgressOverlay::OnIconRemoved() {
  ForgetProcess();
  GridTileIcon::OnIconRemoved();
}

void ProgressOverlay::OnDestroy() {
  ForgetProcess();
  GridTileIcon::OnDestroy();
}

void OpeningBannerOverlay::OnClicked() {
  // The callback may change the building's state and so start this banner's removal; the line
  // after it uses no members.
  ButtonGridTileIcon::OnClicked();
  AudioManager::PlayClip(Clip::ConstructionFinished, 1, 0);
}

void OpeningBannerOverlay::OnStateChanged(VisibilityStatus status) {
  Tweener* scissors = _objects.scissorsShowTweener;
  if (scissors == nullptr) return;
  // While the banner animates out, neither branch applies and the scissors stay as they are.
  if (status == VisibilityStatus::Hidden || status == VisibilityStatus::AnimatingToShow) {
    scissors->StopAndReset(false);
  } else if (status == VisibilityStatus::Showing) {
    scissors->PlayIfStopped();
  }
}

void OpeningBannerOverlay::RemoveIcon() {
  // An inactive object cannot run the coroutine, so the banner skips its opening and hides
  // directly.
  if (!gameObject()->activeInHierarchy()) {
    Hide();
    return;
  }
  // A second removal restarts the opening, so two routines never run side by side.
  if (!_grandOpeningRoutine.IsEmpty()) StopCoroutine(_grandOpeningRoutine);
  _grandOpeningRoutine = GrandOpeningRoutine();
  StartCoroutine(_grandOpeningRoutine);
}

void OpeningBannerOverlay::OnDisable() {
  // Read before the field is cleared. Disabling cuts the routine short of its last step, so the
  // removal is finished here instead.
  const bool opening = !_grandOpeningRoutine.IsEmpty();
  _grandOpeningRoutine = {};
  ButtonGridTileIcon::OnDisable();
  if (opening) OnIconRemoved();
}

engine::Routine OpeningBannerOverlay::GrandOpeningRoutine() {
  // The banner takes no more taps while it is cut.
  if (Button() != nullptr) Button()->SetInteractable(false);
  if (_objects.bannerIdle != nullptr) _objects.bannerIdle->SetActive(false);
  if (_objects.bannerOpening != nullptr) _objects.bannerOpening->SetActive(true);
  float longest = _objects.openingSeconds;
  for (engine::ParticleSystem* particles : _objects.bannerOpeningParticles) {
    if (particles == nullptr) continue;
    particles->gameObject()->SetActive(true);
    particles->Play();
    longest = std::max(longest, particles->main.duration);
  }
  // Unscaled time keeps the opening running when game time is slowed or paused. With
  // openingSeconds at 1 and the longest particles at 2.5, the finishing tweener starts after 1
  // second and the loop ends after 2.5.
  const double end = engine::Time::unscaledTimeAsDouble() + longest;
  const double openingEnd = engine::Time::unscaledTimeAsDouble() + _objects.openingSeconds;
  bool finishedPlayed = false;
  // Testing finishedPlayed as well guarantees the finishing step: when both ends coincide, one
  // long frame could otherwise pass them and leave the loop before the tweener starts.
  while (!finishedPlayed || engine::Time::unscaledTimeAsDouble() < end) {
    if (!finishedPlayed && engine::Time::unscaledTimeAsDouble() >= openingEnd) {
      finishedPlayed = true;
      if (Tweener* finished = _objects.bannerOpeningAnimationFinishedTweener) finished->PlayFromStart();
    }
    co_yield nullptr;
  }
  // The tweener may outlast the particles, so the banner waits for it too.
  while (_objects.bannerOpeningAnimationFinishedTweener != nullptr &&
         _objects.bannerOpeningAnimationFinishedTweener->IsPlaying()) {
    co_yield nullptr;
  }
  // Cleared first, so that OnDisable during the destruction sees no opening and does not remove
  // the icon again.
  _grandOpeningRoutine = {};
  OnIconRemoved();
}

}  // namespace isle
