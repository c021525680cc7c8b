/*
 * Ties a row to a quest: Initialize subscribes to the quest's events, and each change leads to
 * UpdateLook or UpdateProgress, which write the quest's state into whichever parts the row has. A
 * claim either collects at once or opens the video offer, whose answer collects later; both end in
 * OnCollectQuest while the row exists. While _collecting is set the look is frozen, and
 * CollectRoutine thaws it at its end. Pointers to the quest and its reward are paired with life
 * guards, which are tested before the pointers are used. The row for the whole day keeps its own
 * star count, moved by landing stars.
 */
#include "src/quests/views/quest_item_view.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/actions/quest_actions.h"
#include "src/quests/model/quest.h"
#include "src/quests/views/quest_frame_styles.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/services/localization/localization.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

void QuestItemView::Initialize(Quest& quest, PopupManager* popupManager, const ILiveOpsEventQueryManager* liveOps) {
  // Named with its class so that the call skips the override: a derived row has already run its
  // own Deinitialize, and this releases the quest shown before.
  QuestItemView::Deinitialize();
  _quest = &quest;
  _questAlive = quest.Guard();
  _popupManager = popupManager;
  if (_parts.questIcon != nullptr) _parts.questIcon->Initialize(quest.Type());
  _stateHandle =
      quest.StateChangedEvent.Add([this](Quest&, QuestState previous, QuestState current) { OnStateChanged(previous, current); });
  _progressHandle = quest.ProgressChangedEvent.Add([this](std::int64_t, std::int64_t) { UpdateProgress(); });
  UpdateLook();
  ShowExtraXp(liveOps);
}

// Runs from Initialize, so the multiplier is the one in force when the quest was handed over.
// Without live events it counts as one, which hides the badge, as does a reward that is not XP.
void QuestItemView::ShowExtraXp(const ILiveOpsEventQueryManager* liveOps) {
  if (_parts.extraXpBadge == nullptr) return;
  const engine::Decimal multiplier = liveOps != nullptr ? liveOps->GetXPMultiplier() : engine::Decimal::One;
  if (multiplier > engine::Decimal::One && _quest->Reward().Currency().ToCurrencyType() == CurrencyType::XP) {
    _parts.extraXpBadge->ShowMultiplier(multiplier, false);
  } else {
    _parts.extraXpBadge->Hide();
  }
}

// May be called repeatedly: the handles and the quest pointer are cleared, so a second call finds
// nothing to remove. A video offer that is still open stays open and can still collect the quest
// it was made for.
void QuestItemView::Deinitialize() {
  UnsubscribeReward();
  if (_collecting) {
    StopCoroutine(_collectRoutine);
    _collecting = false;
  }
  // A quest that is gone took its events along, so there is nothing left to unsubscribe from.
  if (_quest != nullptr && _questAlive) {
    _quest->StateChangedEvent.Remove(_stateHandle);
    _quest->ProgressChangedEvent.Remove(_progressHandle);
  }
  _stateHandle = 0;
  _progressHandle = 0;
  _quest = nullptr;
}

// The virtual call reaches a derived row's override too, so its fill subscription is dropped along
// with the quest's.
void QuestItemView::OnDestroy() { Deinitialize(); }

void QuestItemView::OnDisable() {
  // The routine ends with the row; no star flies from a row that is gone.
  if (_collecting) {
    StopCoroutine(_collectRoutine);
    // The stopped routine does not reach its own reset. Left set, the flag would make UpdateLook
    // return early until the next Deinitialize.
    _collecting = false;
  }
}

void QuestItemView::OnStateChanged(QuestState /*previous*/, QuestState /*current*/) { UpdateLook(); }

void QuestItemView::UpdateProgress() {
  if (!HasQuest()) return;
  if (_parts.progressText != nullptr) {
    // The count is capped at the target: 12 of 10 reads 10/10.
    _parts.progressText->SetLocalizedString(
        Localization::Format("{0}/{1}", {Localization::Integer(std::min(_quest->Progress(), _quest->TargetAmount())),
                                         Localization::Integer(_quest->TargetAmount())}));
  }
  if (_parts.progressBar != nullptr) _parts.progressBar->SetProgress(_quest->ProgressPercent());
}

