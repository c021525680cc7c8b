/*
 * Runs the wheel popup as a cycle of four states: waiting, spinning, collecting and transition.
 * Clicks only ask the wheel model to act; its SpinEvent and RewardCollectedEvent lead back to
 * StartSpin and OnRewardCollected, which start the coroutines that animate the result. UpdateState
 * is the central place where buttons, panels and partitions are matched to the state. The routines
 * share _angle, _wonIndex and the partition list, so they must be stopped before the partitions
 * are cleared on closing. Access to the wheel after Initialize depends on _wheelGuard still
 * holding.
 */
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/wallet/balance.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/services/particles/spawned_particles.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_partition.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup_currency_bars_view.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_winnings_element.h"

namespace isle {

namespace {
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// The popup's own effects stay for its life, so their systems are played and stopped by hand
// rather than spawned to play once.
void PlayParticles(SpawnedParticles* effect, bool play) {
  if (effect == nullptr) return;
  for (engine::ParticleSystem* system : effect->ParticleSystems()) {
    if (play) {
      system->Play(false);
    } else {
      system->Stop(false);
    }
  }
}
}  // namespace

void WheelOfFortunePopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  // Returning here means no guard is taken, and the methods that test _wheelGuard rely on that to
  // leave _wheel alone.
  if (model == nullptr || model->GetGame() == nullptr) return;
  _wheel = &model->GetGame()->WheelOfFortune();
  _balance = &model->GetGame()->Balance();
  _xpLevel = &model->GetGame()->XPLevel();
  _oneTimeOffers = &model->GetGame()->OneTimeOfferManager();
  _inputDisableRequestHandler = popupViewModel.inputDisableRequestHandler;
  _wheelGuard = _wheel->Guard();
}

// A spin and the transition after it cannot be interrupted by closing by hand.
bool WheelOfFortunePopup::CanCloseManually() const {
  return Popup::CanCloseManually() && (_state == State::WaitingForSpin || _state == State::CollectReward);
}

void WheelOfFortunePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>&) {
  _winnings = Currencies();
  if (!_wheelGuard) return;
  if (_parts.freeSpinButton != nullptr && GetPopupManager() != nullptr) {
    _parts.freeSpinButton->Initialize(_wheel->VideoAdsManager(), *GetPopupManager(), [this] { return OnFreeSpinClicked(); });
  }
  if (_parts.normalSpinButton != nullptr) _parts.normalSpinButton->Initialize(_wheel->NormalCost(), true);
  if (_parts.premiumSpinButton != nullptr) _parts.premiumSpinButton->Initialize(_wheel->PremiumCost(), true);
  SetActive(_parts.winningsPanel, false);
  if (_parts.currencyBars != nullptr && GetPopupManager() != nullptr) {
    _parts.currencyBars->Initialize(*GetPopupManager(), *this, _xpLevel, _oneTimeOffers, _inputDisableRequestHandler);
  }
  if (_parts.winningsTargetFinder != nullptr) _parts.winningsTargetFinder->Initialize();
  // Partitions must exist before a pending reward is replayed, because StartSpin returns at once
  // when there are none.
  CreatePartitions();
  Subscribe();
  RefreshBalance();
  // A reward that was spun but not collected is shown again by spinning to its index, without
  // asking the wheel for a new spin.
  if (const WheelOfFortuneReward* pending = _wheel->PendingReward()) {
    StartSpin(pending->Index());
  } else {
    UpdateState(State::WaitingForSpin);
  }
}

void WheelOfFortunePopup::Subscribe() {
  // Dropping earlier handles first keeps a second call from registering the same callbacks twice.
  Unsubscribe();
  if (!_wheelGuard) return;
  _canPlayHandle = _wheel->CanPlayChangedEvent.Add([this] {
    RefreshFreeSpin();
    RefreshBalance();
  });
  _spinHandle = _wheel->SpinEvent.Add([this](std::int32_t index) { StartSpin(index); });
  _collectedHandle = _wheel->RewardCollectedEvent.Add([this](const WheelOfFortuneReward& reward) { OnRewardCollected(reward); });
  _subscribed = true;
}

