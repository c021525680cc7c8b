// One rules document of the cross-promotion server, parsed: the promotable games, the ads of three
// kinds with weights and daily caps, and the campaigns that push chosen ads first. While it lives it
// keeps the picture cache in step with its ads, and it hands out ads chosen by weight within the
// caps. Everything in the document is outside input: a document that does not read is refused whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "src/storage/save_game/save_object.h"

namespace isle {
class IRandomProvider;
}

namespace isle::CrossPromotion {

class CrossPromoStatistics;
class ReportGenerator;

enum class AdType { Interstitial = 0, Banner = 1, Icon = 2, Count = 3 };
std::string_view AdTypeName(AdType type);

// What the rules need of the service: the picture cache, its downloads and the device.
class ICrossPromoHost {
 public:
  virtual ~ICrossPromoHost() = default;
  virtual const std::filesystem::path& CacheDir() const = 0;
  // Calls back once, on the main thread, unless the host is gone; the file is whole or absent.
  virtual void Download(const std::string& url, const std::filesystem::path& destination,
                        std::function<void(bool success)> done) = 0;
  virtual bool IsAppInstalled(const std::string& appId, const std::string& urlScheme) const = 0;
  // Opens a store page; false when the address was refused.
  virtual bool OpenUrl(const std::string& url) const = 0;
};

struct AdGame {
  std::uint32_t Id = 0;
  std::int32_t MaxViews = 0;
  std::string Name;
  std::string AppId;
  std::string DownloadUrl;
  std::string UrlScheme;
  bool IsCurrentGame = false;
};

class Ad {
 public:
  std::uint32_t Id = 0;
  std::shared_ptr<const AdGame> Game;
  AdType Type = AdType::Interstitial;
  std::int32_t Weight = 0;
  std::int32_t MaxViews = 0;
  std::string AssetUrl;
  std::filesystem::path AssetFile;  // empty when the address names no picture file we would keep

  bool Downloaded() const;
  std::optional<std::string> LoadImage() const;
  bool UsesFile(const std::string& fileName) const { return !AssetFile.empty() && AssetFile.filename() == fileName; }
  bool IsMaxedOut(CrossPromoStatistics& statistics) const;
  std::string CreativeName() const;

  bool downloading = false;
  bool downloadFailed = false;
};

class AdBucket {
 public:
  explicit AdBucket(bool skipInstalledGames = false) : _skipInstalledGames(skipInstalledGames) {}
  void Add(std::shared_ptr<Ad> ad) { _adList.push_back(std::move(ad)); }
  const std::vector<std::shared_ptr<Ad>>& Ads() const { return _adList; }
  bool SkipInstalledGames() const { return _skipInstalledGames; }

 private:
  std::vector<std::shared_ptr<Ad>> _adList;
  bool _skipInstalledGames;
};

class AdCampaign {
 public:
  std::uint32_t Id = 0;
  std::int32_t MaxViews = 1;
  engine::DateTime StartDate;
  engine::DateTime EndDate;
  AdBucket Buckets[static_cast<int>(AdType::Count)];

  const AdBucket& GetBucket(AdType type) const { return Buckets[static_cast<int>(type)]; }
  bool IsActive(CrossPromoStatistics& statistics, engine::DateTime localNow) const;
};

// One ad as the game receives it: its picture's bytes, read from the cache when it was handed out,
// and its own once-only view and click. It stays usable after the rules that made it are replaced.
class CrossPromoAd {
 public:
  CrossPromoAd(std::shared_ptr<CrossPromoStatistics> statistics, ICrossPromoHost* host, engine::LifeGuard hostAlive,
               std::string currentAppId, std::shared_ptr<const Ad> ad, std::shared_ptr<const AdCampaign> campaign,
               std::string picture, bool installed);

  std::uint32_t Id() const { return _ad->Id; }
  AdType Type() const { return _ad->Type; }
  const std::string& DisplayName() const { return _ad->Game->Name; }
  std::string CreativeName() const { return _ad->CreativeName(); }
  // The encoded picture (PNG or JPEG); empty after Release.
  const std::string& Picture() const { return _picture; }
  bool IsValid() const { return !_picture.empty(); }
  bool IsInstalled() const { return _installed; }
  bool IsViewed() const { return _viewed; }
  bool IsClicked() const { return _clicked; }

  void AddView();
  // Rectangles as left, bottom, width, height in one space.
  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
  };
  void AddViewIfFullyVisible(const Area& ad, const Area& viewport);
  // A view if none yet, a click once, and the store page on every tap.
  void Click();
  void Release() { _picture.clear(); }

  // The game's store page with the referrer that tells which ad brought the player.
  std::string StoreLink() const;

