/*
 * Binds the popup to one weekly event while it is open, drawing the slot cards and the points bar
 * from the model and listening for changes to either. A slot change redraws the cards, while a new
 * score also starts a coroutine that moves the bar from the value it shows to the new one. When
 * flying points land, the bar's icon pops, and the end of that pop decides whether the popup
 * closes. The event is held by raw pointer beside a life guard, which is tested before later use.
 * Unsubscribe drops pointer, guard and handles together and runs on opening, closing and
 * destruction.
 */
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/quests/actions/quest_actions.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Localization::Format takes localized strings as arguments, so a bare number is wrapped as
// literal text.
LocalizedString Number(std::int64_t value) { return Localization::Literal(std::to_string(value)); }

}  // namespace

// Chains two events: a currency that finishes its flight restarts the icon's pop, and the end of
// the pop calls OnScoreArrived, so that check waits for the animation. The zero test on
// _arrivedHandle keeps a second call from adding the handlers twice.
void WeeklyChallengesEventPopup::Initialize(PopupManager& popupManager, Model* model,
                                            const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
  // Both live under the popup, so these handlers go with it.
  if (_parts.scoreTarget != nullptr && _parts.scaleTweener != nullptr && _arrivedHandle == 0) {
    _arrivedHandle = _parts.scoreTarget->FlyingCurrencyFinishedPlayingEvent.Add(
        [this](const FlyingObjectData&) { _parts.scaleTweener->PlayFromStart(); });
    _poppedHandle = _parts.scaleTweener->FinishedPlaying.Add([this](Tweener&) { OnScoreArrived(); });
  }
}

// The way from a card's index to its slot in the model. It gives null when there is no event, when
// the event is gone, or when the event has fewer slots than the popup has cards; RefreshSlot draws
// such a card as done.
WeeklyChallengeSlot* WeeklyChallengesEventPopup::Slot(std::size_t index) const {
  if (_event == nullptr || !_eventGuard || index >= _event->ChallengeSlots().size()) return nullptr;
  return _event->ChallengeSlots()[index].get();
}

void WeeklyChallengesEventPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<WeeklyChallengesEventPopupRequest>(request);
  WeeklyChallengesEvent* event = typed != nullptr ? typed->GameplayEvent() : nullptr;
  // A request of another type, or one without an event, leaves before anything is changed.
  if (event == nullptr) return;
  // If the popup is opened again without a close in between, the handlers on the former event have
  // to go before _event is replaced, or their handles would be lost.
  Unsubscribe();
  _event = event;
  _eventGuard = event->Guard();
  _event->TrackEventPopupShown();
  _event->ResetRequireAttention();
  if (_parts.window != nullptr) {
    // The event's title is optional; without one the window's title is left alone. It is itself
    // localized and goes as an argument into the format that surrounds it.
    if (std::optional<LocalizedString> title = _event->LocalizedTitle()) {
      _parts.window->SetTitle(Localization::Format(Localization::Key("challenges_event_title_exclamation"), {*title}));
    }
  }
  if (_parts.timer != nullptr) _parts.timer->Initialize(_event->LiveOpsEventShared());
  if (_parts.rewardPicture != nullptr) {
    // Null when the event has no properties or names no building, and the picture is then hidden.
    const IBuildingProperties* building = _event->Properties() != nullptr ? _event->Properties()->BuildingReward : nullptr;
    _parts.rewardPicture->gameObject()->SetActive(building != nullptr);
    _parts.rewardPicture->Initialize(building, nullptr, MaterialType::UI_Clip);
  }
  _scoreHandle = _event->ScoreChangedEvent.Add([this] { OnScoreChanged(); });
  if (_parts.targetFinder != nullptr) _parts.targetFinder->Initialize();
  if (_parts.scaleTweener != nullptr) _parts.scaleTweener->StopAndReset(false);
  // The bar starts where the player saw it last and fills at the next change.
  ShowProgress(_event->LastShownProgress());
  for (const auto& slot : _event->ChallengeSlots()) {
    WeeklyChallengeSlot* raw = slot.get();
    // Each handle is kept beside its slot, because it can be removed only from the event that gave
    // it out.
    _slotHandles.emplace_back(raw, raw->ChallengeChangedEvent.Add([this] { Refresh(); }));
  }
  Refresh();
}