void WheelOfFortunePopup::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  // If the wheel is gone its events went with it, so the handles are just forgotten and _wheel is
  // not touched.
  if (!_wheelGuard) return;
  _wheel->CanPlayChangedEvent.Remove(_canPlayHandle);
  _wheel->SpinEvent.Remove(_spinHandle);
  _wheel->RewardCollectedEvent.Remove(_collectedHandle);
}

// Lays the current rewards around the hub. Eight rewards give 45 degrees each, so index 3 sits at
// 135. Partitions from the pool are reused first, and the template is called only when the pool
// has run out.
void WheelOfFortunePopup::CreatePartitions() {
  ClearPartitions();
  if (!_wheelGuard || !_parts.partitionTemplate || _parts.partitionParent == nullptr) return;
  const std::vector<Currency>& rewards = _wheel->CurrentRewards().Rewards;
  if (rewards.empty()) return;
  const engine::Decimal multiplier = _wheel->LiveOpsEventQueryManager().GetXPMultiplier();
  _anglePerPartition = 360.0f / static_cast<float>(rewards.size());
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    WheelOfFortunePartition* partition = nullptr;
    if (!_pool.empty()) {
      partition = _pool.back();
      _pool.pop_back();
      partition->gameObject()->SetActive(true);
    } else {
      partition = _parts.partitionTemplate(*_parts.partitionParent);
    }
    partition->Initialize(rewards[i], multiplier, _anglePerPartition, _anglePerPartition * static_cast<float>(i));
    _partitions.push_back(partition);
  }
}

// Partitions are switched off and pooled, not destroyed, so the next CreatePartitions can take
// them. The wheel goes back to angle 0, where index 0 is at the top.
void WheelOfFortunePopup::ClearPartitions() {
  for (WheelOfFortunePartition* partition : _partitions) {
    partition->Deinitialize();
    partition->gameObject()->SetActive(false);
    _pool.push_back(partition);
  }
  _partitions.clear();
  SetWheelAngle(0);
}

void WheelOfFortunePopup::SetWheelAngle(float angle) {
  _angle = angle;
  if (_parts.wheel != nullptr) _parts.wheel->transform()->SetLocalEulerAngles({0, 0, angle});
  if (_parts.lamps != nullptr) _parts.lamps->transform()->SetLocalEulerAngles({0, 0, angle});
}

// Returns null while _wonIndex is -1, which is its value between a finished transition and the
// next spin.
WheelOfFortunePartition* WheelOfFortunePopup::WonPartition() const {
  if (_wonIndex < 0 || static_cast<std::size_t>(_wonIndex) >= _partitions.size()) return nullptr;
  return _partitions[static_cast<std::size_t>(_wonIndex)];
}

// Applies a state to the whole popup. Calling it again with the current state is allowed: it
// restores the partition looks, but also replays the won partition's flash and fires the event
// again.
void WheelOfFortunePopup::UpdateState(State state) {
  _state = state;
  const bool waiting = state == State::WaitingForSpin;
  // A waiting prize is collected with its own button; the back key still collects and closes.
  SetActive(_parts.closeButton, waiting);
  if (_parts.normalSpinButton != nullptr) _parts.normalSpinButton->gameObject()->SetActive(waiting);
  if (_parts.premiumSpinButton != nullptr) _parts.premiumSpinButton->gameObject()->SetActive(waiting);
  SetActive(_parts.collectRoot, state == State::CollectReward);
  SetActive(_parts.shareRoot, state == State::CollectReward);
  SetActive(_parts.skipRoot, state == State::Spinning);
  SetActive(_parts.spinningTextRoot, state == State::Spinning);
  RefreshFreeSpin();
  // The winner stays lit and the others dimmed through the transition too, until new partitions
  // replace them.
  const bool won = state == State::CollectReward || state == State::Transition;
  for (std::size_t i = 0; i < _partitions.size(); ++i) {
    if (!won) {
      _partitions[i]->SetNeutral();
    } else if (static_cast<std::int32_t>(i) == _wonIndex) {
      _partitions[i]->SetHighlight();
    } else {
      _partitions[i]->SetDisabled();
    }
  }
  // Fired last, so listeners find the buttons and partitions already matching the new state.
  WheelOfFortuneStateChangedEvent.Fire(state);
}

