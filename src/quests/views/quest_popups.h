// The quest popups: today's daily quests (three rows, the quest for completing all of them and the
// time left in the day) and the achievements (every achievement in a scrolling column, nearest to
// done first). They change quests only through Collect. A collected daily quest sends a star to the
// row of all the day's quests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class RectTransform;
class ScrollRect;
}

namespace isle {

class AllDailyQuestsQuestItemView;
class DailyQuestsManager;
class FlyingObject;
class DateTimeFormatTimerView;
class ILiveOpsEventQueryManager;
class OngoingQuestsManager;
class QuestItemView;

class DailyQuestsPopup : public Popup {
 public:
  // Makes a flying star under the parent.
  using StarFactory = std::function<FlyingObject*(engine::RectTransform& parent)>;
  // Scene data, set by the template's builder.
  void SetParts(DateTimeFormatTimerView* timerView, AllDailyQuestsQuestItemView* allDailyQuestsQuestItemView,
                std::vector<QuestItemView*> dailyQuestItems, engine::RectTransform* tutorialMask);
  void SetFlyingStars(engine::RectTransform* parent, StarFactory makeStar);

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "quests_daily"; }
  const std::vector<QuestItemView*>& DailyQuestItems() const { return _dailyQuestItems; }
  isle::AllDailyQuestsQuestItemView* AllDailyQuestsQuestItemView() const { return _allDailyQuestsQuestItemView; }
  std::size_t FlyingStarCount() const;
  // What the daily quests' introduction lights up: the day's rows.
  engine::RectTransform* TutorialMask() const { return _tutorialMask; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void UpdateDailyQuestVisuals();
  void DeinitializeViews();
  void Unsubscribe();
  void OnQuestItemCollectAnimationFinished(engine::Vector3 from);
  void DestroyFlyingStars();

  DateTimeFormatTimerView* _timerView = nullptr;
  engine::RectTransform* _tutorialMask = nullptr;
  isle::AllDailyQuestsQuestItemView* _allDailyQuestsQuestItemView = nullptr;
  std::vector<QuestItemView*> _dailyQuestItems;
  // The rows go with the popup; their handlers check that it is still there.
  std::vector<engine::EventHandle> _collectHandles;
  engine::RectTransform* _flyingQuestObjectParent = nullptr;
  StarFactory _makeStar;
  // In flight; a star that lands or goes leaves the list.
  std::vector<engine::ObjectRef<FlyingObject>> _flyingQuestObjects;
  engine::Lifetime _lifetime;
  DailyQuestsManager* _dailyQuestsManager = nullptr;
  const ILiveOpsEventQueryManager* _liveOps = nullptr;
  // The game may go before the popup.
  engine::LifeGuard _managerAlive;
  engine::EventHandle _changedHandle = 0;
};

class OngoingQuestsPopup : public Popup {
 public:
  using RowFactory = std::function<QuestItemView*(engine::RectTransform& parent)>;
  // Scene data, set by the template's builder: the column rows are made in and how.
  void SetParts(engine::RectTransform* content, engine::RectTransform* tutorialMask, RowFactory makeRow);

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "quests_ongoing"; }
  const std::vector<QuestItemView*>& Rows() const { return _rows; }
  // What the achievements' introduction lights up: the list.
  engine::RectTransform* TutorialMask() const { return _tutorialMask; }
  // The first shown row whose reward waits to be collected, or none.
  QuestItemView* FirstCollectableQuestItem() const;
  // A tutorial holds the list still while it explains it.
  void ToggleScrolling(bool enabled);

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  // Rows are kept and handed the quests again in the manager's order, never destroyed while a row's
  // own button runs.
  void InitializeElements();
  void Unsubscribe();

  engine::RectTransform* _content = nullptr;
  engine::RectTransform* _tutorialMask = nullptr;
  RowFactory _makeRow;
  std::vector<QuestItemView*> _rows;
  std::vector<engine::EventHandle> _rowHandles;
  void ReleaseFrameRate();

  OngoingQuestsManager* _ongoingQuestsManager = nullptr;
  const ILiveOpsEventQueryManager* _liveOps = nullptr;
  engine::LifeGuard _managerAlive;
  engine::EventHandle _countHandle = 0;
  // The list animates its rows while open.
  bool _unlimitedFrameRate = false;
};

}  // namespace isle
