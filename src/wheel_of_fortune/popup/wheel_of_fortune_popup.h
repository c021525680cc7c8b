// The wheel of fortune on screen: the wheel of partitions under a pointer, the spin buttons, and
// what was won while the popup is open. It animates the spin towards the partition the wheel has
// already chosen (a prize pending from before is spun to again when the popup opens), lets the
// player collect, refills the wheel, and then asks the wheel for an extra-spin offer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currencies.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class CurrencyAnimatorTargetFinder;
class Balance;
class CurrencyButton;
class CurrencyView;
class DateTimeTimerView;
class InputDisableRequestHandler;
class LumoButton;
class OneTimeOfferManager;
class SpawnedParticles;
class WatchVideoButton;
class WheelOfFortune;
class WheelOfFortunePartition;
class WheelOfFortunePopupCurrencyBarsView;
class WheelOfFortuneReward;
class WheelOfFortuneWinningsElement;
class XPLevel;

class WheelOfFortunePopup : public Popup {
 public:
  enum class State : std::int32_t { WaitingForSpin = 0, Spinning = 1, CollectReward = 2, Transition = 3 };

  static constexpr float RotationDegrees = 2160;
  static constexpr float DurationPerRotation = 1.3f;
  static constexpr float TransitionDuration = 0.75f;
  static constexpr float Degrees30 = 30, Degrees10 = 10, Degrees20 = 20, Degrees15 = 15;
  static constexpr float ArrowSnapForce = 100;
  static constexpr float ArrowLampForce = -50;

  using PartitionTemplate = std::function<WheelOfFortunePartition*(engine::RectTransform& parent)>;
  using WinningsTemplate = std::function<WheelOfFortuneWinningsElement*(engine::RectTransform& parent)>;
  struct Parts {
    engine::RectTransform* wheel = nullptr;  // the partitions
    engine::RectTransform* lamps = nullptr;  // turned with them, over the rim
    engine::RectTransform* partitionParent = nullptr;
    engine::RectTransform* arrow = nullptr;
    PartitionTemplate partitionTemplate;
    engine::RectTransform* winningsContainer = nullptr;
    engine::GameObject* winningsPanel = nullptr;
    WinningsTemplate winningsTemplate;
    CurrencyButton* normalSpinButton = nullptr;
    CurrencyButton* premiumSpinButton = nullptr;
    engine::GameObject* freeSpinRoot = nullptr;
    WatchVideoButton* freeSpinButton = nullptr;
    engine::GameObject* freeSpinTimerRoot = nullptr;
    DateTimeTimerView* freeSpinTimer = nullptr;
    engine::GameObject* collectRoot = nullptr;
    engine::GameObject* shareRoot = nullptr;
    engine::GameObject* skipRoot = nullptr;
    engine::GameObject* spinningTextRoot = nullptr;
    engine::GameObject* closeButton = nullptr;
    WheelOfFortunePopupCurrencyBarsView* currencyBars = nullptr;
    engine::RectTransform* spinButtonsMask = nullptr;
    // Sends the won currencies to their line of the winnings panel.
    CurrencyAnimatorTargetFinder* winningsTargetFinder = nullptr;
    // Where the won currency bursts out of its partition, and the confetti of a win falls.
    engine::RectTransform* particleParent = nullptr;
    engine::RectTransform* confettiParent = nullptr;
    // Sparks off the rim while the wheel turns, and over the won partition until it is collected.
    SpawnedParticles* spinningParticles = nullptr;
    SpawnedParticles* successParticles = nullptr;
    // The share of the turn by the share of the spin's time, and of the fade by its time.
    engine::AnimationCurve rotationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve transitionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "wheel_of_fortune"; }
  bool CanCloseManually() const override;

  State CurrentState() const { return _state; }
  const std::vector<WheelOfFortunePartition*>& Partitions() const { return _partitions; }
  float WheelAngle() const { return _angle; }
  float TargetAngle() const { return _targetAngle; }
  float SpinDuration() const { return _spinDuration; }
  float SpinElapsed() const { return _spinElapsed; }
  bool CanSkip() const { return _canSkip; }
  // The winnings panel's lines by currency name.
  const std::map<std::string, WheelOfFortuneWinningsElement*>& WinningsElements() const { return _winningsElements; }
  const Currencies& Winnings() const { return _winnings; }
  // What the wheel's tutorial masks.
  engine::RectTransform* SpinButtonsMaskTransform() const { return _parts.spinButtonsMask; }

  void OnNormalSpinClicked();
  void OnPremiumSpinClicked();
  bool OnFreeSpinClicked();
  void OnCollectClicked();
  void OnSkipSpinClicked();

  engine::Event<State> WheelOfFortuneStateChangedEvent;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnHandleCloseClicked() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void CreatePartitions();
  void ClearPartitions();
  void SetWheelAngle(float angle);
  void UpdateState(State state);
  void RefreshFreeSpin();
  void RefreshBalance();
  void StartSpin(std::int32_t index);
  void FinishSpin();
  void OnRewardCollected(const WheelOfFortuneReward& reward);
  void StopRoutines();
  WheelOfFortunePartition* WonPartition() const;
  engine::Routine SpinRoutine();
  engine::Routine ArrowRoutine();
  void SpawnBurst(const WheelOfFortunePartition& partition, const Currency& currency);
  engine::Routine TransitionRoutine(Currency currency);
  engine::Routine SkipRoutine();
  engine::Routine FadePass(bool show, bool isSkipSpin);

  Parts _parts;
  WheelOfFortune* _wheel = nullptr;
  Balance* _balance = nullptr;
  XPLevel* _xpLevel = nullptr;
  OneTimeOfferManager* _oneTimeOffers = nullptr;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  engine::LifeGuard _wheelGuard;
  bool _subscribed = false;
  engine::EventHandle _canPlayHandle = 0;
  engine::EventHandle _spinHandle = 0;
  engine::EventHandle _collectedHandle = 0;
  std::vector<WheelOfFortunePartition*> _partitions;
  std::vector<WheelOfFortunePartition*> _pool;
  State _state = State::WaitingForSpin;
  engine::Routine _spinRoutine;
  engine::Routine _arrowRoutine;
  engine::Routine _transitionRoutine;
  engine::Routine _skipRoutine;
  float _anglePerPartition = 0;
  float _targetAngle = 0;
  float _angle = 0;
  float _spinDuration = 0;
  float _spinElapsed = 0;
  std::int32_t _pointerIndex = 0;
  std::int32_t _wonIndex = -1;
  bool _canSkip = false;
  Currencies _winnings;
  std::map<std::string, WheelOfFortuneWinningsElement*> _winningsElements;
};

}  // namespace isle