void WheelOfFortunePopup::RefreshFreeSpin() {
  const bool waiting = _state == State::WaitingForSpin && _wheelGuard;
  // The wheel is asked only when waiting is true, which includes the guard test. Outside the
  // waiting state both the button and the timer are hidden.
  const bool cooling = waiting && _wheel->IsFreeSpinOnCooldown();
  SetActive(_parts.freeSpinRoot, waiting && !cooling);
  SetActive(_parts.freeSpinTimerRoot, cooling);
  if (_parts.freeSpinTimer == nullptr) return;
  if (cooling) {
    _parts.freeSpinTimer->StartTimer(_wheel->GetNextFreeSpinTime(), true);
  } else {
    _parts.freeSpinTimer->StopTimer();
  }
}

void WheelOfFortunePopup::RefreshBalance() {
  // The wallet belongs to the wheel's game, so the wheel's guard covers it.
  if (!_wheelGuard || _balance == nullptr) return;
  if (_parts.currencyBars != nullptr) _parts.currencyBars->Refresh(*_balance);
}

// The state does not change here. It changes in StartSpin, once the wheel raises SpinEvent, so a
// spin the wheel does not start leaves the popup waiting.
void WheelOfFortunePopup::OnNormalSpinClicked() {
  if (_state == State::WaitingForSpin && _wheelGuard) _wheel->NormalSpin();
}

void WheelOfFortunePopup::OnPremiumSpinClicked() {
  if (_state == State::WaitingForSpin && _wheelGuard) _wheel->PremiumSpin();
}

bool WheelOfFortunePopup::OnFreeSpinClicked() {
  if (_state != State::WaitingForSpin || !_wheelGuard) return false;
  return _wheel->TryFreeSpin();
}

void WheelOfFortunePopup::StartSpin(std::int32_t index) {
  if (_partitions.empty()) return;
  // An index outside the list is pulled to the nearest partition, so _wonIndex is valid for as
  // long as this list stands.
  _wonIndex = std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(_partitions.size()) - 1);
  // The winner's own place is subtracted, so each winner stops at the same spot. With 45 degree
  // slices and index 3 the target is RotationDegrees - 135, and 135 + RotationDegrees - 135 leaves
  // RotationDegrees.
  _targetAngle = RotationDegrees - _anglePerPartition * static_cast<float>(_wonIndex);
  if (!_spinRoutine.IsEmpty()) StopCoroutine(_spinRoutine);
  // The arrow may still be settling from the spin before; two routines would both push it.
  if (!_arrowRoutine.IsEmpty()) StopCoroutine(_arrowRoutine);
  // Time grows with distance: a target of 720 degrees takes twice DurationPerRotation.
  _spinDuration = _targetAngle / 360.0f * DurationPerRotation;
  _spinElapsed = 0;
  _pointerIndex = 0;
  UpdateState(State::Spinning);
  PlayParticles(_parts.spinningParticles, true);
  _canSkip = true;
  // Must be set before the arrow starts, because ArrowRoutine reads an empty _spinRoutine as the
  // end of the spin and would stop with the arrow at rest.
  _spinRoutine = SpinRoutine();
  StartCoroutine(_spinRoutine);
  _arrowRoutine = ArrowRoutine();
  StartCoroutine(_arrowRoutine);
}