void WeeklyChallengesEventPopup::Refresh() {
  if (_event == nullptr || !_eventGuard) return;
  // Runs over the cards, not the event's slots, so a card without a slot is brought up to date
  // too.
  for (std::size_t i = 0; i < _parts.slots.size(); ++i) RefreshSlot(i);
}

// Opening, each step of a fill and its end all move the bar through here, which keeps the text,
// the width and _shownProgress in agreement.
void WeeklyChallengesEventPopup::ShowProgress(std::int64_t shown) {
  if (_event == nullptr || !_eventGuard) return;
  // A target of zero counts as 1, which keeps the division below valid. The clamp then holds the
  // share between 0 and 1: 130 points of 100 show as 100, and 30 of 120 give 0.25, which is 150 of
  // a bar 600 wide.
  const std::int64_t target = std::max<std::int64_t>(1, _event->Target());
  _shownProgress = std::clamp<std::int64_t>(shown, 0, target);
  if (_parts.progress != nullptr) {
    _parts.progress->SetLocalizedString(Localization::Format(Localization::Key("weekly_challenges_points_progress"),
                                                             {Number(_shownProgress), Number(target)}));
  }
  const float share = static_cast<float>(_shownProgress) / static_cast<float>(target);
  if (_parts.progressFill != nullptr) {
    _parts.progressFill->SetSizeDelta({_parts.progressWidth * share, _parts.progressFill->sizeDelta().y});
  }
  _event->SetLastShowProgress(share);
}

void WeeklyChallengesEventPopup::OnScoreChanged() {
  if (_event == nullptr || !_eventGuard) return;
  Refresh();
  // Two fills at once would both write the bar, so the running one is stopped first.
  if (!_fillRoutine.IsEmpty()) StopCoroutine(_fillRoutine);
  // The fill starts from what the bar shows, not from the former goal of the fill: if it stands at
  // 40 on its way to 60 when the score becomes 80, it goes on from 40 to 80. Capping the end at
  // the target keeps the easing spread over the whole time, as a higher end would have the bar
  // full too early.
  _fillRoutine = FillBar(_shownProgress, std::min(_event->Progress(), _event->Target()));
  StartCoroutine(_fillRoutine);
}

engine::Routine WeeklyChallengesEventPopup::FillBar(std::int64_t from, std::int64_t to) {
  // Unscaled time keeps the bar moving at its own pace when the game's time is slowed or stopped.
  for (double elapsed = 0; elapsed < BarFillSeconds; elapsed += engine::Time::unscaledDeltaTime()) {
    const double t = elapsed / BarFillSeconds;
    // Eases in and out: 0 at the start, 0.5 halfway, 1 at the end. From 40 to 80, a quarter of the
    // time gives 0.15625, so 6.25 points are rounded to 6 and the bar shows 46.
    const double eased = t * t * (3 - 2 * t);
    ShowProgress(from + static_cast<std::int64_t>(std::llround(static_cast<double>(to - from) * eased)));
    co_yield nullptr;
  }
  // The loop ends without a step at the full time, so the exact end value is set here.
  ShowProgress(to);
  // An empty routine means that no fill is running, which is tested before one is stopped.
  _fillRoutine = engine::Routine();
}

void WeeklyChallengesEventPopup::OnScoreArrived() {
  // The pop can end after the popup has closed or the event has gone, so both are checked first.
  if (_event == nullptr || !_eventGuard || !IsOpen()) return;
  // The week's reward, or a chest, shows in a popup of its own.
  PopupManager* popups = GetPopupManager();
  if (_event->HasPendingReward() || (popups != nullptr && popups->IsPopupRequested<TreasureChestPopupRequest>())) {
    ClosePopupRequest();
  }
}

