/*
 * Lets the player choose between the local and the remote save when the two conflict. Opening the
 * popup copies the request's actions, levels and save times into members and shows them in two
 * groups. A click locks the popup, warns first if the chosen save has the lower level, then asks
 * for confirmation and runs the action of that side. Cancelling either question unlocks the popup
 * again, while the action's completion callback closes it.
 */
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup.h"

#include <utility>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/backend/cloud_storage/conflict_resolver.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

void CloudStorageConflictGroupView::SetTexts(LumoText* name, LumoText* level, LumoText* date) {
  _name = name;
  _level = level;
  _date = date;
}

// A missing name or date shows as empty text, so nothing from an earlier conflict stays on screen.
// The date comes in as UTC and is shown in the player's local time.
void CloudStorageConflictGroupView::Initialize(const std::optional<std::string>& displayName, std::int32_t level,
                                               std::optional<engine::DateTime> utcDate) {
  if (LumoText* name = _name.get()) name->SetLocalizedString(Localization::Literal(displayName.value_or("")));
  if (LumoText* text = _level.get()) text->SetLocalizedString(Localization::Integer(level));
  if (LumoText* date = _date.get()) {
    date->SetLocalizedString(utcDate ? Localization::Date(utcDate->ToLocalTime(), DateFormatting::DateHourMinute)
                                     : Localization::LiteralEmpty());
  }
}

void CloudStorageConflictPopup::Initialize(PopupManager& popupManager, Model* model,
                                           const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  // Without a model the server and level pointers are not set here, which OnPopupOpen allows for.
  if (model == nullptr) return;
  _vardelServer = &model->GetForever().GetGameServer().VardelServer();
  if (Game* game = model->GetGame()) _xpLevel = &game->XPLevel();
}

void CloudStorageConflictPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  auto conflict = GetRequest<CloudStorageConflictPopupRequest>();
  _localAction = conflict->LocalAction;
  _remoteAction = conflict->RemoteAction;
  _localSaveTime = conflict->UTCSaveTime;
  // With no game there is no level to read, and the local side counts as level 0.
  _localLevel = _xpLevel != nullptr ? _xpLevel->Level() : 0;
  std::optional<std::string> localName;
  // The local name comes from cached account data, which may not be there; the name is then left
  // out.
  if (_vardelServer != nullptr && _vardelServer->CachedMasterAccountUserData() != nullptr) {
    localName = _vardelServer->CachedMasterAccountUserData()->DisplayName;
  }
  std::optional<std::string> remoteName;
  if (const CloudGameState* remote = conflict->RemoteGameState.get()) {
    _remoteSaveTime = remote->PushedDateTime;
    _remoteLevel = remote->PlayerLevel;
    remoteName = remote->DisplayName;
  }
  if (auto* local = _local.get()) local->Initialize(localName, _localLevel, _localSaveTime);
  if (auto* remote = _remote.get()) remote->Initialize(remoteName, _remoteLevel, _remoteSaveTime);
}

void CloudStorageConflictPopup::OnLocalClicked() {
  if (!Interactable()) return;
  // Locked before any question is put, so a second click cannot start another one. The lock is
  // lifted by the cancel buttons of both questions.
  SetInteractable(false);
  // Kept as a function because it runs either at once or later, from the warning's OK button.
  auto confirm = [this] { ShowConfirmation("local", _localLevel, _localSaveTime, _localAction); };
  // Equal levels need no warning. Keeping a local level 12 against a remote 12 goes straight to
  // the confirmation, while keeping 9 against 12 shows the warning first.
  if (_localLevel >= _remoteLevel) {
    confirm();
  } else {
    ShowLevelWarning("conflict.keep_local_warning", _localLevel, _remoteLevel, confirm);
  }
}

void CloudStorageConflictPopup::OnRemoteClicked() {
  if (!Interactable()) return;
  SetInteractable(false);
  auto confirm = [this] { ShowConfirmation("remote", _remoteLevel, _remoteSaveTime, _remoteAction); };
  if (_remoteLevel >= _localLevel) {
    confirm();
  } else {
    // The chosen side's level comes first and the other second, as in OnLocalClicked, so both
    // warning texts get their numbers in the same order.
    ShowLevelWarning("conflict.load_remote_warning", _remoteLevel, _localLevel, confirm);
  }
}

// Puts the first of two questions: OK runs next, which opens the confirmation, and cancel returns
// the player to the choice.
void CloudStorageConflictPopup::ShowLevelWarning(const char* warningKey, std::int32_t firstLevel,
                                                 std::int32_t secondLevel, std::function<void()> next) {
  auto warning = std::make_shared<GenericPopupRequest>("cloudstorage_conflict_level_warning");
  // The player has to answer with one of the two buttons, since cancel is what unlocks the popup
  // behind. The callbacks run after this method has returned and use this popup, so they are bound
  // to its _lifetime.
  warning->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key("conflict_title"),
                Localization::Concat({Localization::Format(Localization::Key(warningKey),
                                                           {Localization::Integer(firstLevel), Localization::Integer(secondLevel)}),
                                      Localization::LiteralNewLine(), Localization::Key("cannot_be_undone")}))
      .SetLeftOkButton(_lifetime.Bind(std::move(next)))
      .SetRightCancelButton(_lifetime.Bind([this] { SetInteractable(true); }));
  GetPopupManager()->RequestInActiveSequence(warning);
}

void CloudStorageConflictPopup::ShowConfirmation(std::string_view choice, std::int32_t level,
                                                 const engine::DateTime& saveTime, const Action& action) {
  // Counted each time the question is put, also when the player then steps back.
  Analytics::CloudConflictAction(choice, level, saveTime);
  auto confirmation = std::make_shared<GenericPopupRequest>("cloudstorage_conflict_confirm");
  confirmation->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key("conflict_title"),
                Localization::Concat({Localization::Key("confirmspend.sure"), Localization::LiteralNewLine(),
                                      Localization::Key("conflict.warning")}))
      .SetLeftOkButton(_lifetime.Bind([this, action] {
        // The action is captured by value because OnConflictCallback clears the member it came
        // from. If the action calls back before it returns, the copy keeps the running function
        // alive.
        if (action) action(_lifetime.Bind([this] { OnConflictCallback(); }));
      }))
      .SetRightCancelButton(_lifetime.Bind([this] { SetInteractable(true); }));
  GetPopupManager()->RequestInActiveSequence(confirmation);
}

// Runs when the chosen action reports that it is done. Both actions are dropped, with whatever
// they captured, before the popup asks to be closed.
void CloudStorageConflictPopup::OnConflictCallback() {
  _localAction = nullptr;
  _remoteAction = nullptr;
  ClosePopupRequest();
}

}  // namespace isle
