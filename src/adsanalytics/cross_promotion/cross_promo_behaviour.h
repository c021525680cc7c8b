// The running part of the cross-promotion package: it keeps the package's state file (statistics,
// the last rules document, the time of the last accepted report), talks to the cross-promotion
// server every few minutes (rules while it has none or they have expired, else a report of views
// and clicks at most once an hour) and downloads the ads' pictures into its cache. CrossPromoAPI is
// the facade the game starts it through and asks for ads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/storage/save_game/save_file.h"

namespace engine {
class WebForm;
}

namespace isle::Routines {
class RoutineRunner;
}

namespace isle::CrossPromotion {

class CrossPromoStatistics;

// Where the server is: a setting of the run (the game's own server under "crosspromo/" when one is
// named), never built in. Empty: the package serves what it cached and asks nobody.
struct CrossPromoSettings {
  std::string ApiUrl;
  std::string CertificateAuthorityFile;

  static void Configure(CrossPromoSettings settings);
  static const CrossPromoSettings& Current();
};

enum class PlatformType { GooglePlay = 0, iOS = 1, Windows = 2, OSX = 3, Amazon = 4 };

struct CrossPromoConfig {
  std::string AppId;
  bool EnableInterstitials = false;
  bool EnableBanners = false;
  bool EnableIcons = false;
  bool UseSmallAssets = false;
};

struct CrossPromoConstants {
  static constexpr PlatformType CurrentPlatform = PlatformType::GooglePlay;
  static std::filesystem::path CacheDir();
  static std::filesystem::path SaveFilePath() { return CacheDir() / "promo"; }
};

// What a test replaces; the defaults are the run's.
struct CrossPromoDependencies {
  std::filesystem::path cacheDir;  // CrossPromoConstants::CacheDir when empty
  CrossPromoSettings settings;     // CrossPromoSettings::Current when its address is empty
  std::function<engine::DateTime()> utcNow;  // the trusted clock when it runs, else the device's
  std::function<bool(const std::string& appId, const std::string& urlScheme)> isAppInstalled;
  std::string deviceId;
  IRandomProvider* random = nullptr;
  bool startTicking = true;
};

class CrossPromoBehaviour : public ICrossPromoHost {
 public:
  static constexpr const char* ApiVer = "0.1";
  static constexpr const char* LibVer = "2.3.9";
  static constexpr double ServerReportCooldownSeconds = 3600;
  static constexpr double InternalTickTime = 300;
  static constexpr int PostTimeoutSeconds = 60;
  // Pictures larger than this are refused: a full-screen picture is well under a megabyte.
  static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
  static constexpr const char* LastReportDateStorageKey = "LastReportDate";
  static constexpr const char* CrossPromoStatisticsStorageKey = "CrossPromoStatistics";
  static constexpr const char* CrossPromoAdsStorageKey = "CrossPromoAds";

  using Dependencies = CrossPromoDependencies;

  // Loads the state file, rebuilds the stored rules and starts ticking.
  static std::unique_ptr<CrossPromoBehaviour> Create(const CrossPromoConfig& config, Dependencies dependencies = {});
  ~CrossPromoBehaviour() override;
  CrossPromoBehaviour(const CrossPromoBehaviour&) = delete;
  CrossPromoBehaviour& operator=(const CrossPromoBehaviour&) = delete;

  CrossPromoAds* Ads() const { return _ads.get(); }
  const CrossPromoConfig& Config() const { return _config; }
  const std::string& AppId() const { return _appId; }
  CrossPromoStatistics& Statistics() { return *_statistics; }
  engine::DateTime LastReportDate() const { return _lastReportDate; }
  bool IsWaitingForCallback() const { return _waitingForCallback; }

  void CommunicateWithServer();
  void GetRules();
  void TrySendReport();
  std::string GenerateReport(bool extended) const;
  void ProcessResponse(bool success, const std::string& text, bool extended);
  void Serialize();
  // Saves, stops ticking and the downloads; later answers are ignored.
  void Release();

  // ICrossPromoHost
  const std::filesystem::path& CacheDir() const override { return _cacheDir; }
  void Download(const std::string& url, const std::filesystem::path& destination,
                std::function<void(bool success)> done) override;
  bool IsAppInstalled(const std::string& appId, const std::string& urlScheme) const override;
  bool OpenUrl(const std::string& url) const override;

 private:
  CrossPromoBehaviour(const CrossPromoConfig& config, Dependencies dependencies);
  void Initialize();
  CrossPromoAds::Context RulesContext();
  void Post(const std::string& command, bool extended);
  Routines::RoutineRunner& Runner();
  engine::Routine InternalTickRoutine(engine::LifeGuard alive);

  CrossPromoConfig _config;
  Dependencies _dependencies;
  std::filesystem::path _cacheDir;
  std::string _appId;
  std::string _attrDeviceId;
  std::string _attrAdId;
  SaveFile _saveFile;
  std::shared_ptr<CrossPromoStatistics> _statistics;
  std::unique_ptr<CrossPromoAds> _ads;
  engine::DateTime _lastReportDate;
  bool _waitingForCallback = false;
  bool _released = false;
  bool _hadStateFile = false;
  std::unique_ptr<Routines::RoutineRunner> _runner;
  engine::Lifetime _lifetime;
};

class CrossPromoAPI {
 public:
  // None without an application id: nothing runs then.
  static std::unique_ptr<CrossPromoAPI> Create(const CrossPromoConfig& config,
                                               CrossPromoBehaviour::Dependencies dependencies = {});
  static bool CheckConfig(const CrossPromoConfig& config) { return !config.AppId.empty(); }
  ~CrossPromoAPI() { Release(); }

  std::shared_ptr<CrossPromoAd> GetInterstitial();
  // None (not an empty list) while the kind is off or no rules arrived.
  std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> GetBanners();
  std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> GetIcons();
  void Release();

  CrossPromoBehaviour* Behaviour() { return _behaviour.get(); }

 private:
  explicit CrossPromoAPI(std::unique_ptr<CrossPromoBehaviour> behaviour) : _behaviour(std::move(behaviour)) {}
  std::unique_ptr<CrossPromoBehaviour> _behaviour;
};

}  // namespace isle::CrossPromotion
