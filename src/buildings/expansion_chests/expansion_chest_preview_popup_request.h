// The request for the dialog that shows what a chest on a locked expansion holds.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class ExpansionChestProperties;

class ExpansionChestPreviewPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "ExpansionChestPreviewPopup";

  // The properties belong to the balance data, which outlives every popup.
  ExpansionChestPreviewPopupRequest(const isle::ExpansionChestProperties& expansionChestProperties, GameContext context)
      : PopupRequest(isle::PopupType(PopupTypeName), context), _expansionChestProperties(expansionChestProperties) {}

  const isle::ExpansionChestProperties& ExpansionChestProperties() const { return _expansionChestProperties; }

 private:
  const isle::ExpansionChestProperties& _expansionChestProperties;
};

}  // namespace isle