engine::Routine WheelOfFortunePopup::SpinRoutine() {
  const auto count = static_cast<std::int32_t>(_partitions.size());
  while (_spinElapsed < _spinDuration) {
    // The curve maps the elapsed share of time to a share of the target angle, so it shapes how
    // the wheel speeds up and slows down.
    SetWheelAngle(_parts.rotationCurve.Evaluate(_spinElapsed / _spinDuration) * _targetAngle);
    // Finds the slice at the top, with the half slice moving the change to the borders. With 8
    // slices and the wheel at 100 degrees, (100 - 22.5) / 45 is 1.72, cut to 1, so the pointer is
    // 8 - 1 - 1 = 6. Partition 6 then stands at 270 + 100, or 10 degrees past the top.
    const float under = std::fmod(_angle - _anglePerPartition / 2, 360.0f) / _anglePerPartition;
    const std::int32_t pointer = count - 1 - static_cast<std::int32_t>(under);
    if (pointer != _pointerIndex) {
      AudioManager::PlayClip(Clip::WheelOfFortuneTick);
      _pointerIndex = pointer;
    }
    // SkipRoutine fades for about TransitionDuration while the wheel still turns, so skipping is
    // refused once less time than that is left.
    _canSkip = _spinDuration - _spinElapsed > TransitionDuration;
    co_yield nullptr;
    _spinElapsed += engine::Time::unscaledDeltaTime();
  }
  // Emptied before FinishSpin to tell ArrowRoutine that the wheel has stopped.
  _spinRoutine = engine::Routine();
  FinishSpin();
}

// Shared end of a full and a skipped spin. The angle is set outright, since the loop's last step
// falls short of the target and a skip may leave the wheel far from it.
void WheelOfFortunePopup::FinishSpin() {
  SetWheelAngle(_targetAngle);
  _canSkip = false;
  PlayParticles(_parts.spinningParticles, false);
  PlayParticles(_parts.successParticles, true);
  if (_parts.confettiParent != nullptr && ParticlesAssetCollection::ContainsAsset(ParticleType::Confetti)) {
    if (const auto confetti = ParticlesAssetCollection::GetAsset(ParticleType::Confetti)) {
      if (SpawnedParticles* effect = confetti->Instantiate(_parts.confettiParent->transform())) effect->Play(false);
    }
  }
  AudioManager::PlayClip(Clip::WheelOfFortuneSuccess);
  UpdateState(State::CollectReward);
}

engine::Routine WheelOfFortunePopup::ArrowRoutine() {
  for (;;) {
    if (_parts.arrow == nullptr) break;
    float reported = _parts.arrow->transform()->localEulerAngles().z;
    // Brings the angle into 0 to 360 whichever sign it is reported with, so -10 becomes 350.
    reported = std::fmod(std::fmod(reported, 360.0f) + 360.0f, 360.0f);
    if (_spinRoutine.IsEmpty() && reported <= ArrowSnapForce) {
      _parts.arrow->transform()->SetLocalEulerAngles({0, 0, 0});
      break;
    }
    // Back to a signed angle: 350 turns into -10, which the push direction and the clamp need.
    const float a = reported > 180 ? reported - 360 : reported;
    // Position within a repeating 30 degree pattern on the wheel. At a wheel angle of 75 it is 15,
    // halfway through the window from 10 to 20, so the push is half of ArrowLampForce.
    const float b = std::fmod(std::fmod(_angle, Degrees30) + Degrees30, Degrees30);
    float push = 0;
    if (b >= Degrees10 && b <= Degrees20) {
      push = (b - Degrees10) / Degrees10 * ArrowLampForce;
    } else if (reported > ArrowSnapForce) {
      // Outside the window the arrow is drawn back towards upright at ArrowSnapForce degrees per
      // second.
      push = (a < 0 ? 1.0f : -1.0f) * ArrowSnapForce * engine::Time::unscaledDeltaTime();
    }
    _parts.arrow->transform()->SetLocalEulerAngles({0, 0, std::clamp(a + push, -Degrees15, Degrees15)});
    co_yield nullptr;
  }
  _arrowRoutine = engine::Routine();
}

