// Decides when a crane offer starts and ends: after the player declined the hire-or-buy popup often
// enough, the next offer of the balance data's order runs for its duration, then a cooldown follows
// before another may start. The state is kept in the save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/buildings/crane_offers/crane_offer.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class CraneOfferManagerProperties;

class CraneOfferManager final : public IStorable {
 public:
  static constexpr std::string_view HireCraneCloseCountKey = "HireCraneCloseCount";
  static constexpr std::string_view CooldownTimeKey = "CooldownTime";
  static constexpr std::string_view CurrentOfferIndexKey = "CurrentOfferIndex";
  static constexpr std::string_view ActiveCraneOfferBaseKeyKey = "ActiveCraneOfferBaseKey";
  static constexpr std::string_view ActiveCraneOfferKey = "ActiveCraneOffer";

  // Every service outlives the manager.
  CraneOfferManager(StorageDictionary storage, const CraneOfferManagerProperties& properties,
                    const CraneOffer::Services& services, Balance& balance, GameStats& gameStats,
                    CraneManager& craneManager, const CraneIAPManager& craneIAPManager);
  ~CraneOfferManager() override;
  CraneOfferManager(const CraneOfferManager&) = delete;
  CraneOfferManager& operator=(const CraneOfferManager&) = delete;

  // The running offer, or null.
  isle::CraneOffer* CraneOffer() const { return _craneOffer.get(); }
  std::int32_t HireCraneCloseCount() const { return _hireCraneCloseCount; }
  std::int32_t CurrentOfferIndex() const { return _currentOfferIndex; }
  const std::optional<engine::DateTime>& CooldownTime() const { return _cooldownTime; }

  StorageDictionary Serialize() const override;

  // The new current offer, or null when one ended.
  engine::Event<isle::CraneOffer*> OfferChangedEvent;

 private:
  void OnHireCraneCanceled();
  void TryStartOffer();
  std::unique_ptr<isle::CraneOffer> CreateOffer(std::int32_t index) const;
  std::unique_ptr<isle::CraneOffer> MakeOffer(const CraneOfferBaseProperties& properties,
                                              std::optional<StorageDictionary> storage) const;
  void SetOffer(std::unique_ptr<isle::CraneOffer> offer);
  void OnOfferExpired();
  double LargestCooldownMinutes() const;

  StorageDictionary _storage;
  const CraneOfferManagerProperties& _properties;
  CraneOffer::Services _services;
  Balance& _balance;
  GameStats& _gameStats;
  CraneManager& _craneManager;
  const CraneIAPManager& _craneIAPManager;
  std::int32_t _hireCraneCloseCount = 0;
  std::int32_t _currentOfferIndex = 0;
  std::optional<engine::DateTime> _cooldownTime;
  std::unique_ptr<isle::CraneOffer> _craneOffer;
  engine::EventHandle _canceledHandle = 0;
  engine::EventHandle _expiredHandle = 0;
};

}  // namespace isle
