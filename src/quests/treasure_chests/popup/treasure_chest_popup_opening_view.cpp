/*
 * Turns the four events of one TreasureChestView into what the player sees over the chest.
 * Initialize subscribes, the handlers swap hint, card and button, and Deinitialize undoes it all,
 * also when the component is destroyed. Each reward that starts to fly replaces the current card,
 * while a final tap and the continue button both end in OnContinueClicked, which sends the chest
 * away. A part that is null just has its step skipped.
 */
#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/services/particles/spawned_particles.h"
#include "src/quests/treasure_chests/views/treasure_chest_single_reward_item.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"

namespace isle {

namespace {
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
}  // namespace

// Starting with Deinitialize lets the view be set up again for another chest without keeping old
// subscriptions or cards. The handlers capture this, so they must be removed before the view dies.
void TreasureChestPopupOpeningView::Initialize(TreasureChestView& treasureChestView) {
  Deinitialize();
  _treasureChestView = &treasureChestView;
  if (_parts.showTweener != nullptr) _parts.showTweener->StopAndReset(false);
  if (_parts.continueButton != nullptr) Show(_parts.continueButton->gameObject(), false);
  Show(_parts.tapToOpenRoot, true);
  _tappedHandle = treasureChestView.TreasureChestTappedEvent.Add(
      [this](bool afterCooldown, bool finalTap) { OnTapped(afterCooldown, finalTap); });
  _openedHandle = treasureChestView.TreasureChestOpenedEvent.Add([this] { Show(_parts.tapToOpenRoot, false); });
  _flyHandle = treasureChestView.TreasureChestRewardFlyStartEvent.Add(
      [this](const TreasureChestRewardItem& item) { OnRewardFlyStart(item); });
  _closedHandle = treasureChestView.TreasureChestClosedEvent.Add([this](bool landmark) { OnClosed(landmark); });
}

void TreasureChestPopupOpeningView::Deinitialize() {
  // If the chest is already gone there is nothing to unsubscribe from, and only the handles are
  // reset. A second call finds no chest and does no harm.
  if (TreasureChestView* chest = _treasureChestView.get()) {
    chest->TreasureChestTappedEvent.Remove(_tappedHandle);
    chest->TreasureChestOpenedEvent.Remove(_openedHandle);
    chest->TreasureChestRewardFlyStartEvent.Remove(_flyHandle);
    chest->TreasureChestClosedEvent.Remove(_closedHandle);
  }
  _tappedHandle = _openedHandle = _flyHandle = _closedHandle = 0;
  _treasureChestView = nullptr;
  // Cards still leaving go as well.
  if (_parts.cardContainer != nullptr) {
    // Goes through the container's children because Vanish drops _singleItem at once, so that
    // reference no longer reaches a card that is still leaving.
    engine::Transform* cards = _parts.cardContainer->transform();
    for (int i = 0; i < cards->childCount(); ++i) engine::Destroy(cards->GetChild(i)->gameObject());
  }
  _singleItem = nullptr;
}

void TreasureChestPopupOpeningView::SetActive(bool active) {
  gameObject()->SetActive(active);
  if (active && _parts.showTweener != nullptr) _parts.showTweener->PlayFromStart();
}

void TreasureChestPopupOpeningView::OnTapped(bool afterCooldown, bool finalTap) {
  if (afterCooldown) Vanish();
  if (_parts.tapToOpenTextTweener != nullptr) _parts.tapToOpenTextTweener->PlayFromStart();
  // The card leaves on a final tap even when afterCooldown is false, since OnContinueClicked calls
  // Vanish itself. When both flags are set, the second Vanish finds no card and does nothing.
  if (finalTap) OnContinueClicked();
}

void TreasureChestPopupOpeningView::PlayFountain(const TreasureChestRewardItem& item) {
  if (item.isBuilding || _parts.fountainPoint == nullptr) return;
  const auto fountain = ParticlesAssetCollection::GetCurrencyParticles(ParticleType::Currency_TreasureChest);
  if (fountain == nullptr) return;
  // A null effect or one that is not a currency effect fails the cast, and then nothing is played.
  if (auto* particles = dynamic_cast<SpawnedCurrencyParticles*>(fountain->Instantiate(_parts.fountainPoint->transform()))) {
    particles->Play(item.currencyType, false);
  }
}

void TreasureChestPopupOpeningView::OnRewardFlyStart(const TreasureChestRewardItem& item) {
  PlayFountain(item);
  // A card still leaving makes room for the new one.
  if (TreasureChestSingleRewardItem* old = _singleItem.get()) old->Vanish();
  _singleItem = nullptr;
  // Without a container or a factory no new card appears, but the fountain has played and the old
  // card has been sent off.
  if (_parts.cardContainer == nullptr || !_parts.makeCard) return;
  if (TreasureChestSingleRewardItem* card = _parts.makeCard(*_parts.cardContainer)) {
    _singleItem = card;
    card->Initialize(item);
  }
}

void TreasureChestPopupOpeningView::OnClosed(bool landmark) {
  // A landmark gets no continue button, because the content itself fades out; other chests wait
  // for the player to continue.
  if (landmark) {
    if (_parts.showTweener != nullptr) _parts.showTweener->PlayReverseFromEnd();
  } else if (_parts.continueButton != nullptr) {
    Show(_parts.continueButton->gameObject(), true);
  }
  Show(_parts.tapToOpenRoot, false);
}

void TreasureChestPopupOpeningView::Vanish() {
  if (TreasureChestSingleRewardItem* card = _singleItem.get()) card->Vanish();
  _singleItem = nullptr;
}

void TreasureChestPopupOpeningView::OnContinueClicked() {
  Vanish();
  if (TreasureChestView* chest = _treasureChestView.get()) chest->Leave();
  // Hidden after Leave, so the button ends up hidden even if leaving makes a handler show it.
  if (_parts.continueButton != nullptr) Show(_parts.continueButton->gameObject(), false);
}

}  // namespace isle
