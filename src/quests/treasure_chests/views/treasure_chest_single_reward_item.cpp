/*
 * Fills the card of one reward, plays it in and later takes it away. Initialize chooses between a
 * plain picture and a building's picture, adds the price if there is one to show, and starts the
 * appearing tween. Vanish starts the other tween, whose finish destroys the card's object, and
 * OnDestroy takes the finish handler off again. Any part may be missing, so each is checked for
 * null before use.
 */
#include "src/quests/treasure_chests/views/treasure_chest_single_reward_item.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"

namespace isle {

void TreasureChestSingleRewardItem::Initialize(const TreasureChestRewardItem& item) {
  // A building reward falls back to its sprite when the card has no part for a building's picture.
  const bool building = item.building != nullptr && _parts.buildingImage != nullptr;
  if (_parts.image != nullptr) {
    _parts.image->gameObject()->SetActive(!building);
    if (!building) _parts.image->SetSprite(engine::SpriteLibrary::Load(item.sprite));
  }
  if (_parts.buildingImage != nullptr) {
    _parts.buildingImage->gameObject()->SetActive(building);
    if (building) _parts.buildingImage->Initialize(*item.building, MaterialType::UI_Transparent);
  }
  if (_parts.text != nullptr) _parts.text->SetLocalizedString(item.label);
  if (CurrencyView* price = _parts.buildingPriceCurrencyView) {
    const Currency* cost = item.building != nullptr ? &item.building->BuildingProperties().BaseConstructionCost() : nullptr;
    // A cost of 0 or of an unknown currency hides the price and its backing, and the name then
    // stays where it was.
    const bool shown = cost != nullptr && cost->Value() > 0 && cost->ToCurrencyType() != CurrencyType::Unknown;
    price->gameObject()->SetActive(shown);
    if (_parts.priceRoot != nullptr) _parts.priceRoot->SetActive(shown);
    if (shown) price->Initialize(*cost);
    if (auto* rect = _parts.text != nullptr ? _parts.text->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
      // The raise is added to the present position, so Initialize is meant to run once per card:
      // with a raise of 20, a name at -40 ends at -20.
      if (shown) rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0, _parts.textRaise});
    }
  }
  if (_parts.appearTweener != nullptr) _parts.appearTweener->PlayFromStart();
  AudioManager::PlayClip(Clip::TreasureChestItemDrop, 1, 0.3f);
  if (_parts.vanishTweener != nullptr) {
    engine::GameObject* card = gameObject();
    _vanishedHandle = _parts.vanishTweener->FinishedPlaying.Add([card](Tweener&) { engine::Destroy(card); });
  }
}

void TreasureChestSingleRewardItem::Vanish() {
  if (_vanishing) return;
  // Set before anything else, so that a second call neither repeats the sound nor restarts the
  // tween.
  _vanishing = true;
  AudioManager::PlayClip(Clip::Woosh);
  if (_parts.appearTweener != nullptr) _parts.appearTweener->StopIfPlaying();
  // Without a tween no finish would ever be reported, so the card goes at once.
  if (_parts.vanishTweener == nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  _parts.vanishTweener->PlayFromStart();
}

void TreasureChestSingleRewardItem::OnDestroy() {
  if (_parts.vanishTweener != nullptr && _vanishedHandle != 0) _parts.vanishTweener->FinishedPlaying.Remove(_vanishedHandle);
  _vanishedHandle = 0;
}

}  // namespace isle
