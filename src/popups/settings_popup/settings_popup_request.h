// The options dialog's request: which tab to show, or none to keep the tab seen last.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

enum class SettingsTabs : std::int32_t { None = 0, Settings = 1, Community = 2, MoreGames = 3 };

std::string_view SettingsTabName(SettingsTabs tab);

class PopupManager;

class SettingsPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "SettingsPopup";
  explicit SettingsPopupRequest(std::optional<SettingsTabs> tab = std::nullopt)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false),
        Tab(tab) {}

  std::optional<SettingsTabs> Tab;
};

// What the heads-up display's settings button does: the dialog on the tab seen last.
void RequestSettingsPopup(PopupManager& popupManager);

}  // namespace isle
