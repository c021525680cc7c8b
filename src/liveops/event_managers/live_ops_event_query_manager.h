// Where the game asks about live events: one cached query per type, kind of building on sale and
// currency on sale, following the timeline. While a loop runs they are the run's queries, which
// the views read.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "src/economy/iap/store_product_category.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/event_managers/live_ops_event_query.h"

namespace isle {

class IAPStore;
class LiveOpsEventsTimeline;

class LiveOpsEventQueryManager final : public ILiveOpsEventQueryManager, public IShopSaleQueries {
 public:
  // The timeline and the store (may be null) outlive the manager, or Release is called first.
  LiveOpsEventQueryManager(LiveOpsEventsTimeline& timeline, IAPStore* iapStore);
  ~LiveOpsEventQueryManager() override;
  LiveOpsEventQueryManager(const LiveOpsEventQueryManager&) = delete;
  LiveOpsEventQueryManager& operator=(const LiveOpsEventQueryManager&) = delete;

  LiveOpsEventQuery& GetQuery(LiveOpsEventType type) const;
  LiveOpsEventQuery& GetBuildingQuery(BuildingType buildingType) const;
  LiveOpsEventQuery& GetCurrencyQuery(CurrencyType currencyType) const;
  LiveOpsEventQuery& GetQuery(StoreProductCategory category) const;
  // Not cached: a new query on every call, owned by the caller.
  std::unique_ptr<LiveOpsEventQuery> GetQuery(LiveOpsEventQuery::Predicate predicate) const;

  // ILiveOpsEventQueryManager
  engine::Decimal GetXPMultiplier() const override;
  const ILiveOpsEvent* GetActiveEvent(LiveOpsEventType eventType) const override;
  LiveOpsEventQuery* GetBuildingSaleQuery(BuildingType buildingType) const override;
  LiveOpsEventQuery* GetCurrencySaleQuery(CurrencyType currencyType) const override;
  LiveOpsEventQuery* GetStoreProductCategorySaleQuery(StoreProductCategory category) const override;

  // IShopSaleQueries
  const IDiscountEvent* ActiveProductSale(const LumoStoreProduct& product) const override;
  const IDiscountEvent* ActiveCurrencySale(CurrencyType type) const override;

  // The queries stop following; each active event is cleared.
  void Release();

 private:
  LiveOpsEventQuery& Followed(LiveOpsEventQuery* runQuery, std::unique_ptr<LiveOpsEventQuery>& own,
                              LiveOpsEventQuery::Predicate predicate) const;
  void OnStoreInitialized();

  LiveOpsEventsTimeline* _timeline;
  IAPStore* _iapStore;
  engine::EventHandle _storeHandle = 0;
  mutable std::map<LiveOpsEventType, std::unique_ptr<LiveOpsEventQuery>> _eventTypeQueries;
  mutable std::map<BuildingType, std::unique_ptr<LiveOpsEventQuery>> _buildingSaleEventQueries;
  mutable std::map<CurrencyType, std::unique_ptr<LiveOpsEventQuery>> _currencySaleEventQueries;
  mutable std::map<StoreProductCategory, std::unique_ptr<LiveOpsEventQuery>> _iapCategorySaleEventQueries;
  // Every query made to follow the timeline, the run's included, in the order first asked.
  struct Following {
    LiveOpsEventQuery* query;
    engine::LifeGuard alive;
    LiveOpsEventQuery::Predicate predicate;
  };
  mutable std::vector<Following> _following;
};

}  // namespace isle