 private:
  std::shared_ptr<CrossPromoStatistics> _statistics;
  ICrossPromoHost* _host;
  engine::LifeGuard _hostAlive;
  std::string _currentAppId;
  std::shared_ptr<const Ad> _ad;
  std::shared_ptr<const AdCampaign> _campaign;
  std::string _picture;
  bool _installed = false;
  bool _viewed = false;
  bool _clicked = false;
};

class CrossPromoAds : public ICanSerialize {
 public:
  static constexpr const char* RulesVer = "0.2";
  static constexpr std::int32_t RulesDefaultLifeTime = 3600;
  static constexpr const char* JsonRulesStorageKey = "JsonRules";
  static constexpr const char* CreationDateStorageKey = "CreationDate";
  // Larger documents are refused before they are parsed: a real one is a few kilobytes.
  static constexpr std::size_t kMaxDocumentBytes = 256 * 1024;
  // More entries than these in one list are refused as a malformed document.
  static constexpr int kMaxGames = 100;
  static constexpr int kMaxAdsPerType = 200;
  static constexpr int kMaxCampaigns = 50;

  struct Context {
    std::shared_ptr<CrossPromoStatistics> statistics;
    ICrossPromoHost* host = nullptr;
    engine::LifeGuard hostAlive;
    std::string appId;  // the running game's, cleaned
    bool useSmallAssets = false;
    IRandomProvider* random = nullptr;  // the engine's generator when null
    std::function<engine::DateTime()> localNow;  // the trusted clock's local time
    std::function<engine::DateTime()> utcNow;
  };

  // The stored document; none when there is none or it no longer reads.
  static std::unique_ptr<CrossPromoAds> ProcessRules(const SaveObject& storage, const Context& context);
  // A document just received; none (with one warning for a malformed one) when it is no rules.
  static std::unique_ptr<CrossPromoAds> TryProcessRules(std::string_view text, const Context& context);
  // The parse proper; downloads start only when startDownloads is set.
  static std::unique_ptr<CrossPromoAds> ProcessRules(SaveObject storage, std::string_view text, const Context& context,
                                                     engine::DateTime creationDate, bool startDownloads = true);

  ~CrossPromoAds() override;
  CrossPromoAds(const CrossPromoAds&) = delete;
  CrossPromoAds& operator=(const CrossPromoAds&) = delete;

  bool IsValid() const { return _expirationDate > _context.utcNow(); }
  const std::string& RulesTag() const { return _rulesTag; }
  engine::DateTime ExpirationDate() const { return _expirationDate; }
  const AdBucket& GlobalBucket(AdType type) const { return _adBuckets[static_cast<int>(type)]; }
  const std::vector<std::shared_ptr<const AdCampaign>>& Campaigns() const { return _campaigns; }

  std::shared_ptr<CrossPromoAd> GetInterstitial();
  std::vector<std::shared_ptr<CrossPromoAd>> GetListOfType(AdType type);

  void GenerateReport(ReportGenerator& report) const;
  SaveObject Serialize() const override;
  // Stops the downloads; a later answer of one is ignored.
  void Release();

  // Deletes cached pictures no ad of these rules uses; other files stay.
  void CleanCache() const;
  // Starts the next download, one at a time, alternating between the kinds.
  void StartDownloads();
  bool IsDownloading() const { return _downloadIndex.has_value(); }

 private:
  CrossPromoAds(SaveObject storage, Context context, std::string jsonRules, std::string rulesTag,
                engine::DateTime creationDate, std::int32_t lifetimeSeconds);

  std::vector<std::shared_ptr<Ad>> GetViewableAds(const AdBucket& bucket) const;
  std::shared_ptr<Ad> GetRandomDownloaded(const AdBucket& bucket) const;
  std::shared_ptr<Ad> GetRandomFromList(const std::vector<std::shared_ptr<Ad>>& list) const;
  void ExtendList(std::vector<std::shared_ptr<Ad>>& chosen, const AdBucket& bucket,
                  std::vector<std::shared_ptr<Ad>>& added) const;
  std::shared_ptr<CrossPromoAd> TryCreate(const std::shared_ptr<Ad>& ad,
                                          const std::shared_ptr<const AdCampaign>& campaign) const;
  bool IsInstalled(const Ad& ad) const;
  void DownloadNext();

  SaveObject _storage;
  Context _context;
  std::string _jsonRules;
  AdBucket _adBuckets[static_cast<int>(AdType::Count)];
  std::vector<std::shared_ptr<const AdCampaign>> _campaigns;
  std::string _rulesTag;
  engine::DateTime _creationDate;
  engine::DateTime _expirationDate;
  // The download order and where it stands; none when no download routine runs.
  std::vector<std::shared_ptr<Ad>> _downloadQueue;
  std::optional<std::size_t> _downloadIndex;
  engine::Lifetime _lifetime;
};

}  // namespace isle::CrossPromotion
