// A cross-promotion host for tests: a cache folder of its own, pictures placed by hand, downloads
// recorded rather than fetched, store links recorded rather than opened, and a clock that a test
// moves.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "engine/core/testing/temp_folder.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"

namespace isle::CrossPromotion::testing {

// The smallest PNG header: enough for the cache, which only keeps bytes.
inline std::string PngBytes() { return std::string("\x89PNG\r\n\x1a\n", 8) + "picture"; }

class FakeHost : public ICrossPromoHost {
 public:
  FakeHost() { std::filesystem::create_directories(_cacheDir); }
  const std::filesystem::path& CacheDir() const override { return _cacheDir; }
  void Download(const std::string& url, const std::filesystem::path& destination,
                std::function<void(bool)> done) override {
    downloads.push_back(url);
    if (answerDownloads) {
      std::ofstream(destination, std::ios::binary) << PngBytes();
      done(true);
    }
  }
  bool IsAppInstalled(const std::string& appId, const std::string&) const override {
    return installed.contains(appId);
  }
  bool OpenUrl(const std::string& url) const override {
    opened.push_back(url);
    return true;
  }
  void PutPicture(const std::string& name) const { std::ofstream(_cacheDir / name, std::ios::binary) << PngBytes(); }

  std::vector<std::string> downloads;
  bool answerDownloads = false;
  std::set<std::string> installed;
  mutable std::vector<std::string> opened;
  engine::Lifetime lifetime;

 private:
  engine::testing::TempFolder _folder;
  std::filesystem::path _cacheDir = _folder.path() / "promocache";
};

// Today is 2026-03-10, noon local time, until a test moves it.
struct Clock {
  engine::DateTime localNow = engine::DateTime(2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Local);
  engine::DateTime Today() const { return localNow.Date(); }
};

inline CrossPromoAds::Context MakeContext(FakeHost& host, Clock& clock,
                                          std::shared_ptr<CrossPromoStatistics> statistics,
                                          IRandomProvider* random = nullptr) {
  CrossPromoAds::Context context;
  context.statistics = std::move(statistics);
  context.host = &host;
  context.hostAlive = host.lifetime.guard();
  context.appId = "com.isletown.game";
  context.random = random;
  context.localNow = [&clock] { return clock.localNow; };
  context.utcNow = [&clock] { return clock.localNow.ToUniversalTime(); };
  return context;
}

}  // namespace isle::CrossPromotion::testing