void WheelOfFortunePopup::OnSkipSpinClicked() {
  // A running skip blocks further clicks, as a second one would finish the same spin twice.
  if (_state != State::Spinning || !_canSkip || !_skipRoutine.IsEmpty()) return;
  _skipRoutine = SkipRoutine();
  StartCoroutine(_skipRoutine);
}

engine::Routine WheelOfFortunePopup::SkipRoutine() {
  // The wheel keeps turning during this fade and is moved to its target only once the slices are
  // dark.
  co_yield FadePass(false, false);
  if (!_spinRoutine.IsEmpty()) StopCoroutine(_spinRoutine);
  _spinRoutine = engine::Routine();
  FinishSpin();
  // With the second argument true this pass only waits; the looks set by FinishSpin stay as they
  // are.
  co_yield FadePass(true, true);
  for (WheelOfFortunePartition* partition : _partitions) partition->Fade(0);
  // Fade(0) has just cleared the dimming of the losing partitions, so the current state is applied
  // again to bring it back.
  UpdateState(_state);
  _skipRoutine = engine::Routine();
}

engine::Routine WheelOfFortunePopup::FadePass(bool show, bool isSkipSpin) {
  for (float elapsed = 0; elapsed < TransitionDuration; elapsed += engine::Time::unscaledDeltaTime()) {
    if (!isSkipSpin) {
      const float amount = std::clamp(_parts.transitionCurve.Evaluate(elapsed / TransitionDuration), 0.0f, 1.0f);
      for (WheelOfFortunePartition* partition : _partitions) partition->Fade(show ? 1 - amount : amount);
    }
    co_yield nullptr;
  }
}

void WheelOfFortunePopup::OnCollectClicked() {
  if (!_wheelGuard || _wheel->PendingReward() == nullptr || _state != State::CollectReward) return;
  if (_winningsElements.empty()) SetActive(_parts.winningsPanel, true);
  const Currency currency = _wheel->PendingReward()->VideoReward().Currency();
  // There is one element per currency name, so winning the same currency again reuses the first.
  // Its target is registered before CollectReward, so that it is known when the reward is handed
  // out.
  if (currency.IsValid() && !_winningsElements.contains(currency.Name()) && _parts.winningsTemplate &&
      _parts.winningsContainer != nullptr) {
    WheelOfFortuneWinningsElement* element = _parts.winningsTemplate(*_parts.winningsContainer);
    element->Initialize(currency.Name());
    _winningsElements[currency.Name()] = element;
    if (_parts.winningsTargetFinder != nullptr && element->Target() != nullptr) {
      _parts.winningsTargetFinder->RegisterDynamicCurrencyAnimationTarget(currency, *element->Target());
    }
  }
  WheelOfFortunePartition* won = WonPartition();
  // The partition's animation source was initialized with this same transform, which ties the
  // flight to the won slice.
  _wheel->CollectReward(won != nullptr ? won->transform() : nullptr);
}

void WheelOfFortunePopup::OnRewardCollected(const WheelOfFortuneReward& reward) {
  const Currency currency = reward.VideoReward().Currency();
  // Adds up the prizes since the popup opened; the total goes to TryExtraSpin after the
  // transition.
  _winnings = _winnings + Currencies{currency};
  PlayParticles(_parts.successParticles, false);
  _transitionRoutine = TransitionRoutine(currency);
  StartCoroutine(_transitionRoutine);
  UpdateState(State::Transition);
}

