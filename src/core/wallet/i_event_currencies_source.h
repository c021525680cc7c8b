// A timed event that brings currencies of its own. Such a currency exists in the wallet only while
// a registered source declares it.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "src/economy/currencies/currency_type.h"

namespace isle {

class IEventCurrenciesSource {
 public:
  using CurrencyAvailabilityEventHandler = std::function<void(IEventCurrenciesSource& source)>;

  virtual ~IEventCurrenciesSource() = default;

  virtual bool IsAvailable() const = 0;
  virtual const std::vector<CurrencyType>& CurrencyTypes() const = 0;
  // Raised with the source itself when IsAvailable changes.
  virtual engine::Event<IEventCurrenciesSource&>& CurrencyAvailabilityEvent() = 0;
};

}  // namespace isle
