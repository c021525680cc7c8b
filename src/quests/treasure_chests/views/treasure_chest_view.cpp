/*
 * Drives the chest from two sides: taps set the animator's trigger, and the animation answers
 * through OnAnimationEvent at its fixed points. The opening event lets the first reward out; after
 * that a tap past the cooldown releases the next one. The reward index is the progress they share
 * and only moves forward until Initialize starts a new round. Taps count only while both the
 * popup's switch and the chest's own are on. SetParts has to come before Initialize, which already
 * uses the parts.
 */
#include "src/quests/treasure_chests/views/treasure_chest_view.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/audio/animation_sfx_trigger.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/foundations/tweener/tweener.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

namespace {
// The chest's stage is drawn this many times larger than the chest the flight was made for.
constexpr float StageUnitsPerChestUnit = 80;
// Per pixel of a flying reward's picture, in the chest's units: a picture flies at its own
// resolution, a building larger than a currency's icon.
constexpr float FlyingUnitsPerPixel = 0.003f;
// The strings have to match the names of the parameters in the chest's animator.
const int TappedHash = engine::Animator::StringToHash("Tapped");
const int CloseHash = engine::Animator::StringToHash("Close");
const int HasLandMarkHash = engine::Animator::StringToHash("HasLandmark");
}  // namespace

void TreasureChestFlyingReward::Initialize(const TreasureChestRewardItem& item) {
  engine::Transform* sprite = transform()->Find("Sprite");
  auto* renderer = sprite != nullptr ? sprite->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer == nullptr) return;
  renderer->SetSprite(engine::SpriteLibrary::Load(item.sprite));
  const engine::Sprite& picture = renderer->sprite();
  // A sprite's size is its pixels divided by pixelsPerUnit, so multiplying by it here cancels out
  // and each pixel covers 0.003 * 80 = 0.24 stage units. A picture 200 pixels wide at 100 per unit
  // is 2 units wide, and the scale of 24 makes it 48.
  const float scale = (picture ? picture.pixelsPerUnit() : 1) * FlyingUnitsPerPixel * StageUnitsPerChestUnit;
  sprite->SetLocalScale({scale, scale, 1});
  transform()->SetRotation(engine::Quaternion::identity());
}

void TreasureChestFlyingReward::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName == "OnFlyingFinished") engine::Destroy(gameObject());
}

void TreasureChestView::Initialize(std::vector<std::optional<TreasureChestRewardItem>> rewards) {
  _rewards = std::move(rewards);
  _rewardIndex = 0;
  _chestOpened = false;
  _leaving = false;
  // Far enough in the past that the first tap passes the cooldown even when the clock is near 0.
  _tapTimeStamp = -1000;
  if (_parts.cameraTweener != nullptr) _parts.cameraTweener->StopAndReset(false);
  SetInputActive(true);
  if (_parts.animationSfxTrigger != nullptr) _parts.animationSfxTrigger->SetActive(true);
}

// Keeps the chest's own switch apart from the popup's, so that a popup coming back into focus does
// not bring back taps that a landmark or the leaving has turned off.
void TreasureChestView::SetInputActive(bool active) { _colliderShouldBeActive = active; }

void TreasureChestView::SetActive(bool active) {
  _inputEnabled = active;
  if (_parts.animationSfxTrigger != nullptr) _parts.animationSfxTrigger->SetActive(active);
  SetInputActive(_colliderShouldBeActive);
}

void TreasureChestView::OnPointerClick(std::optional<engine::Vector3> tapWorldPosition) {
  if (!InputActive()) return;
  PlayTapParticles(tapWorldPosition);
  const float now = engine::Time::unscaledTime();
  const bool afterCooldown = now - _tapTimeStamp > TapCooldown;
  // Read before this tap releases anything, so the tap that brings out the last reward still
  // reports false and the one after it true. With no rewards at all it is true from the first tap.
  const bool finalTap = _rewardIndex >= RewardCount();
  TreasureChestTappedEvent.Fire(afterCooldown, finalTap);
  // Before the chest opens every tap counts: the animation decides how many it takes.
  if (!afterCooldown && _chestOpened) return;
  // A tap dropped by the cooldown does not get this far, so the wait runs from the last accepted
  // one: after a tap at 10.0, one at 10.3 is dropped and one at 10.6 counts.
  _tapTimeStamp = now;
  if (_rewardIndex >= RewardCount()) return;
  if (_chestOpened) RewardItem();
  if (_parts.animator != nullptr) _parts.animator->SetTrigger(TappedHash);
}