// The currency is taken by value because the routine outlives the caller's local variable.
engine::Routine WheelOfFortunePopup::TransitionRoutine(Currency currency) {
  if (currency.IsValid()) {
    AudioManager::PlayClip(Clip::WheelOfFortuneCollect);
    if (WheelOfFortunePartition* won = WonPartition()) {
      SpawnBurst(*won, currency);
      // OnRewardCollected calls UpdateState after starting this routine, and the single flash from
      // there would replace the three started below.
      co_yield nullptr;  // after the state change's flash has started
      won->StartCollectAnimation();
      while (won->IsHighlighting()) co_yield nullptr;
    }
    co_yield engine::WaitForSecondsRealtime(0.5f);
  }
  co_yield FadePass(false, false);
  // Swapped between the two fades, so the new rewards and the jump back to angle 0 happen while
  // the slices are dark.
  CreatePartitions();
  co_yield FadePass(true, false);
  for (WheelOfFortunePartition* partition : _partitions) partition->Fade(0);
  _transitionRoutine = engine::Routine();
  _wonIndex = -1;
  UpdateState(State::WaitingForSpin);
  // Comes last because an extra spin may raise SpinEvent: resetting _wonIndex or the state after
  // it would wipe out the spin just started.
  if (_wheelGuard) _wheel->TryExtraSpin(_winnings);
}

void WheelOfFortunePopup::SpawnBurst(const WheelOfFortunePartition& partition, const Currency& currency) {
  if (_parts.particleParent == nullptr || partition.ParticlePosition() == nullptr ||
      !ParticlesAssetCollection::ContainsAsset(ParticleType::Currency_Burst)) {
    return;
  }
  const auto burst = ParticlesAssetCollection::GetCurrencyParticles(ParticleType::Currency_Burst);
  auto* effect = burst != nullptr ? dynamic_cast<SpawnedCurrencyParticles*>(burst->Instantiate(_parts.particleParent->transform()))
                                  : nullptr;
  // Also reached when the spawned effect is of another type, since the cast then gives null.
  if (effect == nullptr) return;
  // The effect is created under the shared particle parent, so it is moved to the won slice's
  // anchor before it plays.
  effect->transform()->SetPosition(partition.ParticlePosition()->transform()->position());
  effect->Play(currency.ToCurrencyType(), true);
}

void WheelOfFortunePopup::OnHandleCloseClicked() {
  // A prize still waiting is collected first, with no partition given as its origin.
  if (_state == State::CollectReward && _wheelGuard) _wheel->CollectReward(nullptr);
  Popup::OnHandleCloseClicked();
}

void WheelOfFortunePopup::StopRoutines() {
  for (engine::Routine* routine : {&_spinRoutine, &_arrowRoutine, &_transitionRoutine, &_skipRoutine}) {
    if (!routine->IsEmpty()) StopCoroutine(*routine);
    *routine = engine::Routine();
  }
}

void WheelOfFortunePopup::OnPopupClosed() {
  if (_parts.freeSpinButton != nullptr) _parts.freeSpinButton->Deinitialize();
  if (_parts.currencyBars != nullptr) _parts.currencyBars->Deinitialize();
  // Events are cut off first so that none can start a spin during the teardown. The routines stop
  // next, because they work on the partitions that ClearPartitions puts away.
  Unsubscribe();
  PlayParticles(_parts.spinningParticles, false);
  PlayParticles(_parts.successParticles, false);
  StopRoutines();
  ClearPartitions();
  if (_parts.arrow != nullptr) _parts.arrow->transform()->SetLocalEulerAngles({0, 0, 0});
  for (auto& [name, element] : _winningsElements) engine::Destroy(element->gameObject());
  _winningsElements.clear();
  if (_parts.winningsTargetFinder != nullptr) {
    // The registered targets belong to the elements destroyed above, so they are dropped along
    // with them.
    _parts.winningsTargetFinder->ClearDynamicCurrencyAnimationTargets();
    _parts.winningsTargetFinder->Deinitialize();
  }
  _wonIndex = -1;
  // Set directly instead of through UpdateState, so no event fires and no widget is refreshed
  // while closing.
  _state = State::WaitingForSpin;
  Popup::OnPopupClosed();
}

// Covers a popup destroyed without being closed. After OnPopupClosed both calls find nothing left
// to undo.
void WheelOfFortunePopup::OnDestroy() {
  Unsubscribe();
  StopRoutines();
  Popup::OnDestroy();
}

}  // namespace isle
