/*
 * Holds the sales that lower the prices of islands and expansion blocks. Both kinds are built from
 * JSON when their required fields can be read, or restored from storage with defaults for absent
 * values. Serialize adds the sale's own fields to the base's dictionary under the keys that the
 * storage constructor reads, so both sides must change together. Equality asks the base first and
 * then compares the sale's own terms.
 */
#include "src/liveops/events/land_sale_events.h"

#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/live_ops_event_error_logger.h"

namespace isle {

// ---- IslandSaleEvent

IslandSaleEvent::IslandSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                                 IslandDiscountType activeDiscountType, engine::Decimal discountMultiplier)
    : LiveOpsEvent(common, dependencies),
      _activeDiscountType(activeDiscountType),
      _discountMultiplier(ClampDiscountMultiplier(discountMultiplier)) {}

// An absent multiplier becomes One, which leaves prices as they are. The base gets a copy of the
// storage, so the fields can still be read from it here.
IslandSaleEvent::IslandSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(storage, dependencies),
      _activeDiscountType(storage.GetEnum<IslandDiscountType>(ActiveDiscountTypeKey, IslandDiscountType::TimedPrice)),
      _discountMultiplier(storage.Get<engine::Decimal>(DiscountMultiplierKey, engine::Decimal::One)) {}

std::unique_ptr<IslandSaleEvent> IslandSaleEvent::FromJson(const Json::MiniJsonDictionary& json,
                                                           const LiveOpsEventDependencies& dependencies,
                                                           const LiveOpsEventCommon& common) {
  const auto discountType = json.TryGetEnum<IslandDiscountType>("discount_type");
  const auto multiplier = json.TryGetValue<engine::Decimal>("discount_multiplier");
  if (!discountType || !multiplier) return nullptr;
  // The caller's shared fields are const, so the cancelled flag is cleared on a copy and the new
  // sale starts as not cancelled.
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<IslandSaleEvent>(running, dependencies, *discountType, *multiplier);
}

bool IslandSaleEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  // The cast gives null for another kind of event, which then counts as unequal instead of being
  // read as an island sale.
  const auto* sale = dynamic_cast<const IslandSaleEvent*>(other);
  return sale != nullptr && _activeDiscountType == sale->_activeDiscountType &&
         _discountMultiplier == sale->_discountMultiplier;
}

StorageDictionary IslandSaleEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  storage.SetEnum(ActiveDiscountTypeKey, _activeDiscountType);
  storage.Set(DiscountMultiplierKey, _discountMultiplier);
  return storage;
}

bool IslandSaleEvent::TryGetStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  // Cleared before returning, so the caller never keeps a request from an earlier call.
  request = nullptr;
  return NoStartAnnouncementPopup("IslandSaleEvent");
}

// ---- ExpansionSaleEvent

ExpansionSaleEvent::ExpansionSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                                       ExpansionDiscountType activeDiscountType)
    : LiveOpsEvent(common, dependencies), _activeDiscountType(activeDiscountType) {}

// A stored sale without a discount type is restored as a Cash sale.
ExpansionSaleEvent::ExpansionSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(storage, dependencies),
      _activeDiscountType(storage.GetEnum<ExpansionDiscountType>(ActiveDiscountTypeKey, ExpansionDiscountType::Cash)) {}

// The discount type is the one field required here; a multiplier in the JSON isn't read, because
// DiscountMultiplier returns a fixed 0.5.
std::unique_ptr<ExpansionSaleEvent> ExpansionSaleEvent::FromJson(const Json::MiniJsonDictionary& json,
                                                                 const LiveOpsEventDependencies& dependencies,
                                                                 const LiveOpsEventCommon& common) {
  const auto discountType = json.TryGetEnum<ExpansionDiscountType>("discount_type");
  if (!discountType) return nullptr;
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<ExpansionSaleEvent>(running, dependencies, *discountType);
}

bool ExpansionSaleEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  const auto* sale = dynamic_cast<const ExpansionSaleEvent*>(other);
  // The type is the only term to compare, as the multiplier is the same for all expansion sales.
  return sale != nullptr && _activeDiscountType == sale->_activeDiscountType;
}

StorageDictionary ExpansionSaleEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  // Only the type is added; the fixed multiplier needs no key of its own.
  storage.SetEnum(ActiveDiscountTypeKey, _activeDiscountType);
  return storage;
}

bool ExpansionSaleEvent::TryGetStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  request = nullptr;
  return NoStartAnnouncementPopup("ExpansionSaleEvent");
}

}  // namespace isle
