/*
 * Binds the quests held by two managers to the row views of two popups. Initialize looks up the
 * manager and a guard on its life, opening subscribes to the manager's event and fills the rows,
 * and closing or destruction undoes that. The daily popup has a fixed set of rows and fills them
 * again whenever the day's quests change. The achievements popup makes rows on demand and fills
 * them again after a row's collect animation. SetParts has to come before Initialize in the daily
 * popup, since Initialize subscribes to the rows it finds.
 */
#include "src/quests/views/quest_popups.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/hud/fluttering_images.h"
#include "src/gui/timers/timer_views.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quests_manager.h"
#include "src/quests/views/quest_item_view.h"
#include "src/services/localization/localization.h"

namespace isle {

void DailyQuestsPopup::SetParts(DateTimeFormatTimerView* timerView,
                                isle::AllDailyQuestsQuestItemView* allDailyQuestsQuestItemView,
                                std::vector<QuestItemView*> dailyQuestItems, engine::RectTransform* tutorialMask) {
  _timerView = timerView;
  _tutorialMask = tutorialMask;
  _allDailyQuestsQuestItemView = allDailyQuestsQuestItemView;
  _dailyQuestItems = std::move(dailyQuestItems);
}

void DailyQuestsPopup::SetFlyingStars(engine::RectTransform* parent, StarFactory makeStar) {
  _flyingQuestObjectParent = parent;
  _makeStar = std::move(makeStar);
}

void DailyQuestsPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _dailyQuestsManager = &model->GetGame()->QuestsManager().DailyQuestsManager();
    _liveOps = &model->GetGame()->LiveOpsEventQueryManager();
    _managerAlive = _dailyQuestsManager->Guard();
  }
  // Subscribes once even if Initialize runs again; a second handler on a row would launch two
  // stars for one collected quest.
  if (_collectHandles.empty()) {
    for (QuestItemView* view : _dailyQuestItems) {
      _collectHandles.push_back(view->CollectAnimationFinishedEvent.Add(
          _lifetime.Bind([this](engine::Vector3 from) { OnQuestItemCollectAnimationFinished(from); })));
    }
  }
}

std::size_t DailyQuestsPopup::FlyingStarCount() const {
  std::size_t count = 0;
  // A star destroyed elsewhere leaves a null reference in the list until the next landing or
  // close, so the list's size alone could be too high.
  for (const auto& star : _flyingQuestObjects) count += star != nullptr ? 1 : 0;
  return count;
}

void DailyQuestsPopup::OnQuestItemCollectAnimationFinished(engine::Vector3 from) {
  if (_allDailyQuestsQuestItemView == nullptr || _flyingQuestObjectParent == nullptr || !_makeStar) return;
  FlyingObject* star = _makeStar(*_flyingQuestObjectParent);
  if (star == nullptr) return;
  // Listed before the animation starts, so the landing callback finds it there to erase.
  _flyingQuestObjects.emplace_back(star);
  const engine::Vector3 target = _allDailyQuestsQuestItemView->GetNextTarget()->position();
  // A star still flying when the popup closes is destroyed with its callback unrun.
  star->PlayAnimation(from, target, _lifetime.Bind([this, ref = engine::ObjectRef<FlyingObject>(star)] {
    // Drops the landed star and, in passing, references whose star is gone: with A, a gone star
    // and B in the list, B's landing leaves only A.
    std::erase_if(_flyingQuestObjects, [&](const engine::ObjectRef<FlyingObject>& flying) {
      return flying == nullptr || flying.get() == ref.get();
    });
    // The day's row advances on landing, not on collection, so its shown progress can trail the
    // quest's real progress while a star flies.
    if (_allDailyQuestsQuestItemView != nullptr) _allDailyQuestsQuestItemView->OnFlyingQuestObjectCompleted();
  }));
}

void DailyQuestsPopup::DestroyFlyingStars() {
  for (const auto& star : _flyingQuestObjects) {
    if (star != nullptr) engine::Destroy(star->gameObject());
  }
  _flyingQuestObjects.clear();
}

void DailyQuestsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  if (_dailyQuestsManager == nullptr || !_managerAlive) return;
  // The views let go of the old quests before they are given the new ones. The handler holds a
  // bare this, so Unsubscribe must run before the popup goes.
  _changedHandle = _dailyQuestsManager->DailyQuestsChangedEvent.Add([this] {
    DeinitializeViews();
    UpdateDailyQuestVisuals();
  });
  UpdateDailyQuestVisuals();
}

void DailyQuestsPopup::UpdateDailyQuestVisuals() {
  if (_timerView != nullptr) {
    // Without an end time the timer is given the current time, leaving nothing to count down.
    const std::optional<engine::DateTime>& end = _dailyQuestsManager->EndTimestampUTC();
    _timerView->StartTimer(end ? *end : AntiCheatDateTime::RunUtcNow(), Localization::Key("daily_quests_new_in"),
                           true);
  }
  if (_allDailyQuestsQuestItemView != nullptr) {
    _allDailyQuestsQuestItemView->Initialize(_dailyQuestsManager->AllDailyQuestsQuest(), GetPopupManager());
  }
  const auto& quests = _dailyQuestsManager->DailyQuests();
  // Rows and quests pair by index. With three rows and two quests the third row is hidden and not
  // initialized; quests beyond the last row are not shown.
  for (std::size_t i = 0; i < _dailyQuestItems.size(); ++i) {
    QuestItemView* view = _dailyQuestItems[i];
    const bool shown = i < quests.size();
    view->gameObject()->SetActive(shown);
    if (shown) view->Initialize(*quests[i], GetPopupManager(), _liveOps);
  }
}

