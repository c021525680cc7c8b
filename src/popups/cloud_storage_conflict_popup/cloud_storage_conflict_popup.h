// The two saves side by side (name, level, save time) with keep-this-device and load-the-cloud
// buttons. A choice of the lower level is warned about first, and every choice is confirmed before
// the resolver's action runs; the popup closes when that action reports it is done.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup_request.h"
#include "src/popups/popup_views/popup.h"

namespace isle {

class LumoText;
class VardelServer;
class XPLevel;

class CloudStorageConflictGroupView : public engine::Component {
 public:
  void SetTexts(LumoText* name, LumoText* level, LumoText* date);
  // An empty name when none; no date leaves the date empty.
  void Initialize(const std::optional<std::string>& displayName, std::int32_t level,
                  std::optional<engine::DateTime> utcDate);

 private:
  engine::ObjectRef<LumoText> _name;
  engine::ObjectRef<LumoText> _level;
  engine::ObjectRef<LumoText> _date;
};

class CloudStorageConflictPopup final : public ToggleableInteractionPopup {
 public:
  void SetSides(CloudStorageConflictGroupView* local, CloudStorageConflictGroupView* remote) {
    _local = local;
    _remote = remote;
  }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "cloud_storage_conflict"; }

  void OnLocalClicked();
  void OnRemoteClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;

 private:
  using Action = CloudStorageConflictPopupRequest::ConflictResolutionCallback;
  void ShowLevelWarning(const char* warningKey, std::int32_t firstLevel, std::int32_t secondLevel,
                        std::function<void()> next);
  void ShowConfirmation(std::string_view choice, std::int32_t level, const engine::DateTime& saveTime,
                        const Action& action);
  void OnConflictCallback();

  engine::ObjectRef<CloudStorageConflictGroupView> _local;
  engine::ObjectRef<CloudStorageConflictGroupView> _remote;
  VardelServer* _vardelServer = nullptr;
  XPLevel* _xpLevel = nullptr;
  Action _localAction;
  Action _remoteAction;
  engine::DateTime _localSaveTime;
  engine::DateTime _remoteSaveTime;
  std::int32_t _localLevel = 0;
  std::int32_t _remoteLevel = 0;
  // The warning's and confirmation's buttons may be pressed after this popup is gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
