// What the player has seen and tapped of the cross-promotion ads: totals per ad and campaign until
// the server accepts a report of them, and today's views per ad, campaign and promoted game, which
// the rules' daily caps read. Kept in the package's own state file, not in the game's save.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "src/storage/save_game/save_object.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle::CrossPromotion {

class Ad;
class AdCampaign;
class ReportGenerator;

class CrossPromoStatistics : public ICanSerialize {
 public:
  static constexpr const char* AdViewsKey = "AdViews";
  static constexpr const char* AdClicksKey = "AdClicks";
  static constexpr const char* CampaignViewsKey = "CampaignViews";
  static constexpr const char* CampaignClicksKey = "CampaignClicks";
  static constexpr const char* ViewsTodayDateKey = "ViewsTodayDate";
  static constexpr const char* AdViewsTodayKey = "AdViewsToday";
  static constexpr const char* CampaignViewsTodayKey = "CampaignViewsToday";
  static constexpr const char* GameViewsTodayKey = "GameViewsToday";

  using Counts = OrderedMap<std::string, std::uint32_t>;
  // The local midnight of today; the trusted clock's in the game.
  using TodayFunction = std::function<engine::DateTime()>;

  // A branch whose values are of the wrong kind starts empty rather than failing the package.
  CrossPromoStatistics(SaveObject storage, TodayFunction today);

  static std::string GetKey(std::uint32_t id) { return std::to_string(id); }
  // 0 for a key that is not a decimal number.
  static std::uint32_t GetId(std::string_view key);

  void CheckDay();
  std::uint32_t GetAdViewsToday(std::uint32_t adId);
  std::uint32_t GetGameViewsToday(std::uint32_t gameId);
  std::uint32_t GetCampaignViewsToday(std::uint32_t campaignId);

  void AddAdView(const Ad& ad, const AdCampaign* campaign);
  void AddAdClick(const Ad& ad, const AdCampaign* campaign);
  void AdView(const Ad& ad);
  void GameView(std::uint32_t gameId);
  void CampaignView(std::uint32_t campaignId);
  void AdClick(const Ad& ad);
  void CampaignClick(std::uint32_t campaignId);

  bool AnythingToReport() const;
  void ServerAcceptedReport();
  void GenerateReport(ReportGenerator& report, bool extended) const;

  std::uint32_t GetAdViews(std::uint32_t id) const { return Get(_adViews, id); }
  std::uint32_t GetAdClicks(std::uint32_t id) const { return Get(_adClicks, id); }
  std::uint32_t GetCampaignViews(std::uint32_t id) const { return Get(_campaignViews, id); }
  std::uint32_t GetCampaignClicks(std::uint32_t id) const { return Get(_campaignClicks, id); }
  std::vector<std::string> GetAdIdsForReport() const { return GetUniqueKeys(_adViews, _adClicks); }
  std::vector<std::string> GetCampaignIdsForReport() const { return GetUniqueKeys(_campaignViews, _campaignClicks); }

  SaveObject Serialize() const override;

 private:
  static void Increment(Counts& counts, const std::string& key);
  static std::uint32_t Get(const Counts& counts, std::uint32_t id);
  static std::vector<std::string> GetUniqueKeys(const Counts& first, const Counts& second);

  SaveObject _storage;
  TodayFunction _today;
  Counts _adViews;
  Counts _adClicks;
  Counts _campaignViews;
  Counts _campaignClicks;
  engine::DateTime _viewsTodayDate;
  Counts _adViewsToday;
  Counts _campaignViewsToday;
  Counts _gameViewsToday;
};

}  // namespace isle::CrossPromotion
