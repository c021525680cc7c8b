/*
 * Checks the server's answer to a pull and adds at most one multi-currency sale for it. The
 * balance settings and an already running sale can each refuse it before the answer is read. Then
 * the length and the list of sale types are parsed, and an answer without a usable length or a
 * known type adds nothing. The trigger keeps no state of its own between pulls: what stops a
 * second sale is the query's active event.
 */
#include "src/liveops/triggers/tavik_server_iap_sale_event_trigger.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/event_managers/live_ops_events_manager.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/liveops/events/live_ops_event_error_logger.h"

namespace isle {

namespace {

// Missing and malformed values both give the lowest double, which the caller's test for more than
// zero refuses just as it refuses "0".
double ParseSeconds(const std::map<std::string, std::string>& properties) {
  const auto found = properties.find("saleseconds");
  if (found == properties.end()) return std::numeric_limits<double>::lowest();
  double value = 0;
  const std::string& text = found->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "3600" passes, "3600s" stops early and is refused. The finite
  // check is needed because from_chars also reads "inf" and "nan".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::numeric_limits<double>::lowest();
  }
  return value;
}

}  // namespace

TavikServerIAPSaleEventTrigger::TavikServerIAPSaleEventTrigger(LiveOpsEventsManager& eventsManager,
                                                               const LiveOpsEventQuery& multiCurrencySaleQuery,
                                                               LiveOpsEventDependencies dependencies)
    : _eventsManager(eventsManager), _multiCurrencySaleQuery(multiCurrencySaleQuery), _dependencies(dependencies) {}

void TavikServerIAPSaleEventTrigger::OnPullRequestCompleted(const std::map<std::string, std::string>& serverProperties) {
  const MultiCurrencyIAPSaleEventTriggerProperties* settings = _dependencies.MultiCurrencyIAPSaleEventTriggerProperties;
  // Without settings the sale is let through; settings can just narrow who may run one.
  if (settings != nullptr && !settings->Allows(SaleSource::TavikServer)) return;
  // Pulls that repeat the same answer while a sale runs neither restart nor lengthen it.
  if (_multiCurrencySaleQuery.ActiveEvent() != nullptr) return;
  const auto type = serverProperties.find("saletype");
  const std::string saleType = type != serverProperties.end() ? type->second : "";
  const double seconds = ParseSeconds(serverProperties);
  // A year at most: a longer "sale" is no answer this server gives.
  if (!(seconds > 0) || seconds > 366.0 * 24 * 3600 || saleType.empty()) return;
  bool cash = false;
  bool gold = false;
  std::size_t begin = 0;
  // For "cash,gold" the pieces start at 0 and 5, and begin then becomes 10, past the size of 9.
  // Because of the <=, a trailing comma yields one last empty piece, which is logged as unknown.
  // Matching is exact, so " gold" with a space is unknown too.
  while (begin <= saleType.size()) {
    const std::size_t comma = std::min(saleType.find(',', begin), saleType.size());
    const std::string piece = saleType.substr(begin, comma - begin);
    if (piece == CashSale) {
      cash = true;
    } else if (piece == GoldSale) {
      gold = true;
    } else {
      // An unknown piece is skipped without cancelling the rest: "cash,gems" still gives a cash
      // sale.
      LiveOpsEventErrorLogger::LogWarning("Unknown sale type: " + piece);
    }
    begin = comma + 1;
  }
  if (!cash && !gold) return;
  const AntiCheatDateTime* clock = _dependencies.Clock != nullptr ? _dependencies.Clock : AntiCheatDateTime::OfRun();
  // Read once and used for both ends, so the sale lasts exactly the given seconds.
  const engine::DateTime now = clock != nullptr ? clock->UtcNow() : engine::DateTime::UtcNow();
  LiveOpsEventCommon common;
  common.Id = ReservedLiveOpsEventIds::TavikServerSaleEventId;
  common.Start = now;
  common.End = now.AddSeconds(seconds);
  // At least one of the two is set here. Cash alone gives Cash; gold alone, or both together,
  // gives Gold.
  const auto iapType =
      cash && !gold ? MultiCurrencyIAPSaleEvent::IAPType::Cash : MultiCurrencyIAPSaleEvent::IAPType::Gold;
  _eventsManager.AddLiveOpsEvent(std::make_shared<MultiCurrencyIAPSaleEvent>(common, _dependencies, iapType), true);
}

}  // namespace isle
