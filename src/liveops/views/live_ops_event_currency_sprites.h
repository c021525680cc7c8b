// An event's currencies drawn with the pictures (and names) of the event's downloaded package while
// the package is loaded. Until it is, and after it goes, the shipped look stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/economy/currencies/currency_type.h"

namespace isle {

class CurrencyAssetSettings;
class IAssetRequestHandle;
class IAssetRequester;
class ILoadedAsset;

class LiveOpsEventCurrencySprites {
 public:
  // One currency of the event: its pictures are "<prefix>_Default", "<prefix>_Special" and
  // "<prefix>_SpriteSheet" in the package, its names "<prefix>Singular" and "<prefix>Plural".
  struct Currency {
    CurrencyType type;
    std::string prefix;
    bool withNames = true;
  };

  LiveOpsEventCurrencySprites() = default;
  ~LiveOpsEventCurrencySprites() { Deinitialize(); }
  LiveOpsEventCurrencySprites(const LiveOpsEventCurrencySprites&) = delete;
  LiveOpsEventCurrencySprites& operator=(const LiveOpsEventCurrencySprites&) = delete;

  // Asks for the package over the event's window; no requester or no key keeps the shipped look.
  void Initialize(IAssetRequester* requester, const std::string& packageKey, engine::DateTime from, engine::DateTime to,
                  std::vector<Currency> currencies);
  // Lets the package go and puts the shipped look back.
  void Deinitialize();

  // The currencies drawn from the package now.
  const std::vector<CurrencyType>& AppliedCurrencies() const { return _appliedTypes; }

 private:
  void Apply(const std::shared_ptr<const ILoadedAsset>& asset);
  void Restore();

  std::vector<Currency> _currencies;
  std::unique_ptr<IAssetRequestHandle> _request;
  // The shipped looks of the currencies drawn from the package, to put back.
  std::vector<CurrencyType> _appliedTypes;
  std::vector<std::shared_ptr<const CurrencyAssetSettings>> _shipped;
  engine::Lifetime _requestLifetime;
};

}  // namespace isle
