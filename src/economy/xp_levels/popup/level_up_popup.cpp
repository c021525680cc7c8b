/*
 * Fills the level-up dialog when it opens and turns its close click into the collection of the
 * level's reward. Opening takes the level from the request and builds the content: unlocks in the
 * scroll list with the currencies in a row of pooled views, or the currencies in the list when
 * nothing is unlocked. Closing takes two steps, since the click only starts the grant and the
 * grant's callback runs the base class's close. OnPopupClosed then gives back the frame rate
 * request, the sound loop and the views, so the popup can be opened again.
 */
#include "src/economy/xp_levels/popup/level_up_popup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/properties/building_properties.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/audio/sfx_loop_settings.h"
#include "src/citylife/audio/shared_sfx_player.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward_extensions.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void LevelUpRewardRecyclerScrollRect::InitializeElementView(RewardView& view, const RewardElement& element) {
  // Roads are always new at their level; currencies and citizens never are.
  const bool isNew = element.kind == RewardElement::Kind::Road ||
                     (element.kind == RewardElement::Kind::Building && element.isNew);
  view.Show(element, isNew);
}

void LevelUpRewardRecyclerScrollRect::DeinitializeElementView(RewardView& view) { view.Deinitialize(); }

void LevelUpPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
  // Kept as a member because the elements of every opening are built with a pointer to it.
  _walkerLooks = RoadAgentAssetSettingsList::Load();
}

// An injected level wins over the model's game. With neither the result is null, and a close click
// then does nothing.
XPLevel* LevelUpPopup::CurrentXPLevel() const {
  if (_xpLevel != nullptr) return _xpLevel;
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  return game != nullptr ? &game->XPLevel() : nullptr;
}

const RoadsManager* LevelUpPopup::CurrentRoadsManager() const {
  // Once an XP level has been injected, a null roads manager counts as an answer, so the game is
  // not asked for one.
  if (_roadsManager != nullptr || _xpLevel != nullptr) return _roadsManager;
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  return game != nullptr ? &game->RoadsManager() : nullptr;
}

// The views in use are the front part of the pool: with three pooled and two in use, the first two
// are returned and the third is hidden.
std::vector<CurrencyView*> LevelUpPopup::ShownRewardViews() const {
  return {_rewardObjectPool.begin(), _rewardObjectPool.begin() + static_cast<std::ptrdiff_t>(_rewardViewsInUse)};
}

std::vector<RewardElement> LevelUpPopup::BuildUnlockElements(const XPLevelProperties& level,
                                                             const std::vector<RoadType>& roads,
                                                             const WalkerPropertiesList* walkers,
                                                             const RoadAgentAssetSettingsList* walkerLooks,
                                                             AccessoryIndexRegistrar* accessoryIndexRegistrar) {
  std::vector<RewardElement> elements;
  for (RoadType road : roads) {
    RewardElement element;
    element.kind = RewardElement::Kind::Road;
    element.road = road;
    elements.push_back(element);
  }
  std::vector<const BuildingProperties*> buildings = level.Buildings();
  // Rarity decides first, then the type's sorting index, then the width, each descending. With
  // rarity and index equal, a building of width 3 comes before one of width 2; full ties keep the
  // order of the level's list. The comparisons have to stay strict, as the sort requires.
  std::stable_sort(buildings.begin(), buildings.end(), [](const BuildingProperties* a, const BuildingProperties* b) {
    if (a->BuildingRarity() != b->BuildingRarity()) return a->BuildingRarity() > b->BuildingRarity();
    const auto ai = BuildingEnumExtensions::ToSortingIndex(a->BuildingType());
    const auto bi = BuildingEnumExtensions::ToSortingIndex(b->BuildingType());
    if (ai != bi) return ai > bi;
    return a->Size().u > b->Size().u;
  });
  if (walkers != nullptr) {
    // GetAssociatedWalkers works on the interface type, so the pointers are copied into a list of
    // that type.
    const std::vector<const IBuildingProperties*> unlocked(buildings.begin(), buildings.end());
    for (const WalkerProperties* walker : RewardExtensions::GetAssociatedWalkers(unlocked, *walkers)) {
      elements.push_back(RewardElement::Walker(*walker, walkerLooks));
    }
  }
  // Only the first entry of UnlockLevels makes a building new: one listed for levels 3 and 8 is
  // new at 3 but not at 8. An empty list is tested before front() is read and counts as not new.
  for (const BuildingProperties* building : buildings) {
    RewardElement element;
    element.kind = RewardElement::Kind::Building;
    element.building = building;
    // Shown only: the variant is not claimed.
    if (accessoryIndexRegistrar != nullptr) {
      element.buildingReward = BuildingReward::WithNextAccessory(*building, *accessoryIndexRegistrar, false);
    }
    element.amount = 1;
    // A building listed again at a later unlock level is not new there.
    element.isNew = !building->UnlockLevels().empty() && building->UnlockLevels().front() == level.Level();
    elements.push_back(element);
  }
  return elements;
}

void LevelUpPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  AudioManager::PlayClipWithLowerMusicVolume(Clip::LevelUp, 1, 0.2f);
  // Lifts the frame rate limit while the popup is open; OnPopupClosed pops the request under the
  // same source.
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::LevelUpPopup);
  _collecting = false;
  // Has to be set before BuildRewardViews, which dereferences it without a check.
  _xpLevelProperties = &GetRequest<LevelUpPopupRequest>()->XPLevelProperties();
  if (_parts.levelText != nullptr) {
    _parts.levelText->SetLocalizedString(Localization::Integer(_xpLevelProperties->Level()));
  }
  BuildRewardViews();
}

