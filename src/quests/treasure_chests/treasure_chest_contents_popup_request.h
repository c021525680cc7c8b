// The request for a chest's contents popup: what the chest can hold, with the odds, before paying.
#pragma once

#include <optional>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class TreasureChest;

class TreasureChestContentsPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "TreasureChestContentsPopup";

  // The chest belongs to the chest manager; the popup lets go of it when the game goes.
  // isOnSaleOverride, when given, forces the sale look of the store price.
  explicit TreasureChestContentsPopupRequest(TreasureChest& treasureChest,
                                             std::optional<bool> isOnSaleOverride = std::nullopt)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false),
        _treasureChest(&treasureChest),
        _isOnSaleOverride(isOnSaleOverride) {}

  TreasureChest& Chest() const { return *_treasureChest; }
  const std::optional<bool>& IsOnSaleOverride() const { return _isOnSaleOverride; }

 private:
  TreasureChest* _treasureChest;
  std::optional<bool> _isOnSaleOverride;
};

}  // namespace isle