// Reads everything from the quest afresh, so it can be called after any change and in any number.
void QuestItemView::UpdateLook() {
  if (_collecting || !HasQuest()) return;
  const QuestState state = _quest->State();
  if (_parts.frameStyles != nullptr) {
    // A state without a style leaves the backings and text styles as they were.
    if (const QuestFrameStyleSettings* style = _parts.frameStyles->Find(state)) ApplyQuestFrameStyle(*style);
  }
  if (_parts.description != nullptr) _parts.description->SetLocalizedString(_quest->Description());
  UpdateProgress();
  const Currency& reward = _quest->Reward().Currency();
  if (_parts.rewardIcon != nullptr) {
    _parts.rewardIcon->SetSprite(CurrencySpriteAssetCollection::GetCurrencySprite(reward, CurrencySpriteType::Default));
  }
  if (_parts.rewardText != nullptr) _parts.rewardText->SetLocalizedString(Localization::Integer(reward.Value()));
  if (_parts.collectTweener != nullptr) _parts.collectTweener->StopIfPlaying();
  // The three states share one place on the row, and at most one thing shows there: the go-to in
  // progress, the collect button when achieved, the mark when completed. A quest in progress
  // without actions shows none of them.
  const bool canGo = _parts.showsGoTo && state == QuestState::InProgress && _quest->Actions() != nullptr;
  if (_parts.goToButton != nullptr) _parts.goToButton->gameObject()->SetActive(canGo);
  if (_parts.collectButton != nullptr) {
    _parts.collectButton->gameObject()->SetActive(state == QuestState::Achieved);
    // Also turns the button on again after CollectRoutine turned it off.
    _parts.collectButton->SetInteractable(state == QuestState::Achieved);
  }
  if (_parts.completedMark != nullptr) _parts.completedMark->SetActive(state == QuestState::Completed);
}

void QuestItemView::ApplyQuestFrameStyle(const QuestFrameStyleSettings& style) {
  if (_parts.descriptionBackground != nullptr) {
    _parts.descriptionBackground->SetSprite(engine::SpriteLibrary::Load(style.descriptionSprite));
  }
  if (_parts.rewardBackground != nullptr) {
    _parts.rewardBackground->SetSprite(engine::SpriteLibrary::Load(style.rewardSprite));
  }
  if (_parts.descriptionGradient != nullptr) _parts.descriptionGradient->ApplyStyle(style.descriptionGradient);
  if (_parts.rewardGradient != nullptr) _parts.rewardGradient->ApplyStyle(style.rewardGradient);
  if (_parts.iconBackgroundGradient != nullptr) _parts.iconBackgroundGradient->ApplyStyle(style.iconGradient);
  if (LumoText* description = _parts.description) {
    // The style gives the colour; the state gives how strongly it shows.
    description->SetOverrideTextAlpha(true);
    description->ApplyStyle(style.descriptionTextStyle);
    // Read back after ApplyStyle, so that the style's red, green and blue stay and just the alpha
    // is replaced.
    engine::Color color = description->color();
    color.a = style.descriptionTextAlpha;
    description->SetColor(color);
  }
  if (_parts.rewardText != nullptr) _parts.rewardText->ApplyStyle(style.rewardTextStyle);
}

// Ends in one of three ways: nothing, when there is no achieved quest or a claim is under way; an
// immediate collect, when the reward is already multiplied or no popup can be shown; otherwise the
// video offer.
void QuestItemView::OnClaimRewardClicked() {
  if (!HasQuest() || _quest->State() != QuestState::Achieved || _collecting) return;
  // The video offer is open or waiting: its answer collects.
  if (_collectRequest != nullptr && _popupManager != nullptr && _popupManager->IsPopupRequested(_collectRequest)) return;
  _collectRequest.reset();
  VideoMultipliedReward& reward = _quest->Reward();
  if (reward.IsMultiplied() || _popupManager == nullptr) {
    OnCollectQuest(*_quest, _questAlive);
    return;
  }
  SubscribeReward(reward);
  // The offer may answer after this row showed another quest or went: the quest it was made for is
  // collected all the same.
  Quest* quest = _quest;
  _collectRequest = std::make_shared<CollectVideoMultipliedRewardPopupRequest>(
      reward,
      [this, view = _lifetime.guard(), quest, questAlive = _questAlive] {
        // The quest's guard comes first, since the captured pointer is stale once the quest is
        // gone. The view's guard then decides between a collect through the row and one without
        // it.
        if (!questAlive) return;
        if (view) {
          OnCollectQuest(*quest, questAlive);
        } else {
          quest->Collect();
          AudioManager::PlayClip(Clip::QuestComplete);
        }
      },
      PopupDismissableType::All);
  // The offer shows the quest's reward: it goes before the quest does (the day ended meanwhile).
  quest->ReleasedEvent.Add([popupManager = _popupManager, request = std::weak_ptr<PopupRequest>(_collectRequest)] {
    // The weak pointer keeps this subscription from holding the offer in memory; once the offer is
    // released, lock gives null and nothing is removed.
    if (std::shared_ptr<PopupRequest> pending = request.lock()) popupManager->RemovePopupRequest(pending, true);
  });
  _popupManager->RequestInActiveSequence(_collectRequest);
}

