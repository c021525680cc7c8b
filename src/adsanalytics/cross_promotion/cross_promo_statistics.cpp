/*
 * Counts views and clicks under ids written as decimal text, in two sets with separate lives. The
 * totals grow until ServerAcceptedReport clears them, while today's views are emptied by CheckDay
 * when the date changes; neither clearing touches the other set. The Add methods spread one view
 * or click over the ad, its game and its campaign, and the ad's own step also tells
 * CrossPromoAnalytics. GenerateReport reads only the totals, and Serialize writes both sets.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/adsanalytics/cross_promotion/cross_promo_analytics.h"
#include "src/adsanalytics/cross_promotion/report_generator.h"

namespace isle::CrossPromotion {

namespace {
CrossPromoStatistics::Counts ReadCounts(const SaveObject& storage, const char* key) {
  try {
    return storage.GetDictionaryUInt(key);
  } catch (const std::exception&) {
    return {};  // a damaged branch loses its counts, never the package
  }
}
}  // namespace

CrossPromoStatistics::CrossPromoStatistics(SaveObject storage, TodayFunction today)
    : _storage(std::move(storage)), _today(std::move(today)) {
  // Each branch is read on its own, so a damaged one empties only itself.
  _adViews = ReadCounts(_storage, AdViewsKey);
  _adClicks = ReadCounts(_storage, AdClicksKey);
  _campaignViews = ReadCounts(_storage, CampaignViewsKey);
  _campaignClicks = ReadCounts(_storage, CampaignClicksKey);
  try {
    // With no stored date the loaded daily counts are taken as today's; an unreadable date is
    // treated the same way below.
    _viewsTodayDate = _storage.Get<engine::DateTime>(ViewsTodayDateKey, _today());
  } catch (const std::exception&) {
    _viewsTodayDate = _today();
  }
  _adViewsToday = ReadCounts(_storage, AdViewsTodayKey);
  _campaignViewsToday = ReadCounts(_storage, CampaignViewsTodayKey);
  _gameViewsToday = ReadCounts(_storage, GameViewsTodayKey);
  // Has to come after the date and the daily counts are loaded, so that counts saved on another
  // day are dropped at once.
  CheckDay();
}

// from_chars stops at the first character that isn't a digit, so "12x" leaves last short of end,
// and "4294967296" overflows; both give 0. GenerateReport relies on this and treats 0 as no id.
std::uint32_t CrossPromoStatistics::GetId(std::string_view key) {
  std::uint32_t id = 0;
  const char* end = key.data() + key.size();
  const auto [last, error] = std::from_chars(key.data(), end, id);
  if (error != std::errc() || last != end) return 0;
  return id;
}

void CrossPromoStatistics::CheckDay() {
  const engine::DateTime today = _today();
  // Compares calendar dates, not elapsed time: 23:59 to 00:01 is a new day after two minutes. A
  // date earlier than the stored one also clears the counts.
  if (today.Date() == _viewsTodayDate.Date()) return;
  _adViewsToday.Clear();
  _gameViewsToday.Clear();
  _campaignViewsToday.Clear();
  _viewsTodayDate = today;
}

// Rolls the day over before reading, which is why the daily getters aren't const; without it a cap
// could be judged on yesterday's views.
std::uint32_t CrossPromoStatistics::GetAdViewsToday(std::uint32_t adId) {
  CheckDay();
  return Get(_adViewsToday, adId);
}

std::uint32_t CrossPromoStatistics::GetGameViewsToday(std::uint32_t gameId) {
  CheckDay();
  return Get(_gameViewsToday, gameId);
}

std::uint32_t CrossPromoStatistics::GetCampaignViewsToday(std::uint32_t campaignId) {
  CheckDay();
  return Get(_campaignViewsToday, campaignId);
}

void CrossPromoStatistics::AddAdView(const Ad& ad, const AdCampaign* campaign) {
  AdView(ad);
  // Only interstitials count towards the promoted game's daily views. An ad without a game, or a
  // null campaign, just skips that counter.
  if (ad.Type == AdType::Interstitial && ad.Game != nullptr) GameView(ad.Game->Id);
  if (campaign != nullptr) CampaignView(campaign->Id);
}

void CrossPromoStatistics::AddAdClick(const Ad& ad, const AdCampaign* campaign) {
  AdClick(ad);
  if (campaign != nullptr) CampaignClick(campaign->Id);
}

void CrossPromoStatistics::AdView(const Ad& ad) {
  // Must precede the increments: otherwise the first view after midnight would join yesterday's
  // count and be wiped by the next read.
  CheckDay();
  Increment(_adViews, GetKey(ad.Id));
  Increment(_adViewsToday, GetKey(ad.Id));
  CrossPromoAnalytics::AdViewed(ad);
}

void CrossPromoStatistics::GameView(std::uint32_t gameId) {
  CheckDay();
  Increment(_gameViewsToday, GetKey(gameId));
}

void CrossPromoStatistics::CampaignView(std::uint32_t campaignId) {
  CheckDay();
  Increment(_campaignViews, GetKey(campaignId));
  Increment(_campaignViewsToday, GetKey(campaignId));
}

// No day check is needed, since clicks are kept only as totals.
void CrossPromoStatistics::AdClick(const Ad& ad) {
  Increment(_adClicks, GetKey(ad.Id));
  CrossPromoAnalytics::AdClicked(ad);
}

void CrossPromoStatistics::CampaignClick(std::uint32_t campaignId) { Increment(_campaignClicks, GetKey(campaignId)); }

// Campaign clicks are left out on purpose of the test: alone they don't call for a report, but
// they stay counted and go out with a later one.
bool CrossPromoStatistics::AnythingToReport() const {
  return !_adViews.Empty() || !_adClicks.Empty() || !_campaignViews.Empty();
}

void CrossPromoStatistics::ServerAcceptedReport() {
  _adViews.Clear();
  _adClicks.Clear();
  _campaignViews.Clear();
  _campaignClicks.Clear();
}

void CrossPromoStatistics::GenerateReport(ReportGenerator& report, bool extended) const {
  if (!extended) return;
  // Held in 64 bits so that adding many 32-bit counts can't wrap; the result is capped at
  // UINT32_MAX when written.
  std::uint64_t sum = 0;
  auto section = [&sum](const std::vector<std::string>& keys, const Counts& views, const Counts& clicks) {
    ReportGenerator::List list;
    for (const std::string& key : keys) {
      const std::uint32_t id = GetId(key);
      const std::uint32_t viewCount = Get(views, id);
      const std::uint32_t clickCount = Get(clicks, id);
      // Drops keys that aren't numbers, such as "abc", and ids with nothing counted, before they
      // can reach the list or the sum.
      if (id == 0 || (viewCount == 0 && clickCount == 0)) continue;
      ReportGenerator::Object entry;
      entry.emplace_back("id", ReportGenerator::Value{std::to_string(id)});
      if (viewCount != 0) entry.emplace_back("views", ReportGenerator::Value{std::to_string(viewCount)});
      if (clickCount != 0) entry.emplace_back("clicks", ReportGenerator::Value{std::to_string(clickCount)});
      list.push_back(ReportGenerator::Value{std::move(entry)});
      sum += std::uint64_t{viewCount} + clickCount;
    }
    return list;
  };
  if (std::vector<std::string> ads = GetAdIdsForReport(); !ads.empty()) {
    report.AddList("ads", section(ads, _adViews, _adClicks));
  }
  if (std::vector<std::string> campaigns = GetCampaignIdsForReport(); !campaigns.empty()) {
    report.AddList("campaigns", section(campaigns, _campaignViews, _campaignClicks));
  }
  // Two ad views and one campaign click give "3".
  report.AddValue("sum", std::to_string(static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, UINT32_MAX))));
}

void CrossPromoStatistics::Increment(Counts& counts, const std::string& key) {
  std::uint32_t* value = counts.Find(key);
  if (value == nullptr) value = &counts.Set(key, 0u);
  // Stops at the largest value; wrapping round to 0 would make a heavily seen ad look unseen.
  if (*value < UINT32_MAX) ++*value;
}

std::uint32_t CrossPromoStatistics::Get(const Counts& counts, std::uint32_t id) {
  const std::uint32_t* value = counts.Find(GetKey(id));
  return value != nullptr ? *value : 0;
}

// Keeps the first map's order and appends what only the second has: keys 7, 9 and 9, 3 give 7, 9,
// 3. An ad that was clicked but has no views is thereby still listed.
std::vector<std::string> CrossPromoStatistics::GetUniqueKeys(const Counts& first, const Counts& second) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : first) keys.push_back(key);
  for (const auto& [key, value] : second) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

SaveObject CrossPromoStatistics::Serialize() const {
  // Starts from the loaded object, so entries this class doesn't write are carried along.
  SaveObject storage = _storage;
  storage.Set(AdViewsKey, _adViews);
  storage.Set(AdClicksKey, _adClicks);
  storage.Set(CampaignViewsKey, _campaignViews);
  storage.Set(CampaignClicksKey, _campaignClicks);
  storage.Set(ViewsTodayDateKey, _viewsTodayDate);
  storage.Set(AdViewsTodayKey, _adViewsToday);
  storage.Set(CampaignViewsTodayKey, _campaignViewsToday);
  storage.Set(GameViewsTodayKey, _gameViewsToday);
  return storage;
}

}  // namespace isle::CrossPromotion