void TreasureChestView::PlayTapParticles(std::optional<engine::Vector3> tapWorldPosition) {
  if (_parts.tapParticles == nullptr || !tapWorldPosition) return;
  SpawnedParticles* burst = _parts.tapParticles->Instantiate(transform());
  if (burst == nullptr) return;
  burst->transform()->SetPosition(*tapWorldPosition);
  burst->transform()->SetRotation(engine::Quaternion::identity());
  burst->Play(false, TapParticlesSortingOrder);
}

void TreasureChestView::RewardItem() {
  while (_rewardIndex < RewardCount() && !_rewards[_rewardIndex].has_value()) ++_rewardIndex;
  if (_rewardIndex >= RewardCount()) return;  // only rewards without a picture were left
  // Moved on before the flight starts, so listeners of the fly event already see this reward
  // counted in RewardIndex.
  const int index = _rewardIndex++;
  const TreasureChestRewardItem& item = *_rewards[index];
  if (_parts.animator != nullptr) _parts.animator->SetBool(HasLandMarkHash, item.isLandmark);
  if (item.isLandmark) {
    // The reveal takes over from the taps.
    SetInputActive(false);
  } else {
    StartFlyingReward(item);
  }
  // The index is that of the entry just released, so with 3 entries the closing is triggered at
  // index 2.
  if (index + 1 == RewardCount() && _parts.animator != nullptr) _parts.animator->SetTrigger(CloseHash);
}

void TreasureChestView::StartFlyingReward(const TreasureChestRewardItem& item) {
  if (!item.isBuilding) AudioManager::PlayClip(Clip::CurrencyFountain);
  if (_parts.makeFlyingReward) {
    if (TreasureChestFlyingReward* flying = _parts.makeFlyingReward()) flying->Initialize(item);
  }
  TreasureChestRewardFlyStartEvent.Fire(item);
  AudioManager::PlayClip(Clip::TreasureChestOpenTap);
}

void TreasureChestView::OnChestOpened() {
  _chestOpened = true;
  // The first reward comes out with the opening itself, without another tap, and before listeners
  // hear that the chest is open.
  RewardItem();
  TreasureChestOpenedEvent.Fire();
}

void TreasureChestView::OnChestLandmarkOpened() {
  if (_parts.animationSfxTrigger != nullptr) _parts.animationSfxTrigger->SetActive(false);
  if (_parts.animator != nullptr) _parts.animator->SetBool(HasLandMarkHash, false);
  std::vector<std::shared_ptr<const BuildingReward>> landmarks;
  // Goes through the whole list whatever the index is, so one reveal covers all landmarks that
  // have a building.
  for (const auto& reward : _rewards) {
    if (reward.has_value() && reward->isLandmark && reward->building != nullptr) landmarks.push_back(reward->building);
  }
  TreasureChestLandmarkOpenedEvent.Fire(landmarks);
}

void TreasureChestView::OnChestClosed(int landmark) {
  if (landmark > 0) {
    if (_parts.cameraTweener != nullptr) {
      // Reset first, so that the camera move starts from its beginning.
      _parts.cameraTweener->StopAndReset(false);
      _parts.cameraTweener->Play();
    }
    SetInputActive(false);
  }
  TreasureChestClosedEvent.Fire(landmark > 0);
}

void TreasureChestView::Leave() {
  // Guards against restarting the animation and the sound; only Initialize clears the flag.
  if (_leaving) return;
  _leaving = true;
  SetInputActive(false);
  if (_parts.animator != nullptr) _parts.animator->Play("Leave");
  AudioManager::PlayClip(Clip::Woosh);
}

// The names are those of the events set in the animation's clips; a name not listed here is
// ignored.
void TreasureChestView::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
  const std::string& function = animationEvent.functionName;
  if (function == "OnChestOpened") {
    OnChestOpened();
  } else if (function == "OnChestClosed") {
    OnChestClosed(animationEvent.intParameter);
  } else if (function == "OnChestLandmarkOpened") {
    OnChestLandmarkOpened();
  } else if (function == "OnChestLeft") {
    TreasureChestLeftEvent.Fire();
  }
}

}  // namespace isle