// The state test makes a second answer harmless: after the first collect the quest is no longer
// achieved. The quest comes as an argument because the row may show another one by now; that quest
// is still collected, just without the animation.
void QuestItemView::OnCollectQuest(Quest& quest, const engine::LifeGuard& questAlive) {
  if (!questAlive || quest.State() != QuestState::Achieved) return;
  UnsubscribeReward();
  if (gameObject()->activeInHierarchy() && _quest == &quest) {
    // Set before Collect: the state change it brings then finds UpdateLook frozen, and the row
    // keeps its achieved look until the routine is through.
    _collecting = true;
    _collectRoutine = StartCoroutine(CollectRoutine());
  }
  quest.Collect();
  AudioManager::PlayClip(Clip::QuestComplete);
}

engine::Routine QuestItemView::CollectRoutine() {
  if (_parts.collectButton != nullptr) _parts.collectButton->SetInteractable(false);
  PlayCollectBurst();
  // The quest's Collect runs after this first step; the look changes only at the end.
  co_yield nullptr;
  // Without a tweener the routine goes on after the single yield above.
  if (Tweener* tweener = _parts.collectTweener) {
    tweener->gameObject()->SetActive(true);
    tweener->PlayIfStopped();
    while (tweener->IsPlaying()) co_yield nullptr;
  }
  // Cleared before UpdateLook, which would otherwise return at once and leave the row looking
  // achieved.
  _collecting = false;
  const engine::Transform* from = _parts.collectAnimTransform != nullptr ? _parts.collectAnimTransform : transform();
  CollectAnimationFinishedEvent.Fire(from->position());
  UpdateLook();
}

void QuestItemView::PlayCollectBurst() {
  if (_parts.rewardRoot == nullptr) return;
  const auto burst = ParticlesAssetCollection::GetCurrencyParticles(ParticleType::Currency_Burst);
  if (burst == nullptr) return;
  // A burst of another type is still made, but not played from here.
  if (auto* effect = dynamic_cast<SpawnedCurrencyParticles*>(burst->Instantiate(_parts.rewardRoot))) {
    effect->Play(_quest->Reward().Currency().ToCurrencyType(), true);
  }
}

// One reward at a time: an earlier subscription is dropped first, so repeated claims do not stack
// handlers.
void QuestItemView::SubscribeReward(VideoMultipliedReward& reward) {
  UnsubscribeReward();
  _subscribedReward = &reward;
  _subscribedRewardAlive = reward.Guard();
  // Watching the video in the offer shows the doubled amount here before the collect.
  _multipliedHandle = reward.RewardMultipliedEvent.Add([this] { UpdateLook(); });
}

void QuestItemView::UnsubscribeReward() {
  if (_subscribedReward != nullptr && _subscribedRewardAlive) {
    _subscribedReward->RewardMultipliedEvent.Remove(_multipliedHandle);
  }
  _subscribedReward = nullptr;
  _subscribedRewardAlive = engine::LifeGuard();
  _multipliedHandle = 0;
}

void QuestItemView::OnGoToClicked() {
  if (!HasQuest() || _quest->Actions() == nullptr) return;
  _quest->Actions()->Perform();
}

void QuestItemStar::Initialize(bool filled) {
  _filled = filled;
  // The fill's end is the star at rest.
  if (_parts.fillTweener != nullptr) _parts.fillTweener->StopAndReset(true);
  UpdateVisuals();
}

