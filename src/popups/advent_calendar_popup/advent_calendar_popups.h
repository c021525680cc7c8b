// The advent calendar's popups: the calendar with one present a day (opened days show their reward)
// and, while today's present waits, the claim popup that drops the picked present, opens it on a tap
// with confetti and pays its reward.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class AdventCalendarEvent;
class AdventCalendarEventClaimRewardPopupRequest;
class DateTimeTimerView;
class LiveOpsEventTimerView;
class LumoButton;
class LumoText;
class PopupWindow;
class Reward;
class RewardDistributor;

// One day's present in the calendar: the closed present, or the reward found in it.
struct AdventCalendarPresentItem {
  std::int32_t index = 0;
  LumoButton* button = nullptr;
  engine::Image* present = nullptr;
  LumoText* rewardText = nullptr;
  bool opened = false;
};

class AdventCalendarEventPopup : public Popup {
 public:
  using ItemTemplate = std::function<AdventCalendarPresentItem(engine::RectTransform& parent)>;
  struct Parts {
    PopupWindow* window = nullptr;
    // The event's own art over the title and behind the footer.
    engine::Image* headerImage = nullptr;
    engine::Image* footerImage = nullptr;
    // The countdown to the event's end, and the event's help.
    LiveOpsEventTimerView* eventTimer = nullptr;
    LumoButton* infoButton = nullptr;
    LumoText* body = nullptr;
    engine::GameObject* readyContainer = nullptr;
    LumoText* readyText = nullptr;
    engine::GameObject* waitingContainer = nullptr;
    LumoText* nextText = nullptr;
    DateTimeTimerView* nextTimer = nullptr;
    engine::GameObject* footer = nullptr;
    engine::RectTransform* itemParent = nullptr;
    ItemTemplate itemTemplate;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }
  const std::vector<AdventCalendarPresentItem>& Items() const { return _items; }
  std::string AnalyticsScreenName() const override { return "popup_advent_calendar_event"; }
  // What a tap on a present does.
  void OnItemClicked(std::int32_t index);
  // The event's help panels, over the calendar.
  void OnInfoClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void OnCanClaimRewardChanged(bool canClaim);
  void ShowOpened(AdventCalendarPresentItem& item, const Reward& reward);
  void ClearItems();
  void Unsubscribe();

  Parts _parts;
  AdventCalendarEvent* _calendar = nullptr;
  engine::LifeGuard _calendarGuard;
  engine::EventHandle _canClaimHandle = 0;
  std::vector<AdventCalendarPresentItem> _items;
};

class AdventCalendarEventClaimRewardPopup : public Popup {
 public:
  enum class AnimState { Reset = 0, Drop = 1, Open = 2 };
  static const int OpenHash;
  static const int DropHash;
  static const int ResetHash;
  // Seconds from the tap to the confetti, and from the confetti to the reward.
  static constexpr double ConfettiDelay = 0.25;
  static constexpr double RewardDelay = 0.5;

  struct Parts {
    // Drives the box ("Box" with its lid "Box/Lid" under the animator's object).
    engine::Animator* openingAnimator = nullptr;
    engine::Image* boxTop = nullptr;
    engine::Image* boxBottom = nullptr;
    LumoButton* openButton = nullptr;
    engine::Image* rewardPicture = nullptr;
    engine::CanvasGroup* rewardGroup = nullptr;
    LumoText* rewardTopText = nullptr;
    LumoText* rewardBottomText = nullptr;
    engine::GameObject* collectText = nullptr;
    engine::GameObject* buttonGroup = nullptr;
    engine::RectTransform* confettiParent = nullptr;
    engine::GameObject* surpriseText = nullptr;
    engine::GameObject* surpriseBodyText = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "popup_advent_calendar_claim_reward"; }
  // The tap on the closed present: it opens, and its reward is paid once the lid is off.
  void OnOpenClicked();
  AnimState AnimationState() const { return _animState; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void SetAnimationState(AnimState state);
  void SpawnConfetti();
  engine::Routine OpenRoutine();
  void StopOpening();
  void ReleaseUnlimitedFPS();

  Parts _parts;
  RewardDistributor* _rewardDistributor = nullptr;
  std::shared_ptr<AdventCalendarEventClaimRewardPopupRequest> _request;
  AnimState _animState = AnimState::Reset;
  engine::Routine _openRoutine;
  bool _holdsUnlimitedFPS = false;
};

// A reward as the calendar shows it: the first building's name, or the count (1 for a road, the sum
// of the currencies otherwise); and the picture of its first currency, empty for none.
LocalizedString AdventCalendarRewardLabel(const Reward& reward);
std::string AdventCalendarRewardPicture(const Reward& reward);

}  // namespace isle
