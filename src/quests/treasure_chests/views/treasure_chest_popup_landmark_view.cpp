/*
 * Plays the reveal of one landmark and controls the backdrop behind it. Initialize can be called
 * again for the next landmark: it refills the building item, restarts both tweens and replaces the
 * stored continue action.
 */
#include "src/quests/treasure_chests/views/treasure_chest_popup_landmark_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/foundations/tweener/tweener.h"
#include "src/quests/treasure_chests/views/treasure_chest_popup_content_overview.h"

namespace isle {

namespace {
// Resets before playing, so a repeated reveal starts from the beginning instead of going on from
// where the last one stood.
void Replay(Tweener* tweener) {
  if (tweener == nullptr) return;
  tweener->StopAndReset(false);
  tweener->Play();
}
}  // namespace

void TreasureChestPopupLandmarkView::Initialize(std::shared_ptr<const BuildingReward> reward, PopupManager* popupManager,
                                                std::function<void()> onContinueClicked) {
  _onContinueClicked = std::move(onContinueClicked);
  if (_parts.buildingItem != nullptr) _parts.buildingItem->Initialize(std::move(reward), popupManager);
  Replay(_parts.flashTweener);
  Replay(_parts.showTweener);
  // Tests the member, because the parameter was moved from above.
  if (_parts.continueButtonContainer != nullptr) _parts.continueButtonContainer->SetActive(_onContinueClicked != nullptr);
  AudioManager::PlayClip(Clip::TreasureChestItemDrop, 1, 0.3f);
}

void TreasureChestPopupLandmarkView::SetActive(bool active) { gameObject()->SetActive(active); }

void TreasureChestPopupLandmarkView::OnContinueClicked() {
  if (_onContinueClicked) _onContinueClicked();
}

void TreasureChestPopupLandmarkBackground::Show() {
  if (_root != nullptr) _root->SetActive(true);
  if (_tweener != nullptr) _tweener->PlayFromStart();
}

// Show in reverse: the tween is stopped and reset while its root is still active, and only then is
// the root hidden.
void TreasureChestPopupLandmarkBackground::Hide() {
  if (_tweener != nullptr) _tweener->StopAndReset(false);
  if (_root != nullptr) _root->SetActive(false);
}

}  // namespace isle
