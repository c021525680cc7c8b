/*
 * Asks the block afresh at each call, so the answer follows its current state.
 */
#include "src/grid/expansions/buy_expansion_popup_request.h"

#include "src/grid/expansions/expansion_block.h"

namespace isle {

bool BuyExpansionPopupRequest::IsValid() const { return _expansionBlock.CanPurchase(); }

}  // namespace isle
