/*
 * Swaps entries of the shared CurrencySpriteAssetCollection for ones read out of a requested
 * package, and swaps them back. Initialize makes the request and its answers go to Apply, which
 * calls Restore first, so entries of two packages are never mixed. _appliedTypes and _shipped run
 * in parallel: index i in both is one replaced currency and the entry it had before.
 */
#include "src/liveops/views/live_ops_event_currency_sprites.h"

#include <utility>

#include "engine/core/log.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/economy/currencies/views/remote_currency_sprites.h"

namespace isle {

void LiveOpsEventCurrencySprites::Initialize(IAssetRequester* requester, const std::string& packageKey,
                                             engine::DateTime from, engine::DateTime to,
                                             std::vector<Currency> currencies) {
  Deinitialize();
  // Stored before the request is made, because an answer given within Request already runs Apply,
  // which walks this list.
  _currencies = std::move(currencies);
  if (requester == nullptr || packageKey.empty()) return;
  // Content already loaded is answered within the call.
  _request = requester->Request(packageKey, from, to,
                                [this, guard = _requestLifetime.guard()](std::shared_ptr<const ILoadedAsset> asset) {
                                  if (guard) Apply(asset);
                                });
}

void LiveOpsEventCurrencySprites::Deinitialize() {
  // Cancelled before the rest is torn down, so that a late answer finds its guard off and can't
  // apply pictures after Restore.
  _requestLifetime.Cancel();
  _request = nullptr;
  Restore();
  _currencies.clear();
}

void LiveOpsEventCurrencySprites::Apply(const std::shared_ptr<const ILoadedAsset>& asset) {
  Restore();
  if (asset == nullptr) return;
  for (const Currency& currency : _currencies) {
    if (!CurrencySpriteAssetCollection::ContainsAsset(currency.type)) continue;
    // Fetched before UpdateAsset replaces it, or there would be nothing to put back.
    const std::shared_ptr<const CurrencyAssetSettings> shipped = CurrencySpriteAssetCollection::GetAsset(currency.type);
    const RemoteCurrencySprites::ReadResult read =
        RemoteCurrencySprites::TryCreateFromLoadedAsset(currency.type, currency.prefix, *asset, currency.withNames);
    if (read.sprites == nullptr) {
      // A package without a currency's pictures keeps the shipped ones.
      engine::Log::Warning("[LiveOpsEventCurrencySprites] " + std::string(CurrencyEnumExtensions::ToCurrencyString(currency.type)) + ": " + read.error);
      continue;
    }
    CurrencySpriteAssetCollection::UpdateAsset(*read.sprites);
    _appliedTypes.push_back(currency.type);
    _shipped.push_back(shipped);
  }
}

void LiveOpsEventCurrencySprites::Restore() {
  for (std::size_t i = 0; i < _appliedTypes.size(); ++i) {
    CurrencySpriteAssetCollection::UpdateAsset(_appliedTypes[i], _shipped[i]);
  }
  _appliedTypes.clear();
  _shipped.clear();
}

}  // namespace isle
