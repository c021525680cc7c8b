/*
 * Fills and grows in the panel with the player's final result once the event has expired.
 * TryShowAnimation draws the league, score and rank, builds a card for every part of the reward,
 * lays the cards out and starts the growth that Update carries on. Initialize has to supply the
 * event first, because its state and reward status decide whether anything is shown. The reward
 * views are kept in a list so that the next showing or Deinitialize can remove them.
 */
#include "src/popups/lei_leaderboard_popup/lei_receive_rewards_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/properties/building_properties.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/services/localization/localization.h"

namespace isle {

void LEIReceiveRewardsAnimation::SetParts(Parts parts, std::shared_ptr<const LEILeaderboardAssetCollection> assets,
                                          float showSeconds) {
  _parts = std::move(parts);
  _assets = std::move(assets);
  // A negative duration becomes 0, which means the panel appears at full size at once.
  _showSeconds = std::max(showSeconds, 0.0f);
}

void LEIReceiveRewardsAnimation::Initialize(PopupManager* popupManager, LeaderboardEventIslandEvent& event) {
  Deinitialize();
  // Both pointers are set after Deinitialize, which clears them.
  _event = &event;
  _popupManager = popupManager;
}

bool LEIReceiveRewardsAnimation::IsShowing() const { return gameObject()->activeInHierarchy(); }

bool LEIReceiveRewardsAnimation::TryShowAnimation(const LEILeaderboardData& data) {
  // Hides the object on refusal, so a presentation left from an earlier call disappears when the
  // reward has been collected since.
  if (_event == nullptr || data.MyLeague == nullptr || _event->CurrentState() != GameplayEventState::Expired ||
      _event->RewardStatus() == ReceiveRewardStatus::Finished) {
    gameObject()->SetActive(false);
    return false;
  }
  gameObject()->SetActive(true);
  const LEILeagueProperties& league = *data.MyLeague;
  // Colours, trophy and league name come from the assets and keep their old look without them;
  // score, rank and reward are filled in either way.
  if (_assets != nullptr) {
    const LEILeaderboardAssetSettings& settings = _assets->Get(league.LeagueType());
    if (_parts.headerTop != nullptr) _parts.headerTop->SetColor(settings.HeaderTopColor);
    if (_parts.headerBottom != nullptr) _parts.headerBottom->SetColor(settings.HeaderBottomColor);
    if (_parts.trophy != nullptr) _parts.trophy->SetSprite(engine::SpriteLibrary::Load(settings.TrophySprite));
    if (_parts.leagueNameText != nullptr) {
      _parts.leagueNameText->SetLocalizedString(Localization::Key(settings.LeagueLocalizationKey));
    }
  }
  ShowLEIScoreIcon(_parts.scoreIcon, data.ScoreType);
  if (_parts.scoreAmountText != nullptr) _parts.scoreAmountText->SetLocalizedString(
        Localization::Integer(data.MyEntry.EventScore(), NumberFormatting::None));
  // Only the two top leagues shine.
  if (_parts.trophyRays != nullptr) {
    _parts.trophyRays->SetActive(league.LeagueType() == LEILeagueType::Diamond ||
                                 league.LeagueType() == LEILeagueType::Gold);
  }
  // Ranks count from 0 in the data and from 1 on screen, so the best player reads 1.
  if (_parts.rankText != nullptr) _parts.rankText->SetLocalizedString(
        Localization::Integer(data.MyEntry.Rank() + 1, NumberFormatting::None));

  // Removes the cards of an earlier call, which would otherwise stay in the row beside the new
  // ones.
  ClearRewards();
  const Reward& reward = league.Reward();
  for (const auto& building : reward.Buildings()) {
    // The league's properties outlive the presentation, and with them its building rewards.
    std::function<void()> onClick;
    if (_popupManager != nullptr) {
      // The callback can run long after this loop, so it holds its own copies of the manager
      // pointer and the building. The manager itself isn't owned and has to stay alive as long as
      // the card can be tapped.
      onClick = [popups = _popupManager, building] { RequestLEIBuildingInformation(*popups, building); };
    }
    // Capturing by reference is enough here, since AddReward calls this function before it
    // returns.
    AddReward([&building](RewardView& view) { view.Initialize(*building, 1); },
              std::move(onClick));
  }
  for (RoadType road : reward.Roads()) {
    AddReward([road](RewardView& view) { view.Initialize(road); });
  }
  const Currencies& currencies = reward.Currencies();
  // No limit applies, unlike in LEIHeaderRewardCards: the whole reward gets its cards, in the
  // order buildings, roads, currencies.
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    AddReward([currency](RewardView& view) { view.Initialize(currency); });
  }
  // Comes after the last card, because each position depends on how many there are.
  LayOutRewards();