// Exactly one of the three roots is shown. A challenge that is not yet Completed wins, then the
// cooldown, and whatever is left counts as done. A Completed challenge on a slot that is cooling
// down therefore shows the wait.
void WeeklyChallengesEventPopup::RefreshSlot(std::size_t index) {
  WeeklyChallengeSlotParts& parts = _parts.slots[index];
  WeeklyChallengeSlot* slot = Slot(index);
  WeeklyChallenge* challenge = slot != nullptr ? slot->CurrentChallenge() : nullptr;
  const bool holding = challenge != nullptr && challenge->State() != QuestState::Completed;
  const bool waiting = slot != nullptr && slot->IsOnCooldown();
  if (parts.challengeRoot != nullptr) parts.challengeRoot->SetActive(holding);
  if (parts.waitingRoot != nullptr) parts.waitingRoot->SetActive(!holding && waiting);
  if (parts.doneRoot != nullptr) parts.doneRoot->SetActive(!holding && !waiting);
  if (holding) {
    // An achieved challenge swaps the skip, discard and go-to buttons for the collect button.
    const bool achieved = challenge->State() == QuestState::Achieved;
    if (parts.description != nullptr) parts.description->SetLocalizedString(challenge->Description());
    if (parts.progress != nullptr) {
      // The amount is capped at the target, so 12 of 10 reads "10 / 10".
      parts.progress->SetLocalizedString(
          Localization::Format(Localization::Literal("{0} / {1}"), {Number(std::min(challenge->Progress(), challenge->TargetAmount())),
                                                                   Number(challenge->TargetAmount())}));
    }
    if (parts.progressBar != nullptr) parts.progressBar->SetProgress(challenge->ProgressPercent());
    if (parts.questIcon != nullptr) parts.questIcon->Initialize(challenge->Type());
    if (parts.reward != nullptr) parts.reward->Initialize(challenge->Reward().Currency());
    if (parts.points != nullptr) parts.points->Initialize(challenge->EventReward());
    if (parts.skipPrice != nullptr) parts.skipPrice->Initialize(challenge->SkipPrice());
    if (parts.extraXpBadge != nullptr) {
      // Without a game the multiplier is One, which hides the badge below.
      const engine::Decimal multiplier = _model != nullptr && _model->GetGame() != nullptr
                                             ? _model->GetGame()->LiveOpsEventQueryManager().GetXPMultiplier()
                                             : engine::Decimal::One;
      if (multiplier > engine::Decimal::One && challenge->Reward().Currency().ToCurrencyType() == CurrencyType::XP) {
        parts.extraXpBadge->ShowMultiplier(multiplier, false);
      } else {
        parts.extraXpBadge->Hide();
      }
    }
    if (parts.goTo != nullptr) parts.goTo->gameObject()->SetActive(!achieved && challenge->Actions() != nullptr);
    if (parts.skip != nullptr) parts.skip->gameObject()->SetActive(!achieved);
    if (parts.discard != nullptr) parts.discard->gameObject()->SetActive(!achieved);
    if (parts.collect != nullptr) parts.collect->gameObject()->SetActive(achieved);
  }
  if (parts.timer != nullptr) {
    // A card that is not waiting stops its timer, so no countdown runs on under a hidden root.
    // Waiting implies a slot, so it can be used here without a check.
    if (!holding && waiting) {
      parts.timer->StartTimer(slot->CooldownEndTime(), true);
    } else {
      parts.timer->StopTimer();
    }
  }
}