void DailyQuestsPopup::DeinitializeViews() {
  if (_allDailyQuestsQuestItemView != nullptr) _allDailyQuestsQuestItemView->Deinitialize();
  for (QuestItemView* view : _dailyQuestItems) view->Deinitialize();
}

// Can run twice, on close and again on destruction, because handle 0 means no subscription. If the
// manager has gone, only the handle is reset.
void DailyQuestsPopup::Unsubscribe() {
  if (_dailyQuestsManager != nullptr && _changedHandle != 0 && _managerAlive) {
    _dailyQuestsManager->DailyQuestsChangedEvent.Remove(_changedHandle);
  }
  _changedHandle = 0;
}

void DailyQuestsPopup::OnPopupClosed() {
  DeinitializeViews();
  Unsubscribe();
  DestroyFlyingStars();
  Popup::OnPopupClosed();
}

void DailyQuestsPopup::OnDestroy() {
  Unsubscribe();
  _dailyQuestsManager = nullptr;
  Popup::OnDestroy();
}

void OngoingQuestsPopup::SetParts(engine::RectTransform* content, engine::RectTransform* tutorialMask,
                                  RowFactory makeRow) {
  _content = content;
  _tutorialMask = tutorialMask;
  _makeRow = std::move(makeRow);
}

// Goes by the order of the last fill. Surplus rows stay in the list but inactive, hence the
// activeSelf check.
QuestItemView* OngoingQuestsPopup::FirstCollectableQuestItem() const {
  for (QuestItemView* row : _rows) {
    if (row != nullptr && row->gameObject()->activeSelf() && row->CurrentQuest() != nullptr &&
        row->CurrentQuest()->State() == QuestState::Achieved) {
      return row;
    }
  }
  return nullptr;
}

// Starts at the content itself, changes only the nearest ScrollRect and does nothing if there is
// none. The content must have been set.
void OngoingQuestsPopup::ToggleScrolling(bool enabled) {
  // The list's scroll view holds the content a few levels up.
  for (engine::Transform* at = _content->gameObject()->transform(); at != nullptr; at = at->parent()) {
    if (auto* scroll = at->gameObject()->GetComponent<engine::ScrollRect>()) {
      scroll->SetVertical(enabled);
      return;
    }
  }
}

void OngoingQuestsPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _ongoingQuestsManager = &model->GetGame()->QuestsManager().OngoingQuestsManager();
    _liveOps = &model->GetGame()->LiveOpsEventQueryManager();
    _managerAlive = _ongoingQuestsManager->Guard();
  }
}

void OngoingQuestsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  // Requested before the manager check, so a popup that opens without a manager also holds the
  // request until ReleaseFrameRate.
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::QuestPopup);
  _unlimitedFrameRate = true;
  if (_ongoingQuestsManager == nullptr || !_managerAlive) return;
  // Rows take quests by index, so sorting has to come before the fill.
  _ongoingQuestsManager->SortQuests();
  InitializeElements();
  // The shown order stays while the popup is open; a collection rebuilds it.
  _countHandle = _ongoingQuestsManager->AchievedQuestCountChangedEvent.Add(
      [this](std::int32_t) { _ongoingQuestsManager->SortQuests(); });
}

// Also runs from a row's collect event, possibly after the manager has gone, so it checks the
// guard again.
void OngoingQuestsPopup::InitializeElements() {
  if (_ongoingQuestsManager == nullptr || !_managerAlive) return;
  const auto& quests = _ongoingQuestsManager->OngoingQuests();
  // Makes only the missing rows: five rows and seven quests add two. If the factory is unset or
  // returns null, the remaining quests go without a row.
  while (_rows.size() < quests.size() && _content != nullptr && _makeRow) {
    QuestItemView* row = _makeRow(*_content);
    if (row == nullptr) break;
    _rows.push_back(row);
    _rowHandles.push_back(row->CollectAnimationFinishedEvent.Add([this](engine::Vector3) { InitializeElements(); }));
  }
  // A row that stays shown gets its next quest with no Deinitialize in between, so
  // QuestItemView::Initialize must itself replace the previous one.
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    const bool shown = i < quests.size();
    _rows[i]->gameObject()->SetActive(shown);
    if (shown) {
      _rows[i]->Initialize(*quests[i], GetPopupManager(), _liveOps);
    } else {
      _rows[i]->Deinitialize();
    }
  }
}

void OngoingQuestsPopup::Unsubscribe() {
  if (_ongoingQuestsManager != nullptr && _countHandle != 0 && _managerAlive) {
    _ongoingQuestsManager->AchievedQuestCountChangedEvent.Remove(_countHandle);
  }
  _countHandle = 0;
}

// The flag matches one pop to the push, though both close and destruction call this.
void OngoingQuestsPopup::ReleaseFrameRate() {
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::QuestPopup);
  _unlimitedFrameRate = false;
}

void OngoingQuestsPopup::OnPopupClosed() {
  ReleaseFrameRate();
  for (QuestItemView* row : _rows) row->Deinitialize();
  Unsubscribe();
  Popup::OnPopupClosed();
}

// Repeats the release for a popup destroyed without closing; the frame rate request is not tied to
// the popup's life and would otherwise remain.
void OngoingQuestsPopup::OnDestroy() {
  ReleaseFrameRate();
  Unsubscribe();
  _ongoingQuestsManager = nullptr;
  Popup::OnDestroy();
}

}  // namespace isle
