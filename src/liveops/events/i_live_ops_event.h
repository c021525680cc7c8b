// What views ask of a running live event. A sale also answers as a discount event.
#pragma once

namespace isle {

class IDiscountEvent;

class ILiveOpsEvent {
 public:
  virtual ~ILiveOpsEvent() = default;
  // None when the event lowers no prices.
  virtual const IDiscountEvent* AsDiscountEvent() const { return nullptr; }
};

}  // namespace isle