// Hides the views but keeps them in the pool, so the next build reuses them instead of making new
// ones.
void LevelUpPopup::ReturnRewardViews() {
  for (CurrencyView* view : _rewardObjectPool) view->gameObject()->SetActive(false);
  _rewardViewsInUse = 0;
}

void LevelUpPopup::BuildRewardViews() {
  // The row and the list are both cleared first, so nothing of an earlier level remains beside the
  // new content.
  ReturnRewardViews();
  if (_parts.recyclerScrollRect != nullptr) _parts.recyclerScrollRect->Deinitialize();
  const XPLevelProperties& level = *_xpLevelProperties;
  const RoadsManager* roadsManager = CurrentRoadsManager();
  const std::vector<RoadType> roads =
      roadsManager != nullptr ? roadsManager->GetRoadTypesUnlockedAtLevel(level.Level()) : std::vector<RoadType>{};
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  std::vector<RewardElement> unlocks =
      BuildUnlockElements(level, roads, game != nullptr ? &game->Properties().WalkerPropertiesList() : nullptr,
                          &_walkerLooks, game != nullptr ? &game->AccessoryIndexRegistrar() : nullptr);
  const Currencies& reward = level.Reward();

  // Chooses between the two layouts and so decides the title, whether the reward row shows and
  // what fills the list.
  const bool unlocksNothing = unlocks.empty();
  if (_parts.titleText != nullptr) {
    _parts.titleText->SetLocalizedString(
        Localization::Key(unlocksNothing ? "daily_reward_received" : "you_have_unlocked_buildings"));
  }
  for (engine::GameObject* root : _parts.rewardRoots) root->SetActive(!unlocksNothing);
  // Here the currencies go into the scroll list, since the row's roots have just been hidden. The
  // early return keeps them from being shown in pooled views as well.
  if (unlocksNothing) {
    std::vector<RewardElement> currencies;
    for (std::size_t i = 0; i < reward.KeyCount(); ++i) {
      RewardElement element;
      element.kind = RewardElement::Kind::Currency;
      element.currency = reward.GetCurrencyAt(i);
      currencies.push_back(element);
    }
    if (_parts.recyclerScrollRect != nullptr) _parts.recyclerScrollRect->Initialize(std::move(currencies));
    return;
  }
  for (std::size_t i = 0; i < reward.KeyCount(); ++i) {
    // A view is made only when the pool is used up: with one pooled view and two currencies, the
    // first currency reuses it and the second gets a new one.
    if (_rewardViewsInUse == _rewardObjectPool.size()) {
      // Without a template or a parent the row ends with the views it has; the unlock list below
      // is still filled.
      if (!_parts.rewardPrefab || _parts.rewardParent == nullptr) break;
      CurrencyView* made = _parts.rewardPrefab(*_parts.rewardParent);
      if (made == nullptr) break;
      _rewardObjectPool.push_back(made);
    }
    CurrencyView* view = _rewardObjectPool[_rewardViewsInUse++];
    view->gameObject()->SetActive(true);
    view->Initialize(reward.GetCurrencyAt(i));
  }
  if (_parts.recyclerScrollRect != nullptr) _parts.recyclerScrollRect->Initialize(std::move(unlocks));
}

void LevelUpPopup::OnPopupOpened() {
  Popup::OnPopupOpened();
  // No celebration clip is attached (data/animations' popup_level_up is unused): the loop starts once
  // the popup stands.
  OnAnimationFinished();
}

void LevelUpPopup::OnAnimationFinished() {
  // Keeps the loop from starting on a popup that is no longer open, after the close has already
  // stopped it.
  if (!IsOpen()) return;
  if (SharedSfxPlayer* loop = AudioManager::GetOrCreateSharedAudioSource(Clip::LevelUpLoop)) {
    loop->PlayLooping(SfxLoopSettings::Default());
  }
}

void LevelUpPopup::OnHandleCloseClicked() {
  XPLevel* xpLevel = CurrentXPLevel();
  // The _collecting test drops further clicks while a grant is under way, which would otherwise
  // ask for the same level's reward again.
  if (_xpLevelProperties == nullptr || xpLevel == nullptr || _collecting) return;
  _collecting = true;
  // The callback may run after the popup is destroyed, so it holds a reference that can turn null
  // rather than a bare this.
  engine::ObjectRef<LevelUpPopup> self(this);
  // The reward may first ask the bonus question; the popup closes when the grant is done.
  xpLevel->EarnLevelUpReward(_xpLevelProperties->Level(), [self] {
    LevelUpPopup* popup = self.get();
    if (popup == nullptr || !popup->IsOpen()) return;
    // The qualified name calls the base version directly. A plain virtual call would come back to
    // this override, find _collecting still true and return, leaving the popup open.
    popup->Popup::OnHandleCloseClicked();
  });
}

void LevelUpPopup::OnPopupClosed() {
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LevelUpPopup);
  AudioManager::StopSharedAudioSource(Clip::LevelUpLoop);
  if (_parts.recyclerScrollRect != nullptr) _parts.recyclerScrollRect->Deinitialize();
  ReturnRewardViews();
  // From here on a close click is ignored and ShownLevel returns null until the next opening sets
  // a level.
  _xpLevelProperties = nullptr;
  _collecting = false;
  Popup::OnPopupClosed();
}

// Gives back the frame rate request and the shared sound loop, because both are held outside the
// popup and would not end with it.
void LevelUpPopup::OnDestroy() {
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LevelUpPopup);
  AudioManager::StopSharedAudioSource(Clip::LevelUpLoop);
  Popup::OnDestroy();
}

}  // namespace isle
