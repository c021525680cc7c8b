// What views ask of a running live event. A sale also answers as a discount event.
#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace isle {

class IDiscountEvent;
class ILoadedAsset;

class ILiveOpsEvent {
 public:
  virtual ~ILiveOpsEvent() = default;
  // None when the event lowers no prices.
  virtual const IDiscountEvent* AsDiscountEvent() const { return nullptr; }
  // None for an event that runs without an end.
  virtual std::optional<engine::DateTime> EndDateTime() const { return std::nullopt; }
  // The pictures and texts downloaded for the event's start; none until they have loaded.
  virtual const ILoadedAsset* StartAsset() const { return nullptr; }
};

}  // namespace isle