  // Null when there is no league list or no league above; the header is then emptied and its root
  // hidden.
  const LEILeagueProperties* missed =
      data.Leagues != nullptr ? data.Leagues->GetSuperiorLeagueProperties(league) : nullptr;
  if (_parts.missedLeagueHeader != nullptr) {
    if (missed != nullptr) {
      _parts.missedLeagueHeader->Initialize(*missed);
    } else {
      _parts.missedLeagueHeader->Deinitialize();
    }
  }
  if (_parts.missedLeagueRoot != nullptr) _parts.missedLeagueRoot->SetActive(missed != nullptr);

  _showing = true;
  _showTime = 0;
  // Sets the first size now, so the panel isn't seen at its old scale before the next Update. With
  // a duration of 0, IsAnimating is false from the start and Update would never grow it, so it
  // goes straight to full size.
  SetGrowth(_showSeconds > 0 ? 0 : 1);
  return true;
}

void LEIReceiveRewardsAnimation::AddReward(const std::function<void(RewardView&)>& show,
                                           std::function<void()> onClick) {
  // Without a template or a parent the card is left out, and the rest of the presentation still
  // shows.
  if (!_parts.rewardTemplate || _parts.rewardParent == nullptr) return;
  RewardView* view = _parts.rewardTemplate(*_parts.rewardParent->transform(), std::move(onClick));
  if (view == nullptr) return;
  show(*view);
  // Only views that were really made are listed, so the layout leaves no gap for a missing one.
  _rewardViews.push_back(view);
}

void LEIReceiveRewardsAnimation::LayOutRewards() {
  // The index of the row's centre, which can fall between two cards. At a spacing of 130, three
  // cards stand at -130, 0 and 130, and two at -65 and 65.
  const float middle = static_cast<float>(_rewardViews.size() - 1) / 2;
  for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
    auto* rect = _rewardViews[i]->gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * _parts.rewardSpacing, 0});
    // Mirrored about the row's middle in a language read from the right, so the first card stands rightmost.
    rect->gameObject()->AddComponent<CultureMirroredRect>();
  }
}

void LEIReceiveRewardsAnimation::Update() {
  // Tested before the time is added, so the frame that passes the end still runs and sets the
  // growth to exactly 1.
  if (!IsAnimating()) return;
  _showTime += engine::Time::unscaledDeltaTime();
  SetGrowth(_showSeconds > 0 ? std::min(_showTime / _showSeconds, 1.0f) : 1.0f);
}

// Grows from most of its size with a slight overshoot, as the game's popups open.
void LEIReceiveRewardsAnimation::SetGrowth(float t) {
  if (_parts.panel == nullptr) return;
  const float u = t - 1;
  const float overshoot = 1.7f;
  // Gives 0 at t = 0 and 1 at t = 1, going past 1 in between. At t = 0.5, u is -0.5 and the result
  // 1.0875, so the scale is 0.6, then 1.035, then 1.
  const float eased = 1 + u * u * ((overshoot + 1) * u + overshoot);
  const float scale = 0.6f + 0.4f * eased;
  _parts.panel->transform()->SetLocalScale({scale, scale, 1});
}

void LEIReceiveRewardsAnimation::ClearRewards() {
  for (RewardView* view : _rewardViews) {
    // Each view is deinitialized while its object still exists, and the list is emptied afterwards
    // so that no destroyed view stays in it.
    view->Deinitialize();
    engine::Destroy(view->gameObject());
  }
  _rewardViews.clear();
}

void LEIReceiveRewardsAnimation::Deinitialize() {
  _showing = false;
  _showTime = 0;
  // Puts the panel back to its starting scale of 0.6.
  SetGrowth(0);
  if (_parts.missedLeagueHeader != nullptr) _parts.missedLeagueHeader->Deinitialize();
  ClearRewards();
  _event = nullptr;
  _popupManager = nullptr;
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace isle
