/*
 * Fills one entry for a gameplay feature and carries out the jump to that feature on a click.
 * Initialize takes the icon and name from GetGameplayFeatureLook, picks the level badge and
 * material from the feature's level requirement, and keeps plain pointers to its three arguments.
 * OnShowMeClicked works from those pointers until Deinitialize clears them. The view's parts are
 * tested for null before use, so an entry may lack some of them.
 */
#include "src/economy/currencies/popup/gameplay_feature_item_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/materials/material_extensions.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

GameplayFeatureLook GetGameplayFeatureLook(GameplayFeatureType type) {
  using T = GameplayFeatureType;
  // There is no default case; a value that matches none leaves the switch and gets the info icon
  // with an empty text. Several types share an icon and differ only in their text, as the three
  // building-profit ones do.
  switch (type) {
    case T::Achievements:
      return {"hud_buttons/OngoingQuests", Localization::Key("gameplay_feature_achievements")};
    case T::BuildingConstruction:
      return {"icons/crane", Localization::Key("gameplay_feature_building_construction")};
    case T::BuildingProfit:
      return {"grid_tile_icons/ProfitBalloon", Localization::Key("gameplay_feature_building_profit")};
    case T::BuildingUpgrade:
      return {"grid_tile_icons/UpgradeArrowIcon", Localization::Key("gameplay_feature_building_upgrade")};
    case T::CurrencyConversion:
      return {"grid_tile_icons/CurrencyConversionIcon", Localization::Key("gameplay_feature_currency_conversion")};
    case T::DailyRewards:
      return {"events/present_Red", Localization::Key("gameplay_feature_daily_rewards")};
    case T::DailyQuests:
      return {"hud_buttons/DailyQuests", Localization::Key("gameplay_feature_daily_quests")};
    case T::ExpansionChests:
      return {"grid_tile_icons/ExpansionBalloon", Localization::Key("gameplay_feature_expansion_chests")};
    case T::TreasureChests:
      return {"currencies/GoldTreasureChest_default", Localization::Key("gameplay_feature_treasure_chests")};
    case T::WheelOfFortune:
      return {"hud_buttons/WheelOfFortune", Localization::Key("gameplay_feature_wheel_of_fortune")};
    case T::WeeklyChallengesEvent:
      return {"currencies/WeeklyChallengeEventScore_default", Localization::Key("gameplay_feature_weekly_challenges")};
    case T::EventIsland_BuildingProfit:
      return {"grid_tile_icons/ProfitBalloon", Localization::Key("gameplay_feature_event_island_building_profit")};
    case T::EventIsland_CurrencyConversion:
      return {"grid_tile_icons/CurrencyConversionIcon",
              Localization::Key("gameplay_feature_event_island_currency_conversion")};
    case T::EventIsland_ExpansionChests:
      return {"grid_tile_icons/ExpansionBalloon", Localization::Key("gameplay_feature_event_island_expansion_chests")};
    case T::LEI_BuildingProfit:
      return {"grid_tile_icons/ProfitBalloon", Localization::Key("gameplay_feature_lei_building_profit")};
    case T::LEI_CurrencyConversion:
      return {"grid_tile_icons/CurrencyConversionIcon", Localization::Key("gameplay_feature_lei_currency_conversion")};
    case T::LEI_ExpansionChests:
      return {"grid_tile_icons/ExpansionBalloon", Localization::Key("gameplay_feature_lei_expansion_chests")};
  }
  return {"icons/info", Localization::LiteralEmpty()};
}

float GameplayFeatureItemView::PreferredHeight() const {
  // A missing layout element and a negative preferred height both count as 0, so the result can be
  // added to other heights without shrinking them: -1 gives 0.
  return _parts.layoutElement != nullptr ? std::max(0.0f, _parts.layoutElement->preferredHeight()) : 0.0f;
}

void GameplayFeatureItemView::Initialize(IGameplayFeature& feature, PopupManager& popupManager,
                                         const GameplayFeaturesManager& features) {
  // The pointers are borrowed. The feature may be gone by the time of a click, which
  // OnShowMeClicked checks for.
  _gameplayFeature = &feature;
  _popupManager = &popupManager;
  _gameplayFeaturesManager = &features;
  const GameplayFeatureLook look = GetGameplayFeatureLook(feature.GameplayFeatureType());
  if (_parts.icon != nullptr) _parts.icon->SetSprite(engine::SpriteLibrary::Load(look.icon));
  if (_parts.nameText != nullptr) _parts.nameText->SetLocalizedString(look.name);
  // The cast gives null for a feature that has no level requirement, and such a feature is drawn
  // like an unlocked one.
  const auto* withLevel = dynamic_cast<const IGameplayFeatureWithLevelRequirement*>(&feature);
  const XPLevelRequirement* requirement = withLevel != nullptr ? &withLevel->LevelRequirement() : nullptr;
  if (_parts.levelIconView != nullptr) {
    if (requirement != nullptr) {
      _parts.levelIconView->Initialize(requirement);
    } else {
      // Undoes an earlier Initialize of the badge, in case this entry last held a feature with a
      // level requirement.
      _parts.levelIconView->Deinitialize();
    }
  }
  // Grey only when a requirement exists and is not met. The choice is made here once, so a level
  // reached later changes the material only when Initialize runs again.
  const MaterialType material =
      requirement != nullptr && !requirement->IsUnlocked() ? MaterialType::UI_ClipGreyscale : MaterialType::UI_Clip;
  if (_parts.background != nullptr) MaterialExtensions::ApplyMaterial(*_parts.background, material);
  if (_parts.icon != nullptr) MaterialExtensions::ApplyMaterial(*_parts.icon, material);
  if (_parts.button != nullptr) _parts.button->gameObject()->SetActive(false);
}

void GameplayFeatureItemView::Deinitialize() {
  if (_parts.levelIconView != nullptr) _parts.levelIconView->Deinitialize();
  // With these cleared, a click that still arrives returns at the null test in OnShowMeClicked.
  _gameplayFeature = nullptr;
  _popupManager = nullptr;
  _gameplayFeaturesManager = nullptr;
}

void GameplayFeatureItemView::OnShowMeClicked() {
  // Kept in a local, so the action can still run if closing the popups deinitializes this view and
  // clears the field.
  IGameplayFeature* feature = _gameplayFeature;
  if (feature == nullptr || _popupManager == nullptr || _gameplayFeaturesManager == nullptr) return;
  // An event's feature goes when its event ends, which may happen while the dialog is open.
  const auto& registered = _gameplayFeaturesManager->Features();
  // Only the address is compared, so a feature that is gone is not dereferenced; any call on the
  // feature has to stay below this test.
  if (std::find(registered.begin(), registered.end(), feature) == registered.end()) return;
  // Closing comes first; in the other order a popup opened by the action would be closed along
  // with the rest.
  _popupManager->CloseAllPopups(false);
  feature->OnCallToAction();
}

}  // namespace isle
