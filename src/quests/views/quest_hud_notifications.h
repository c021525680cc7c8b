// The banners that announce an achieved quest at the top of the screen: which kind of quest, the
// goal, and a tap that opens the kind's popup. One trigger per quest manager fills the queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/hud/hud_notifications.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class IQuestsManager;
class LumoText;
class Quest;
class QuestIconTable;
class QuestIconView;
enum class QuestType : std::int32_t;

class QuestCompletedHUDNotificationView : public HUDNotificationViewBase {
 public:
  struct Parts {
    QuestIconView* icon = nullptr;
    LumoText* titleText = nullptr;
    LumoText* descriptionText = nullptr;
  };
  // Scene data, set by the template's builder.
  void SetParts(const Parts& parts) { _parts = parts; }

  // A tap after the manager is gone does nothing. fallbackIcon: the manager's picture, for a kind of
  // quest the icon table lacks.
  void Initialize(IQuestsManager& questsManager, QuestType questType, LocalizedString description,
                  LocalizedString title, std::string_view fallbackIcon);
  LumoText* TitleText() const { return _parts.titleText; }
  QuestIconView* Icon() const { return _parts.icon; }
  LumoText* DescriptionText() const { return _parts.descriptionText; }
  void OnClicked() override;

 private:
  Parts _parts;
  IQuestsManager* _questsManager = nullptr;
  engine::LifeGuard _managerAlive;
};

// The banner's template: built under the queue's parent.
QuestCompletedHUDNotificationView* BuildQuestCompletedHUDNotification(engine::RectTransform& parent);

class QuestHUDNotificationRequest final : public HUDNotificationRequest<QuestCompletedHUDNotificationView> {
 public:
  // A request whose manager is gone is no longer valid. The goal text is read when the banner shows;
  // a quest gone by then (the day ended) leaves the text it had when it was achieved.
  QuestHUDNotificationRequest(Template notificationTemplate, IQuestsManager& questsManager, const Quest& quest,
                              std::string_view fallbackIcon);
  // Pointless while the popup it would open is queued or shown.
  bool IsValid() const override;

 protected:
  void InitializeNotification(QuestCompletedHUDNotificationView& notification) override;

 private:
  IQuestsManager& _questsManager;
  engine::LifeGuard _managerAlive;
  const Quest& _quest;
  engine::LifeGuard _questAlive;
  QuestType _questType;
  LocalizedString _description;
  std::string _fallbackIcon;
};

class QuestsHUDNotificationsTrigger : public engine::Component {
 public:
  // The trigger may outlive both; it lets go of what is gone. iconKey: the kind's picture, for a quest
  // whose own picture is not known.
  void Initialize(IQuestsManager& questsManager, HUDNotificationsQueue& notificationsQueue, std::string iconKey);

 protected:
  void OnDestroy() override;

 private:
  void OnQuestAchieved(Quest& quest);

  IQuestsManager* _questsManager = nullptr;
  engine::LifeGuard _managerAlive;
  engine::ObjectRef<HUDNotificationsQueue> _notificationsQueue;
  std::string _iconKey;
  engine::EventHandle _achievedHandle = 0;
};

}  // namespace isle
