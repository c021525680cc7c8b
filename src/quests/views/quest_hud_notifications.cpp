/*
 * Announces an achieved quest with a banner at the top of the HUD. The trigger listens to the
 * quests manager and puts a request into the notifications queue; the request says whether it is
 * still worth showing, and fills the banner made by the build function. A click on the banner asks
 * the manager for the quests popup. Since a request may wait in the queue, the manager and the
 * quest are kept together with guards that tell whether they are still alive.
 */
#include "src/quests/views/quest_hud_notifications.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/quests/model/quest.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/services/localization/localization.h"

namespace isle {

using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::StyledText;
using popup_layout::TopLeft;

void QuestCompletedHUDNotificationView::Initialize(IQuestsManager& questsManager, QuestType questType,
                                                   LocalizedString description, LocalizedString title,
                                                   std::string_view fallbackIcon) {
  _questsManager = &questsManager;
  // The banner does not own the manager and may outlast it, so the guard is kept for a later
  // click.
  _managerAlive = questsManager.Guard();
  if (QuestIconView* icon = _parts.icon) {
    icon->Initialize(questType);
    // The fallback is used only when the quest's kind has no picture of its own and a key was
    // given. The object is switched on as well, so that the fallback shows even if it was
    // inactive.
    if (!icon->HasIcon(questType) && icon->MainImage() != nullptr && !fallbackIcon.empty()) {
      icon->MainImage()->gameObject()->SetActive(true);
      icon->MainImage()->SetSprite(engine::SpriteLibrary::Load(std::string(fallbackIcon)));
    }
  }
  if (_parts.titleText != nullptr) _parts.titleText->SetLocalizedString(std::move(title));
  if (_parts.descriptionText != nullptr) _parts.descriptionText->SetLocalizedString(std::move(description));
  // Comes last, when the picture and both texts are already in place.
  HUDNotificationViewBase::Initialize();
}

void QuestCompletedHUDNotificationView::OnClicked() {
  // The guard is read before the manager is touched, since the pointer alone does not show that it
  // is gone.
  if (_questsManager == nullptr || !_managerAlive) return;
  if (!_questsManager->IsPopupRequested()) _questsManager->RequestPopup();
}

// Builds the banner's objects in code and connects them, leaving the picture and texts to be
// filled by Initialize. The root carries the handlers and the banner, while the body below it
// carries everything visible.
QuestCompletedHUDNotificationView* BuildQuestCompletedHUDNotification(engine::RectTransform& parent) {
  constexpr engine::Vector2 kSize{640, 120};
  // The vertical offset is -120 / 2 - 12 = -72: half the banner's height plus a gap of 12.
  engine::RectTransform* rect = Placed("Quest Notification", &parent, {0.5f, 1}, kSize, {0, -kSize.y / 2 - 12});
  engine::RectTransform* body = popup_layout::Stretched("Body", rect);
  engine::Image* panel = Picture(body, "ui/panels/white");
  panel->SetRaycastTarget(true);
  auto* display = rect->gameObject()->AddComponent<HUDNotificationDisplayHandler>();
  display->Configure(body->transform());
  auto* input = rect->gameObject()->AddComponent<HUDNotificationInputHandler>();
  input->Configure(display);
  auto* button = body->gameObject()->AddComponent<LumoButton>();
  button->SetTargetGraphic(panel);
  // The plain pointer can be captured because the button sits on a child of the object that holds
  // the input handler.
  button->onClick.Add([input] { input->OnClicked(); });
  auto* banner = rect->gameObject()->AddComponent<QuestCompletedHUDNotificationView>();
  banner->SetHandlers(display, input);
  QuestCompletedHUDNotificationView::Parts parts;
  // The kind's picture with its smaller one on the lower right, as in the quest rows.
  engine::RectTransform* icon = TopLeft("Icon", body, 16, 14, 92, 92);
  engine::Image* main = Picture(popup_layout::Stretched("Main", icon), "icons/experience");
  engine::Image* child = Picture(Placed("Child", icon, {1, 0}, {46, 46}, {-4, 8}), "icons/experience");
  // The pictures take no raycasts, so a tap on them goes to the panel behind, which is the
  // button's graphic.
  for (engine::Image* image : {main, child}) {
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
  }
  parts.icon = icon->gameObject()->AddComponent<QuestIconView>();
  parts.icon->SetParts(main, child, QuestIconTable::Load());
  // The texts start at 124, which is the icon's left edge of 16, its width of 92 and another gap
  // of 16. Their width of 640 - 144 = 496 ends at 620, leaving 20 free on the right.
  parts.titleText = StyledText(TopLeft("Title", body, 124, 12, kSize.x - 144, 44), TextStyleType::Default_Black,
                               FontSize::Size30, engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  parts.descriptionText = StyledText(TopLeft("Description", body, 124, 60, kSize.x - 144, 44),
                                     TextStyleType::Default_Black, FontSize::Size24, engine::TextAnchor::MiddleLeft,
                                     false, FontSize::Size18);
  banner->SetParts(parts);
  return banner;
}

// Type and description are taken now, while the quest is certainly there, because it may be gone
// when the banner's turn comes.
QuestHUDNotificationRequest::QuestHUDNotificationRequest(Template notificationTemplate, IQuestsManager& questsManager,
                                                         const Quest& quest, std::string_view fallbackIcon)
    : HUDNotificationRequest(std::move(notificationTemplate)),
      _questsManager(questsManager),
      _managerAlive(questsManager.Guard()),
      _quest(quest),
      _questAlive(quest.Guard()),
      _questType(quest.Type()),
      _description(quest.Description()),
      _fallbackIcon(fallbackIcon) {}

// A banner that leads to the popup has no use once the popup is requested. The guard must be
// tested first, as the manager is held by reference.
bool QuestHUDNotificationRequest::IsValid() const {
  return _managerAlive && !_questsManager.IsPopupRequested();
}

void QuestHUDNotificationRequest::InitializeNotification(QuestCompletedHUDNotificationView& notification) {
  const LocalizedString title =
      Localization::Format(Localization::Key("x_completed_exclamation"), {_questsManager.GetQuestTypeLocalization()});
  // A living quest gives its present description; otherwise the one taken when the request was
  // made stands in.
  notification.Initialize(_questsManager, _questType, _questAlive ? _quest.Description() : _description, title,
                          _fallbackIcon);
}

void QuestsHUDNotificationsTrigger::Initialize(IQuestsManager& questsManager, HUDNotificationsQueue& notificationsQueue,
                                               std::string iconKey) {
  // Drops the subscription to an earlier manager before the pointer is overwritten, so a repeated
  // Initialize does not queue each quest twice.
  OnDestroy();
  _questsManager = &questsManager;
  _managerAlive = questsManager.Guard();
  _notificationsQueue = engine::ObjectRef<HUDNotificationsQueue>(&notificationsQueue);
  _iconKey = std::move(iconKey);
  // The handler captures this object, so the handle is kept for OnDestroy to remove it.
  _achievedHandle = questsManager.QuestAchievedEvent.Add([this](Quest& quest) { OnQuestAchieved(quest); });
}

void QuestsHUDNotificationsTrigger::OnQuestAchieved(Quest& quest) {
  HUDNotificationsQueue* queue = _notificationsQueue.get();
  // The queue is held by a reference that can turn null, in which case the quest passes without a
  // banner.
  if (queue == nullptr || _questsManager == nullptr) return;
  queue->EnqueueNotification(
      std::make_shared<QuestHUDNotificationRequest>(&BuildQuestCompletedHUDNotification, *_questsManager, quest, _iconKey));
}

void QuestsHUDNotificationsTrigger::OnDestroy() {
  if (_questsManager == nullptr) return;
  // With the manager gone there is no event left to unsubscribe from.
  if (_managerAlive) _questsManager->QuestAchievedEvent.Remove(_achievedHandle);
  // Cleared so that a second call returns at the top.
  _questsManager = nullptr;
}

}  // namespace isle