// An unchanged star returns early, so the repeated calls from UpdateProgress do not replay the pop
// and the sound. Emptying a star is silent.
void QuestItemStar::UpdateLook(bool fill) {
  if (fill == _filled) return;
  _filled = fill;
  UpdateVisuals();
  if (!fill) return;
  if (_parts.fillTweener != nullptr) _parts.fillTweener->PlayFromStart();
  AudioManager::PlayClip(Clip::CollectCoinsCash);
}

void QuestItemStar::UpdateVisuals() {
  if (_parts.icon != nullptr) _parts.icon->SetColor(_filled ? engine::Color{1, 1, 1, 1} : _parts.emptyColor);
  if (_parts.shineRoot != nullptr) _parts.shineRoot->SetActive(_filled);
}

// The stars and the count are set before the base class runs, because its UpdateLook calls the
// UpdateProgress override here. Stars set later would pop and sound on opening. With a progress of
// 2, the first two stars start filled, _showingProgress is 2 and _targetIndex 3, so the next star
// flies to the last place.
void AllDailyQuestsQuestItemView::Initialize(Quest& quest, PopupManager* popupManager,
                                             const ILiveOpsEventQueryManager* liveOps) {
  AllDailyQuestsQuestItemView::Deinitialize();
  const std::int64_t progress = quest.Progress();
  _targetIndex = progress + 1;
  _showingProgress = progress;
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    if (_stars[i] != nullptr) _stars[i]->Initialize(progress > static_cast<std::int64_t>(i));
  }
  QuestItemView::Initialize(quest, popupManager, liveOps);
}

void AllDailyQuestsQuestItemView::Deinitialize() {
  UnsubscribeFill();
  QuestItemView::Deinitialize();
}

void AllDailyQuestsQuestItemView::UnsubscribeFill() {
  if (_fillHandle != 0 && _stars[2] != nullptr && _stars[2]->FillTweener() != nullptr) {
    _stars[2]->FillTweener()->FinishedPlaying.Remove(_fillHandle);
  }
  _fillHandle = 0;
}

// _targetIndex counts from one: 1, 2 and 3 give the stars at 0, 1 and 2, and higher values stay on
// the last. It moves at launch, while _showingProgress moves at landing, so several stars can be
// in the air with different targets. A star that is not set is replaced by the row itself.
engine::Transform* AllDailyQuestsQuestItemView::GetNextTarget() {
  const std::size_t index = _targetIndex >= 3 ? 2 : _targetIndex == 2 ? 1 : 0;
  ++_targetIndex;
  return _stars[index] != nullptr ? _stars[index]->transform() : transform();
}

void AllDailyQuestsQuestItemView::OnFlyingQuestObjectCompleted() {
  if (!HasQuest()) return;
  _showingProgress = std::min<std::int64_t>(_showingProgress + 1, static_cast<std::int64_t>(_stars.size()));
  UpdateProgress();
  // The last star's fill ends before the quest's own collect button shows.
  Tweener* fill = _stars[2] != nullptr ? _stars[2]->FillTweener() : nullptr;
  // UpdateProgress has just started the third star's pop if that star was still empty, so the rest
  // of the row waits for FinishedPlaying. With no pop running the row updates at once.
  if (_showingProgress >= 3 && fill != nullptr && fill->IsPlaying()) {
    UnsubscribeFill();
    _fillHandle = fill->FinishedPlaying.Add([this](Tweener&) {
      UnsubscribeFill();
      UpdateLook();
    });
    return;
  }
  UpdateLook();
}

// Goes by the landed stars, not the quest's progress: a count of 2 fills the stars at 0 and 1.
void AllDailyQuestsQuestItemView::UpdateProgress() {
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    if (_stars[i] != nullptr) _stars[i]->UpdateLook(_showingProgress > static_cast<std::int64_t>(i));
  }
}

// Replaces the base's redraw on each change. When the quest becomes achieved,
// OnFlyingQuestObjectCompleted redraws the row; after a collect, the end of CollectRoutine does.
void AllDailyQuestsQuestItemView::OnStateChanged(QuestState previous, QuestState /*current*/) {
  // A change out of in progress or achieved waits for the landing stars.
  if (previous >= QuestState::Completed) UpdateLook();
}

}  // namespace isle
