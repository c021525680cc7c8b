/*
 * Fills the daily-progress strip when the popup opens, animates one bar and closes the popup on
 * collection. Opening makes cards from the template, and each card hands its reward and the
 * current day on to its bar. Once the popup is open and no cinematic covers it, the first
 * uncollected card animates, and the end of that animation comes back through callbacks that
 * unlock the milestone and reveal the collect button. The manager's collected event then closes
 * the popup. Cards and bars hold plain pointers to rewards reached through the manager, and
 * closing destroys the cards and drops the subscription.
 */
#include "src/popups/daily_progress_popup/daily_progress_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/citylife/audio/sfx_loop_settings.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/economy/daily_progress/daily_progress_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
// The bar fill ticks this often while it runs.
constexpr float kSfxPerSecond = 8;
}  // namespace

// Keeps the reward's address, so the reward must outlive this card. May be called again: each root
// is switched on or off explicitly.
void DailyProgressBarView::Initialize(const DailyProgressReward& reward, std::int32_t currentDay, bool isFirst,
                                      bool isLast) {
  _reward = &reward;
  _currentDay = currentDay;
  if (_parts.startRoot != nullptr) _parts.startRoot->SetActive(isFirst);
  if (_parts.centerRoot != nullptr) _parts.centerRoot->SetActive(!isFirst);
  // The first card has no milestone before it and uses the start piece; the others use the center
  // piece. Later progress and balloon calls go through this pointer, so it is chosen before they
  // run.
  _leftProgressBar = isFirst ? _parts.startProgressBar : _parts.centerProgressBar;
  if (_parts.endRoot != nullptr) _parts.endRoot->SetActive(isLast);
  if (_parts.endProgressBar != nullptr) _parts.endProgressBar->SetProgress(0);
  if (_parts.progressBalloonRoot != nullptr) {
    // Both ends are excluded: for a span of 3 to 7 the balloon shows on days 4, 5 and 6. On the
    // target day itself the milestone stands there instead.
    _parts.progressBalloonRoot->gameObject()->SetActive(reward.Start() < currentDay && currentDay < reward.Target());
    if (_leftProgressBar != nullptr) _parts.progressBalloonRoot->transform()->SetParent(_leftProgressBar->transform(), false);
  }
  if (_parts.progressBalloonText != nullptr) {
    _parts.progressBalloonText->SetLocalizedString(Localization::Integer(currentDay));
  }
  const bool collected = reward.State() == DailyRewardState::Collected;
  // An uncollected bar starts at yesterday's value so that PlayAnimation has a step to show. With
  // a span of 3 to 7 on day 5 it starts at (4 - 3) / 4 = 0.25 and later runs to (5 - 3) / 4 = 0.5.
  const float progress = collected ? 1.0f : GetProgress(-1);
  if (_leftProgressBar != nullptr) _leftProgressBar->SetProgress(progress);
  SetBalloonPosition(progress);
  // A pending reward still looks locked here; its milestone unlocks when the bar has finished
  // filling.
  SetMilestoneUnlocked(collected);
}

float DailyProgressBarView::GetProgress(std::int32_t dayOffset) const {
  if (_reward == nullptr) return 0;
  const auto start = static_cast<float>(_reward->Start());
  const auto target = static_cast<float>(_reward->Target());
  // An empty span would divide by zero below.
  if (start == target) return 0;
  const float progress = (static_cast<float>(_currentDay + dayOffset) - start) / (target - start);
  // Days before the start give 0 and days past the target give 1, so cards far from today need no
  // special case.
  return std::clamp(progress, 0.0f, 1.0f);
}

// Measures from the left edge of the bar that the balloon was parented to in Initialize, and
// leaves its height alone. On a bar 156 wide, 0.25 puts it at x = 39.
void DailyProgressBarView::SetBalloonPosition(float progress) {
  if (_parts.progressBalloonRoot == nullptr || _leftProgressBar == nullptr) return;
  auto* barRect = _leftProgressBar->gameObject()->GetComponent<engine::RectTransform>();
  if (barRect == nullptr) return;
  engine::Vector2 position = _parts.progressBalloonRoot->anchoredPosition();
  position.x = std::clamp(progress, 0.0f, 1.0f) * barRect->rect().width;
  _parts.progressBalloonRoot->SetAnchoredPosition(position);
}

