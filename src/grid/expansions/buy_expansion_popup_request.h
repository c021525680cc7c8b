// The request for the dialog that offers an expansion block for cash or gold.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class ExpansionBlockBase;

class BuyExpansionPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "BuyExpansionPopup";

  // The block outlives the request's popup: blocks live as long as their island.
  explicit BuyExpansionPopupRequest(ExpansionBlockBase& expansionBlock)
      : PopupRequest(isle::PopupType(PopupTypeName)), _expansionBlock(expansionBlock) {}

  ExpansionBlockBase& ExpansionBlock() const { return _expansionBlock; }
  // A block bought elsewhere before the request's turn is not offered again.
  bool IsValid() const override;

 private:
  ExpansionBlockBase& _expansionBlock;
};

}  // namespace isle
