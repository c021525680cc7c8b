// Feeds rules documents of the cross-promotion server to the rules parser: a document is taken or
// refused whole, and what was taken chooses ads, reports and stores itself, and reads back, without
// a fault. The cache folder does not exist, so nothing is written or deleted.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"
#include "src/adsanalytics/cross_promotion/report_generator.h"

namespace {

class Host : public isle::CrossPromotion::ICrossPromoHost {
 public:
  const std::filesystem::path& CacheDir() const override { return _dir; }
  void Download(const std::string&, const std::filesystem::path&, std::function<void(bool)> done) override {
    done(false);
  }
  bool IsAppInstalled(const std::string& appId, const std::string&) const override { return appId.size() % 2 == 0; }
  bool OpenUrl(const std::string&) const override { return false; }

 private:
  std::filesystem::path _dir = "/nonexistent/isle-fuzz-promocache";
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace isle::CrossPromotion;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Host host;
  engine::Lifetime lifetime;
  const engine::DateTime now(2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc);
  CrossPromoAds::Context context;
  context.statistics = std::make_shared<CrossPromoStatistics>(isle::SaveObject(), [now] { return now.ToLocalTime().Date(); });
  context.host = &host;
  context.hostAlive = lifetime.guard();
  context.appId = "com.isletown.game";
  context.utcNow = [now] { return now; };
  context.localNow = [now] { return now.ToLocalTime(); };
  std::unique_ptr<CrossPromoAds> rules = CrossPromoAds::TryProcessRules(text, context);
  if (rules == nullptr) return 0;
  (void)rules->GetInterstitial();
  (void)rules->GetListOfType(AdType::Banner);
  (void)rules->GetListOfType(AdType::Icon);
  ReportGenerator report;
  rules->GenerateReport(report);
  (void)report.GenerateReport();
  const isle::SaveObject stored = rules->Serialize();
  std::unique_ptr<CrossPromoAds> loaded = CrossPromoAds::ProcessRules(stored, context);
  if (loaded == nullptr) __builtin_trap();  // a document taken once must read back
  return 0;
}
