// The chest of the opening show, filmed by the chest renderer's camera: taps shake it until its
// animation opens it, then each counted tap lets one reward fly out; with the last one it closes,
// and when the popup moves on it leaves. The animation's events call back at the fixed points.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/economy/currencies/currency_type.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace isle {

class AnimationSfxTrigger;
class BuildingReward;
class SpawnedParticlesTemplate;
class Tweener;

// One reward as the opening and the overview show it.
struct TreasureChestRewardItem {
  std::string sprite;  // picture key
  LocalizedString label;
  bool isBuilding = false;
  // A landmark gets a reveal of its own instead of a card.
  bool isLandmark = false;
  std::shared_ptr<const BuildingReward> building;
  CurrencyType currencyType = CurrencyType::Unknown;
};

// The reward that flies out of the chest; its animation removes it at the end.
class TreasureChestFlyingReward : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  void Initialize(const TreasureChestRewardItem& item);
  void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
};

class TreasureChestView : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  static constexpr float TapCooldown = 0.5f;
  // Over the chest's pictures and the flying rewards.
  static constexpr int TapParticlesSortingOrder = 10;

  struct Parts {
    engine::Animator* animator = nullptr;
    AnimationSfxTrigger* animationSfxTrigger = nullptr;
    // The renderer's camera move that frames a landmark's reveal.
    Tweener* cameraTweener = nullptr;
    // Makes a flying reward under the chest, its animation already set.
    std::function<TreasureChestFlyingReward*()> makeFlyingReward;
    // The burst where the chest is tapped, played among the chest's pictures.
    std::shared_ptr<const SpawnedParticlesTemplate> tapParticles;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }

  // The rewards in the order they come out (landmarks last); an empty entry is a reward with
  // nothing to show.
  void Initialize(std::vector<std::optional<TreasureChestRewardItem>> rewards);
  // Whether the popup lets the chest take taps (in focus, opening shown).
  void SetActive(bool active);
  // A tap on the chest, at its place in the chest's world when known.
  void OnPointerClick(std::optional<engine::Vector3> tapWorldPosition = std::nullopt);
  void Leave();

  bool ChestOpened() const { return _chestOpened; }
  bool InputActive() const { return _colliderShouldBeActive && _inputEnabled; }
  int RewardIndex() const { return _rewardIndex; }
  int RewardCount() const { return static_cast<int>(_rewards.size()); }

  void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

  engine::Event<bool, bool> TreasureChestTappedEvent;  // afterCooldown, finalTap
  engine::Event<> TreasureChestOpenedEvent;
  engine::Event<const TreasureChestRewardItem&> TreasureChestRewardFlyStartEvent;
  engine::Event<bool> TreasureChestClosedEvent;  // landmark
  engine::Event<> TreasureChestLeftEvent;
  engine::Event<const std::vector<std::shared_ptr<const BuildingReward>>&> TreasureChestLandmarkOpenedEvent;

 private:
  void SetInputActive(bool active);
  void PlayTapParticles(std::optional<engine::Vector3> tapWorldPosition);
  void RewardItem();
  void StartFlyingReward(const TreasureChestRewardItem& item);
  void OnChestOpened();
  void OnChestClosed(int landmark);
  void OnChestLandmarkOpened();

  Parts _parts;
  std::vector<std::optional<TreasureChestRewardItem>> _rewards;
  bool _colliderShouldBeActive = true;
  bool _inputEnabled = true;
  bool _chestOpened = false;
  bool _leaving = false;
  int _rewardIndex = 0;
  float _tapTimeStamp = -1000;
};

}  // namespace isle
