// The weekly challenges: the points towards the week's goal and the three slots, each with its
// challenge (skip for its price, discard, collect once done) or the wait for the next one, which a
// video can end.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class DateTimeTimerView;
class LumoButton;
class LumoText;
class PopupWindow;
class WeeklyChallengeSlot;
class WeeklyChallengesEvent;

struct WeeklyChallengeSlotParts {
  engine::GameObject* challengeRoot = nullptr;
  LumoText* description = nullptr;
  LumoText* progress = nullptr;
  LumoText* points = nullptr;
  LumoButton* skip = nullptr;
  LumoText* skipPrice = nullptr;
  LumoButton* discard = nullptr;
  LumoButton* collect = nullptr;
  engine::GameObject* waitingRoot = nullptr;
  DateTimeTimerView* timer = nullptr;
  LumoButton* video = nullptr;
  engine::GameObject* doneRoot = nullptr;
};

class WeeklyChallengesEventPopup : public Popup {
 public:
  struct Parts {
    PopupWindow* window = nullptr;
    LumoText* progress = nullptr;
    engine::RectTransform* progressFill = nullptr;
    float progressWidth = 0;
    std::array<WeeklyChallengeSlotParts, 3> slots{};
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "popup_weekly_challenges_event"; }
  // The buttons of a slot.
  void OnSkipClicked(std::size_t slot);
  void OnDiscardClicked(std::size_t slot);
  void OnCollectClicked(std::size_t slot);
  void OnVideoClicked(std::size_t slot);

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void RefreshSlot(std::size_t index);
  WeeklyChallengeSlot* Slot(std::size_t index) const;
  void Unsubscribe();

  Parts _parts;
  Model* _model = nullptr;
  WeeklyChallengesEvent* _event = nullptr;
  engine::LifeGuard _eventGuard;
  engine::EventHandle _scoreHandle = 0;
  std::vector<std::pair<WeeklyChallengeSlot*, engine::EventHandle>> _slotHandles;
};

}  // namespace isle