void DailyProgressBarView::SetMilestoneUnlocked(bool unlocked) {
  if (_parts.milestoneLocked != nullptr) _parts.milestoneLocked->SetActive(!unlocked);
  if (_parts.milestoneUnlocked != nullptr) _parts.milestoneUnlocked->SetActive(unlocked);
}

void DailyProgressBarView::PlayAnimation(std::function<void()> finished) {
  // With no bar to run, the callback still has to fire, or the collect button would never appear.
  if (_leftProgressBar == nullptr) {
    if (finished) finished();
    return;
  }
  auto loop = std::make_shared<SfxLoopSettings>();
  loop->WithDelayBetweenLoops(1.0f / kSfxPerSecond);
  _leftProgressBar->AnimateProgress(
      GetProgress(0), std::nullopt, BaseProgressBar::AnimationSfxSettings(Clip::BarFill, loop),
      [this, finished = std::move(finished)](float, bool isFinished) {
        // The bar belongs to this card and stops with it, so the card is alive here.
        if (_leftProgressBar != nullptr) SetBalloonPosition(_leftProgressBar->CurrentPercentage());
        // The callback also runs for the steps in between, which only move the balloon; what
        // follows happens at the end.
        if (!isFinished) return;
        if (_reward != nullptr && _reward->State() == DailyRewardState::Pending) SetMilestoneUnlocked(true);
        if (finished) finished();
      });
}

void DailyProgressRewardView::Initialize(DailyProgressReward& reward, std::int32_t currentDay, bool isFirst,
                                         bool isLast) {
  _reward = &reward;
  const bool collected = reward.State() == DailyRewardState::Collected;
  if (_parts.backgroundImage != nullptr) {
    _parts.backgroundImage->SetSprite(
        engine::SpriteLibrary::Load(collected ? "ui/panels/inset" : "ui/frames/InfoPanel_Green"));
  }
  if (_parts.titleText != nullptr) {
    _parts.titleText->ApplyStyle(collected ? TextStyleType::Default_White : TextStyleType::Default_BlueDark);
  }
  if (_parts.dayText != nullptr) {
    _parts.dayText->ApplyStyle(collected ? TextStyleType::Default_White : TextStyleType::Outline_WhiteOnBlack);
    _parts.dayText->SetLocalizedString(
        Localization::Format(Localization::Key("day_x"), {Localization::Integer(reward.Target())}));
  }
  // Before the roots are switched: showing a currency wakes its object.
  if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(reward.Reward().Currency());
  if (_parts.pageRoot != nullptr) _parts.pageRoot->SetActive(!collected);
  if (_parts.rewardRoot != nullptr) _parts.rewardRoot->SetActive(!collected);
  if (_parts.collectedRoot != nullptr) _parts.collectedRoot->SetActive(collected);
  // Hidden until PlayAnimation has run, so the button cannot be tapped before the bar is full.
  if (_parts.collectButton != nullptr) _parts.collectButton->gameObject()->SetActive(false);
  if (_parts.progressBarView != nullptr) _parts.progressBarView->Initialize(reward, currentDay, isFirst, isLast);
}

void DailyProgressRewardView::PlayAnimation() {
  // Reads the reward's state when the bar ends, not when it starts, so the button shows only if
  // the reward is still pending by then.
  auto showCollect = [this] {
    if (_parts.collectButton != nullptr) {
      _parts.collectButton->gameObject()->SetActive(_reward != nullptr &&
                                                    _reward->State() == DailyRewardState::Pending);
    }
  };
  if (_parts.progressBarView == nullptr) {
    showCollect();
    return;
  }
  _parts.progressBarView->PlayAnimation(showCollect);
}

// Does not close the popup itself; that follows from the manager's RewardCollectedEvent.
void DailyProgressRewardView::OnCollectClicked() {
  if (_reward != nullptr) _reward->Collect();
}

void DailyProgressPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) _dailyProgressManager = &model->GetGame()->DailyProgressManager();
}

void DailyProgressPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  if (_dailyProgressManager == nullptr || !_dailyProgressManager->Guard() || _parts.rewardViewParent == nullptr || !_parts.rewardViewTemplate) return;
  const auto& rewards = _dailyProgressManager->Rewards();
  const std::int32_t day = _dailyProgressManager->CurrentDay();
  // Runs from the last reward to the first because each new card is put in front, both among the
  // siblings and in the vector, so both end up in reward order. Testing before the decrement keeps
  // the unsigned index from wrapping when there are no rewards.
  for (std::size_t i = rewards.size(); i-- > 0;) {
    DailyProgressRewardView* view = _parts.rewardViewTemplate(*_parts.rewardViewParent);
    if (view == nullptr) continue;
    view->transform()->SetAsFirstSibling();
    view->Initialize(*rewards[i], day, i == 0, i + 1 == rewards.size());
    _rewardViewInstances.insert(_rewardViewInstances.begin(), view);
  }
  int first = -1;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (rewards[i]->State() != DailyRewardState::Collected) {
      first = static_cast<int>(i);
      break;
    }
  }
  // Moves the strip left by the cards before the chosen one plus half a card. With cards 210 wide
  // and the third reward first in line, x = -2.5 * 210 = -525, which centers the card that covers
  // 420 to 630. This relies on the strip's pivot being at its left edge.
  _parts.rewardViewParent->SetAnchoredPosition({-(static_cast<float>(first) + 0.5f) * _parts.cardWidth, 0});

  if (_parts.closeButtonRoot != nullptr) {
    const bool pending = _dailyProgressManager->HasPendingReward();
    _parts.closeButtonRoot->SetActive(!pending);
    if (!pending && _parts.closeButtonText != nullptr) {
      // On day 5 with the next target on day 7 this gives 2, which also picks the plural form of
      // the text.
      const std::int32_t daysToGo = _dailyProgressManager->NextUpcomingTarget() - day;
      _parts.closeButtonText->SetLocalizedString(
          Localization::Format(Localization::PluralKey("days_to_go", daysToGo), {Localization::Integer(daysToGo)}));
    }
  }
  // Drops a subscription left from an earlier opening, so one collection does not call the handler
  // twice.
  Unsubscribe();
  _collectedHandle = _dailyProgressManager->RewardCollectedEvent.Add([this] { OnRewardCollected(); });
  // Taken together with the handle: Unsubscribe removes the handle only while this guard holds.
  _managerGuard = _dailyProgressManager->Guard();
}

void DailyProgressPopup::OnPopupOpened() {
  Popup::OnPopupOpened();
  StartCoroutine(WaitToStartAnimationRoutine());
}

engine::Routine DailyProgressPopup::WaitToStartAnimationRoutine() {
  // IsAvailable is asked first because Instance is dereferenced right after it. With no cinematic
  // the wait ends at once.
  co_yield engine::WaitWhile([] { return CinematicEffect::IsAvailable() && CinematicEffect::Instance()->IsShowing(); });
  PlayAnimation();
}

// Only the first uncollected card animates. Later ones keep the progress set in Initialize, and a
// second pending reward does not get its button during this opening.
void DailyProgressPopup::PlayAnimation() {
  for (DailyProgressRewardView* view : _rewardViewInstances) {
    if (view->Reward() != nullptr && view->Reward()->State() != DailyRewardState::Collected) {
      view->PlayAnimation();
      return;
    }
  }
}

void DailyProgressPopup::OnRewardCollected() {
  if (IsOpen()) ClosePopupRequest(false);
}

void DailyProgressPopup::OnPopupClosed() {
  // The vector is cleared along with the cards, so the next opening starts empty and holds no
  // pointers to destroyed views.
  Popup::OnPopupClosed();
  for (DailyProgressRewardView* view : _rewardViewInstances) engine::Destroy(view->gameObject());
  _rewardViewInstances.clear();
  Unsubscribe();
}

// Can be called repeatedly: the guard is emptied afterwards, so a further call removes nothing.
void DailyProgressPopup::Unsubscribe() {
  if (_managerGuard && _dailyProgressManager != nullptr) {
    _dailyProgressManager->RewardCollectedEvent.Remove(_collectedHandle);
  }
  _managerGuard = engine::LifeGuard();
}

// Covers a popup destroyed without being closed, since the subscribed handler captures this
// object.
void DailyProgressPopup::OnDestroy() {
  Unsubscribe();
  _dailyProgressManager = nullptr;
  Popup::OnDestroy();
}

}  // namespace isle