engine::RectTransform* WeeklyChallengesEventPopup::GetSkipTasksTutorialMaskArea() const {
  const LumoButton* discard = _parts.slots[0].discard;
  return discard != nullptr ? discard->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void WeeklyChallengesEventPopup::OnSkipClicked(std::size_t slot) {
  WeeklyChallengeSlot* target = Slot(slot);
  // The skip is paid from the game's balance, so without a game there is nothing to pay with.
  if (target == nullptr || _model == nullptr || _model->GetGame() == nullptr) return;
  target->TrySkipChallenge(_model->GetGame()->Balance());
  Refresh();
}

void WeeklyChallengesEventPopup::OnDiscardClicked(std::size_t slot) {
  if (WeeklyChallengeSlot* target = Slot(slot)) target->DiscardChallenge();
  Refresh();
}

void WeeklyChallengesEventPopup::OnCollectClicked(std::size_t slot) {
  WeeklyChallengeSlot* target = Slot(slot);
  // The bar is not touched here; it moves when the event reports the changed score.
  if (target != nullptr && target->CurrentChallenge() != nullptr) target->CurrentChallenge()->Collect();
  Refresh();
}

void WeeklyChallengesEventPopup::OnVideoClicked(std::size_t slot) {
  // No redraw follows here; the card changes when the slot raises ChallengeChangedEvent.
  if (WeeklyChallengeSlot* target = Slot(slot)) target->SpeedupCooldown();
}

void WeeklyChallengesEventPopup::OnGoToClicked(std::size_t slot) {
  WeeklyChallengeSlot* target = Slot(slot);
  WeeklyChallenge* challenge = target != nullptr ? target->CurrentChallenge() : nullptr;
  if (challenge != nullptr && challenge->Actions() != nullptr) challenge->Actions()->Perform();
}

void WeeklyChallengesEventPopup::OnInfoClicked() {
  if (_event != nullptr && _eventGuard) _event->TryShowInfoPopup(true);
}

void WeeklyChallengesEventPopup::OnRewardInfoClicked() {
  const IBuildingProperties* building =
      _event != nullptr && _eventGuard && _event->Properties() != nullptr ? _event->Properties()->BuildingReward : nullptr;
  // The information popup needs the concrete BuildingProperties. The cast gives null for no
  // building and for another implementation, and the tap then does nothing.
  const auto* properties = dynamic_cast<const BuildingProperties*>(building);
  PopupManager* popups = GetPopupManager();
  if (properties == nullptr || popups == nullptr) return;
  const std::shared_ptr<const BuildingReward> reward = BuildingReward::WithDefaultAccessory(*properties);
  // The image data lives in the reward, which the request keeps alive.
  std::shared_ptr<const IBuildingImageData> image(reward, &reward->BuildingImageData());
  popups->RequestInActiveSequence(std::make_shared<InfoBuildingPopupRequest>(
      *properties, std::move(image), BuildingObtainSource::WeeklyChallengesEvent, GameContext::ChallengesEvent));
}

void WeeklyChallengesEventPopup::Unsubscribe() {
  // The slots are raw pointers that belong to the event, so they are touched only while its guard
  // holds; otherwise the handles are simply dropped. A second call finds _event null and does no
  // harm.
  if (_event != nullptr && _eventGuard) {
    _event->ScoreChangedEvent.Remove(_scoreHandle);
    for (auto& [slot, handle] : _slotHandles) slot->ChallengeChangedEvent.Remove(handle);
  }
  _slotHandles.clear();
  _scoreHandle = 0;
  _event = nullptr;
  _eventGuard = engine::LifeGuard();
}

void WeeklyChallengesEventPopup::OnPopupClosed() {
  if (!_fillRoutine.IsEmpty()) StopCoroutine(_fillRoutine);
  _fillRoutine = engine::Routine();
  if (_parts.targetFinder != nullptr) _parts.targetFinder->Deinitialize();
  if (_parts.timer != nullptr) _parts.timer->Deinitialize();
  // Has to come before Unsubscribe, which clears _event.
  if (_event != nullptr && _eventGuard) _event->ResetRequireAttention();
  Unsubscribe();
  // The cards' timers run apart from the event's handlers, so Unsubscribe does not stop them.
  for (WeeklyChallengeSlotParts& parts : _parts.slots) {
    if (parts.timer != nullptr) parts.timer->StopTimer();
  }
  Popup::OnPopupClosed();
}

void WeeklyChallengesEventPopup::OnDestroy() {
  // These two handlers were added in Initialize and stay through every closing and opening, so
  // they are taken off only here.
  if (_parts.scoreTarget != nullptr) _parts.scoreTarget->FlyingCurrencyFinishedPlayingEvent.Remove(_arrivedHandle);
  if (_parts.scaleTweener != nullptr) _parts.scaleTweener->FinishedPlaying.Remove(_poppedHandle);
  Unsubscribe();
  Popup::OnDestroy();
}

}  // namespace isle
