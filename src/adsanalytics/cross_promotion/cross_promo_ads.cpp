/*
 * Turns a JSON rules text into games, ads and campaigns, and answers requests for ads from them.
 * Parsing builds the games first because ads point at them, then the ad buckets, then campaigns
 * that share those same ad objects; an exception on the way drops the whole result. A request
 * filters a bucket by cached picture, daily caps and game, draws by weight, and wraps the pick
 * with its picture bytes in an object that reports its own view and click. Reports and cap checks
 * use the same statistics object. Downloads form a chain in which each answer starts the next.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/base/format.h"
#include "engine/net/web_request.h"
#include "src/adsanalytics/cross_promotion/cross_promo_debug.h"
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"
#include "src/adsanalytics/cross_promotion/report_generator.h"
#include "src/foundations/json/json_helper.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/i_read_only_list_extensions.h"

namespace isle::CrossPromotion {

namespace {

constexpr std::size_t kMaxTextLength = 256;
constexpr std::size_t kMaxUrlLength = 2048;
constexpr std::size_t kMaxFileNameLength = 128;
constexpr std::int32_t kMaxLifetimeSeconds = 30 * 24 * 3600;

// A malformed document: the message goes into the one warning that refuses it.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An absent value reads as empty and is accepted; a list, object or boolean is refused. The limit
// counts bytes, so text outside ASCII reaches it with fewer characters.
std::string Text(const Json::JsonHelper& json, const std::string& path, std::size_t maxLength = kMaxTextLength) {
  const nlohmann::ordered_json* value = json.LocateProperty(path);
  if (value != nullptr && !value->is_string() && !value->is_number()) {
    throw Malformed("\"" + path + "\" is neither a text nor a number");
  }
  std::string text = json.GetString(path, "");
  if (text.size() > maxLength) throw Malformed("\"" + path + "\" is too long");
  return text;
}

// The default stands in for an absent value only. A value of the wrong kind throws, so it can't
// quietly turn into the default.
std::int32_t Integer(const Json::JsonHelper& json, const std::string& path, std::int32_t defaultValue) {
  const nlohmann::ordered_json* value = json.LocateProperty(path);
  if (value != nullptr && !value->is_string() && !value->is_number()) {
    throw Malformed("\"" + path + "\" is not a number");
  }
  return json.GetInt(path, defaultValue);
}

// An entry without an id gets 0, so several such entries share that id and a lookup by id finds
// the first of them.
std::uint32_t Id(const Json::JsonHelper& json, const std::string& path) {
  const std::int32_t id = Integer(json, path, 0);
  if (id < 0) throw Malformed("\"" + path + "\" is negative");
  return static_cast<std::uint32_t>(id);
}

// The number of elements of a list that may be absent; anything but a list is malformed.
int Count(const Json::JsonHelper& json, const std::string& path, int limit) {
  const nlohmann::ordered_json* value = json.LocateProperty(path);
  if (value == nullptr) return 0;
  if (!value->is_array()) throw Malformed("\"" + path + "\" is not a list");
  // The limit is checked before the narrowing cast, so the size is known to fit an int.
  if (value->size() > static_cast<std::size_t>(limit)) throw Malformed("\"" + path + "\" has too many entries");
  return static_cast<int>(value->size());
}

Json::JsonHelper Element(const Json::JsonHelper& json, const std::string& path) {
  const nlohmann::ordered_json* value = json.LocateProperty(path);
  std::optional<Json::JsonHelper> element = json.GetObject(path);
  if (value == nullptr || !value->is_object() || !element) throw Malformed("\"" + path + "\" is not an object");
  return *element;
}

// The path part of an address after its last "/", without query or fragment.
std::string LastSegment(std::string_view url) {
  // The query and fragment go first, because a slash inside them would otherwise count as the last
  // one: "a/pic.png?from=b/c" gives "pic.png". When neither mark is present both finds return
  // npos, the largest value, and substr keeps the whole text.
  url = url.substr(0, std::min(url.find('?'), url.find('#')));
  const std::size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

// Only a plain picture name is kept in the cache, so no address can reach outside it or over the
// state file.
bool IsPictureFileName(const std::string& name) {
  // Refusing a leading dot also drops a bare ".png", which would pass the ending test below.
  if (name.empty() || name.size() > kMaxFileNameLength || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return false;
  }
  return name.ends_with(".png") || name.ends_with(".jpg");
}

bool IsHttps(const std::string& url) {
  const std::optional<engine::WebAddress> address = engine::ParseWebAddress(url);
  return address && address->scheme == "https" && !address->host.empty();
}

engine::DateTime ParseDate(const std::string& text, const std::string& path) {
  std::optional<engine::DateTime> date = engine::DateTime::ParseIso8601(text);
  if (!date) throw Malformed("\"" + path + "\" is not a date: " + text);
  // A date with a zone is compared in local time, one without is local time already.
  if (date->Kind() == engine::DateTimeKind::Utc) return date->ToLocalTime();
  // The kind is only relabelled here and the clock reading stays as written, so a campaign date
  // without a zone means the same wall-clock time in every region.
  return engine::DateTime::SpecifyKind(*date, engine::DateTimeKind::Local);
}

}  // namespace

std::string_view AdTypeName(AdType type) {
  switch (type) {
    case AdType::Interstitial: return "Interstitial";
    case AdType::Banner: return "Banner";
    case AdType::Icon: return "Icon";
    case AdType::Count: break;
  }
  return "Count";
}

// ---- Ad

bool Ad::Downloaded() const {
  // The error_code form keeps a file system error from throwing; such a file simply counts as not
  // downloaded.
  std::error_code error;
  return !AssetFile.empty() && std::filesystem::is_regular_file(AssetFile, error);
}

std::optional<std::string> Ad::LoadImage() const {
  if (AssetFile.empty()) return std::nullopt;
  std::ifstream file(AssetFile, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // An empty file counts as no picture. CrossPromoAd::IsValid takes empty bytes to mean a released
  // ad, so one must not be handed out like that.
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

// A cap of 0 or less means no cap, and testing that first keeps a negative number from becoming a
// huge unsigned one in the cast. With a cap of 3, the ad is held back once 3 views are counted
// today. The game's own cap applies to interstitials only.
bool Ad::IsMaxedOut(CrossPromoStatistics& statistics) const {
  if (MaxViews > 0 && statistics.GetAdViewsToday(Id) >= static_cast<std::uint32_t>(MaxViews)) return true;
  if (Type == AdType::Interstitial && Game != nullptr && Game->MaxViews > 0 &&
      statistics.GetGameViewsToday(Game->Id) >= static_cast<std::uint32_t>(Game->MaxViews)) {
    return true;
  }
  return false;
}

// Cuts at the last slash and then at the last dot, so "a/summer.v2.png" becomes "summer.v2".
// StoreLink sends this name as the campaign part of the referrer.
std::string Ad::CreativeName() const {
  if (AssetUrl.empty()) return {};
  const std::size_t slash = AssetUrl.rfind('/');
  std::string rest = slash == std::string::npos ? AssetUrl : AssetUrl.substr(slash + 1);
  const std::size_t dot = rest.rfind('.');
  return dot == std::string::npos ? rest : rest.substr(0, dot);
}

// Unlike an ad's cap, a cap of 0 here switches the campaign off. With the default of 1, one view
// today gives 1 < 1, and the campaign rests. The start moment is included and the end moment is
// not. Dates are local, as ParseDate leaves them, so localNow must be local too.
bool AdCampaign::IsActive(CrossPromoStatistics& statistics, engine::DateTime localNow) const {
  return static_cast<std::int64_t>(statistics.GetCampaignViewsToday(Id)) < MaxViews && localNow < EndDate &&
         localNow >= StartDate;
}

// ---- CrossPromoAd

CrossPromoAd::CrossPromoAd(std::shared_ptr<CrossPromoStatistics> statistics, ICrossPromoHost* host,
                           engine::LifeGuard hostAlive, std::string currentAppId, std::shared_ptr<const Ad> ad,
                           std::shared_ptr<const AdCampaign> campaign, std::string picture, bool installed)
    : _statistics(std::move(statistics)),
      _host(host),
      _hostAlive(std::move(hostAlive)),
      _currentAppId(std::move(currentAppId)),
      _ad(std::move(ad)),
      _campaign(std::move(campaign)),
      _picture(std::move(picture)),
      _installed(installed) {}

void CrossPromoAd::AddView() {
  if (_viewed) return;
  // The campaign is null for an ad drawn from the global buckets, so its view is then reported
  // without one.
  _statistics->AddAdView(*_ad, _campaign.get());
  _viewed = true;
}

// Tests all four corners. The viewport's left and bottom edges belong to it, its right and top
// edges do not: with x 0 and width 100, a corner at 0 is inside and one at 100 is outside.
void CrossPromoAd::AddViewIfFullyVisible(const Area& ad, const Area& viewport) {
  if (_viewed) return;
  auto inside = [&viewport](float x, float y) {
    return x >= viewport.x && x < viewport.x + viewport.width && y >= viewport.y && y < viewport.y + viewport.height;
  };
  if (inside(ad.x, ad.y) && inside(ad.x + ad.width, ad.y) && inside(ad.x, ad.y + ad.height) &&
      inside(ad.x + ad.width, ad.y + ad.height)) {
    AddView();
  }
}

void CrossPromoAd::Click() {
  // The view is reported first, so a click is never reported for an ad that has no view.
  AddView();
  if (!_clicked) {
    _statistics->AddAdClick(*_ad, _campaign.get());
    _clicked = true;
  }
  // This ad can outlive the service behind the raw host pointer, so the guard must be checked
  // before the pointer is used.
  if (_host != nullptr && _hostAlive) _host->OpenUrl(StoreLink());
}

// The inner "=" and "&" are written as %3D and %26 so that the three utm fields travel as one
// referrer value. For the app "com.a.b" and the picture "summer.png", an address without a query
// gains "?referrer=utm_source%3Dcom.a.b%26utm_campaign%3Dsummer%26utm_medium%3Dcrosspromo". The ad
// must have a game, which the parser ensures for the ads it puts in a bucket.
std::string CrossPromoAd::StoreLink() const {
  const std::string& url = _ad->Game->DownloadUrl;
  return url + (url.find('?') != std::string::npos ? "&" : "?") + "referrer=utm_source%3D" + _currentAppId +
         "%26utm_campaign%3D" + CreativeName() + "%26utm_medium%3Dcrosspromo";
}

// ---- CrossPromoAds: parsing

std::unique_ptr<CrossPromoAds> CrossPromoAds::ProcessRules(const SaveObject& storage, const Context& context) {
  std::string text;
  // The caller must have set utcNow, because the constructor fills in a default only on its own
  // copy of the context. A stored document without a date counts as created now.
  engine::DateTime creationDate = context.utcNow();
  try {
    text = storage.Get<std::string>(JsonRulesStorageKey, std::string());
    creationDate = storage.Get<engine::DateTime>(CreationDateStorageKey, creationDate);
  } catch (const std::exception& error) {
    CrossPromoDebug().LogWarning(std::string("An error occurred: ") + error.what());
    return nullptr;
  }
  return ProcessRules(storage, text, context, creationDate);
}

// Starts from an empty save object and the present time, so the lifetime runs from the moment of
// receipt.
std::unique_ptr<CrossPromoAds> CrossPromoAds::TryProcessRules(std::string_view text, const Context& context) {
  return ProcessRules(SaveObject(), text, context, context.utcNow());
}

std::unique_ptr<CrossPromoAds> CrossPromoAds::ProcessRules(SaveObject storage, std::string_view text,
                                                           const Context& context, engine::DateTime creationDate,
                                                           bool startDownloads) {
  if (text.size() > kMaxDocumentBytes) {
    CrossPromoDebug().LogWarning("An error occurred: the rules document is too large");
    return nullptr;
  }
  try {
    const Json::JsonHelper json(text);
    // Answers that carry no rules (a report's "status" alone) are not an error.
    if (json.GetString("version", "").empty() || json.GetString("rules.version", "") != RulesVer) return nullptr;
    std::int32_t lifetime = Integer(json, "rules.lifetime", RulesDefaultLifeTime);
    // The upper bound is 30 days, or 2,592,000 seconds. A lifetime of 0 is accepted and puts the
    // expiry at the creation date, so IsValid is false from that moment on.
    if (lifetime < 0 || lifetime > kMaxLifetimeSeconds) throw Malformed("\"rules.lifetime\" is out of range");
    std::string rulesTag = Text(json, "rules.uuid");

    std::vector<std::shared_ptr<const AdGame>> games;
    const int gameCount = Count(json, "rules.games", kMaxGames);
    for (int i = 0; i < gameCount; ++i) {
      const std::string path = engine::Format("rules.games[{0}]", i);
      const Json::JsonHelper element = Element(json, path);
      auto game = std::make_shared<AdGame>();
      game->Id = Id(element, "id");
      game->MaxViews = Integer(element, "cap", 0);
      game->Name = Text(element, "name");
      game->AppId = Text(element, "app_id");
      game->DownloadUrl = Text(element, "download_url", kMaxUrlLength);
      game->UrlScheme = Text(element, "url_scheme");
      // The running game stays in the list, so ads that name it are recognised and dropped below.
      game->IsCurrentGame = game->AppId == context.appId;
      // Only a store page over https is ever opened; a game without one is not promoted.
      if (!game->DownloadUrl.empty() && !IsHttps(game->DownloadUrl)) game->DownloadUrl.clear();
      games.push_back(std::move(game));
    }

    // The constructor is private, so make_unique can't reach it. The object exists before its
    // buckets are filled, and an exception further down destroys it.
    auto made = std::unique_ptr<CrossPromoAds>(
        new CrossPromoAds(std::move(storage), context, std::string(text), std::move(rulesTag), creationDate, lifetime));
    static constexpr const char* kKinds[] = {"interstitial", "banner", "icon"};
    for (int type = 0; type < static_cast<int>(AdType::Count); ++type) {
      AdBucket& bucket = made->_adBuckets[type];
      // Only the global interstitial bucket leaves out installed games. Banners and icons keep
      // them, and each ad handed out carries an installed flag. Campaign buckets keep the default,
      // which does not skip.
      bucket = AdBucket(type == static_cast<int>(AdType::Interstitial));
      const std::string list = std::string("rules.ads.") + kKinds[type];
      const int adCount = Count(json, list, kMaxAdsPerType);
      for (int i = 0; i < adCount; ++i) {
        const std::string path = engine::Format("{0}[{1}]", list, i);
        const Json::JsonHelper element = Element(json, path);
        auto ad = std::make_shared<Ad>();
        ad->Type = static_cast<AdType>(type);
        ad->Id = Id(element, "id");
        ad->Weight = Integer(element, "weight", 0);
        if (ad->Weight < 0) throw Malformed("\"" + path + ".weight\" is negative");
        ad->MaxViews = Integer(element, "cap", 0);
        const std::uint32_t gameId = Id(element, "game");
        ad->AssetUrl = Text(element, "asset", kMaxUrlLength);
        if (context.useSmallAssets && element.LocateProperty("asset_small") != nullptr) {
          ad->AssetUrl = Text(element, "asset_small", kMaxUrlLength);
        }
        const std::string fileName = LastSegment(ad->AssetUrl);
        // When the address doesn't parse or the name is refused, AssetFile stays empty. The ad is
        // still listed, but it is neither downloaded nor shown. Ads whose addresses end in the
        // same file name share one cache file.
        if (engine::ParseWebAddress(ad->AssetUrl) && IsPictureFileName(fileName)) {
          ad->AssetFile = context.host->CacheDir() / fileName;
        }
        const auto game = std::find_if(games.begin(), games.end(), [gameId](const auto& g) { return g->Id == gameId; });
        // An ad with an unknown game is left out without refusing the document. The same goes for
        // a game with no store page or app id, and for the running game. Every ad in a bucket
        // therefore has a game with an app id, and later code uses that pointer without a check.
        if (game == games.end()) continue;
        ad->Game = *game;
        if (ad->Game->DownloadUrl.empty() || ad->Game->AppId.empty() || ad->Game->AppId == context.appId) continue;
        bucket.Add(std::move(ad));
      }
    }

    const int campaignCount = Count(json, "rules.campaigns", kMaxCampaigns);
    for (int i = 0; i < campaignCount; ++i) {
      const std::string path = engine::Format("rules.campaigns[{0}]", i);
      const Json::JsonHelper element = Element(json, path);
      auto campaign = std::make_shared<AdCampaign>();
      campaign->Id = Id(element, "id");
      // An absent cap means one view a day here, while for an ad it means no limit.
      campaign->MaxViews = Integer(element, "cap", 1);
      campaign->StartDate = ParseDate(Text(element, "start").empty() ? "0000-00-00" : Text(element, "start"),
                                      path + ".start");
      campaign->EndDate =
          ParseDate(Text(element, "end").empty() ? "0000-00-00" : Text(element, "end"), path + ".end");
      for (int type = 0; type < static_cast<int>(AdType::Count); ++type) {
        const std::string list = std::string("ads.") + kKinds[type];
        const int idCount = Count(element, list, kMaxAdsPerType);
        for (int k = 0; k < idCount; ++k) {
          const std::uint32_t adId = Id(element, engine::Format("{0}[{1}]", list, k));
          // The id is looked up among ads of the same kind only, and an unknown one is ignored.
          // The campaign receives the same Ad object as the global bucket, so a download made for
          // one serves both.
          for (const auto& ad : made->_adBuckets[type].Ads()) {
            if (ad->Id == adId) {
              campaign->Buckets[type].Add(ad);
              break;
            }
          }
        }
      }
      made->_campaigns.push_back(std::move(campaign));
    }
    // Downloads must wait until the buckets are full, because starting them first deletes cached
    // pictures that no bucket uses.
    if (startDownloads) made->StartDownloads();
    return made;
  } catch (const std::exception& error) {
    CrossPromoDebug().LogWarning(std::string("An error occurred: ") + error.what());
    return nullptr;
  }
}

// The expiry counts from the creation date and not from now, so a document restored from storage
// gets no fresh lifetime.
CrossPromoAds::CrossPromoAds(SaveObject storage, Context context, std::string jsonRules, std::string rulesTag,
                             engine::DateTime creationDate, std::int32_t lifetimeSeconds)
    : _storage(std::move(storage)),
      _context(std::move(context)),
      _jsonRules(std::move(jsonRules)),
      _rulesTag(std::move(rulesTag)),
      _creationDate(creationDate),
      _expirationDate(creationDate.AddSeconds(lifetimeSeconds)) {
  if (!_context.utcNow) _context.utcNow = [] { return engine::DateTime::UtcNow(); };
  if (!_context.localNow) _context.localNow = [] { return engine::DateTime::Now(); };
}

CrossPromoAds::~CrossPromoAds() { Release(); }

void CrossPromoAds::Release() {
  // Cancelling makes the guard held by a running download's callback false, so a late answer
  // doesn't reach this object. The destructor relies on this as well.
  _lifetime.Cancel();
  _downloadIndex.reset();
  _downloadQueue.clear();
}

void CrossPromoAds::GenerateReport(ReportGenerator& report) const { report.AddValue("rules_uuid", _rulesTag); }

SaveObject CrossPromoAds::Serialize() const {
  // Starting from the loaded object keeps its other entries. The rules are stored as their
  // original text, and ProcessRules parses them again on the next load.
  SaveObject storage = _storage;
  storage.Set(JsonRulesStorageKey, std::string_view(_jsonRules));
  storage.Set(CreationDateStorageKey, _creationDate);
  return storage;
}

// ---- Choosing ads

bool CrossPromoAds::IsInstalled(const Ad& ad) const {
  return _context.host != nullptr && ad.Game != nullptr &&
         _context.host->IsAppInstalled(ad.Game->AppId, ad.Game->UrlScheme);
}

std::vector<std::shared_ptr<Ad>> CrossPromoAds::GetViewableAds(const AdBucket& bucket) const {
  std::vector<std::shared_ptr<Ad>> viewable;
  for (const auto& ad : bucket.Ads()) {
    // The caps are read anew on each request, so an ad can drop out during the day without the
    // rules changing.
    if (!ad->Downloaded() || ad->IsMaxedOut(*_context.statistics)) continue;
    if (ad->Game == nullptr || ad->Game->IsCurrentGame) continue;
    if (bucket.SkipInstalledGames() && IsInstalled(*ad)) continue;
    viewable.push_back(ad);
  }
  return viewable;
}

std::shared_ptr<Ad> CrossPromoAds::GetRandomDownloaded(const AdBucket& bucket) const {
  return GetRandomFromList(GetViewableAds(bucket));
}

// Draws one ad with a chance in proportion to its weight. With weights 1 and 3 and a draw of 0.5,
// the remainder starts at 2, falls to 1 after the first ad and to -2 after the second, which is
// taken. A single ad is returned whatever its weight, and when all weights are 0 the first one
// wins. The result is null for an empty list, or if rounding leaves a remainder above 0.
std::shared_ptr<Ad> CrossPromoAds::GetRandomFromList(const std::vector<std::shared_ptr<Ad>>& list) const {
  if (list.empty()) return nullptr;
  if (list.size() == 1) return list.front();
  double total = 0;
  for (const auto& ad : list) total += ad->Weight;
  IRandomProvider& random = korv_detail::ProviderOrDefault(_context.random);
  double remainder = static_cast<double>(random.Range()) * total;
  for (const auto& ad : list) {
    remainder -= ad->Weight;
    if (remainder <= 0) return ad;
  }
  return nullptr;
}

// Adds at most one ad per game, told apart by app id. The caller passes the same chosen list for
// each source in turn, so a game supplied by an earlier campaign is skipped in later ones; added
// receives only this call's picks.
void CrossPromoAds::ExtendList(std::vector<std::shared_ptr<Ad>>& chosen, const AdBucket& bucket,
                               std::vector<std::shared_ptr<Ad>>& added) const {
  std::vector<std::pair<std::string, std::vector<std::shared_ptr<Ad>>>> groups;
  for (const auto& ad : GetViewableAds(bucket)) {
    const std::string& appId = ad->Game->AppId;
    const bool taken = std::any_of(chosen.begin(), chosen.end(), [&appId](const auto& c) { return c->Game->AppId == appId; });
    if (taken) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [&appId](const auto& g) { return g.first == appId; });
    if (group == groups.end()) {
      groups.emplace_back(appId, std::vector<std::shared_ptr<Ad>>{ad});
    } else {
      group->second.push_back(ad);
    }
  }
  std::vector<std::shared_ptr<Ad>> taken;
  // One ad is drawn within each game first, so a game with many ads takes no more places than a
  // game with one.
  for (const auto& group : groups) {
    if (std::shared_ptr<Ad> ad = GetRandomFromList(group.second)) taken.push_back(std::move(ad));
  }
  // The shuffle decides the order between games, using the weight of the ad drawn for each.
  taken = IReadOnlyListExtensions::WeightedShuffle(
      taken, [](const std::shared_ptr<Ad>& ad) { return static_cast<float>(ad->Weight); }, _context.random);
  for (auto& ad : taken) {
    chosen.push_back(ad);
    added.push_back(std::move(ad));
  }
}

// Accepts null so that callers can pass a draw straight in. The file may have vanished since the
// draw, and null then tells the caller to go on without this ad.
std::shared_ptr<CrossPromoAd> CrossPromoAds::TryCreate(const std::shared_ptr<Ad>& ad,
                                                       const std::shared_ptr<const AdCampaign>& campaign) const {
  if (ad == nullptr) return nullptr;
  std::optional<std::string> picture = ad->LoadImage();
  if (!picture) return nullptr;
  return std::make_shared<CrossPromoAd>(_context.statistics, _context.host, _context.hostAlive, _context.appId, ad,
                                        campaign, std::move(*picture), IsInstalled(*ad));
}

std::shared_ptr<CrossPromoAd> CrossPromoAds::GetInterstitial() {
  const engine::DateTime now = _context.localNow();
  // Campaigns are tried in document order, and the first active one that yields an ad wins. If the
  // drawn picture can't be read, the next campaign gets its turn, not another ad of the same one.
  for (const auto& campaign : _campaigns) {
    if (!campaign->IsActive(*_context.statistics, now)) continue;
    if (auto made = TryCreate(GetRandomDownloaded(campaign->GetBucket(AdType::Interstitial)), campaign)) return made;
  }
  return TryCreate(GetRandomDownloaded(GlobalBucket(AdType::Interstitial)), nullptr);
}

std::vector<std::shared_ptr<CrossPromoAd>> CrossPromoAds::GetListOfType(AdType type) {
  std::vector<std::shared_ptr<Ad>> chosen;
  std::vector<std::shared_ptr<CrossPromoAd>> result;
  // Count is no kind of ad, and using it as an index would read past the end of the bucket arrays.
  if (type == AdType::Count) return result;
  const engine::DateTime now = _context.localNow();
  for (const auto& campaign : _campaigns) {
    if (!campaign->IsActive(*_context.statistics, now)) continue;
    // A fresh list for each campaign ties every ad to the campaign that supplied it, so views and
    // clicks are reported for the right one. Campaign ads come before the global ones in the
    // result.
    std::vector<std::shared_ptr<Ad>> added;
    ExtendList(chosen, campaign->GetBucket(type), added);
    for (const auto& ad : added) {
      if (auto made = TryCreate(ad, campaign)) result.push_back(std::move(made));
    }
  }
  std::vector<std::shared_ptr<Ad>> added;
  ExtendList(chosen, GlobalBucket(type), added);
  for (const auto& ad : added) {
    if (auto made = TryCreate(ad, nullptr)) result.push_back(std::move(made));
  }
  return result;
}

// ---- The picture cache

void CrossPromoAds::CleanCache() const {
  if (_context.host == nullptr) return;
  std::error_code error;
  const std::filesystem::path& dir = _context.host->CacheDir();
  if (!std::filesystem::is_directory(dir, error)) return;
  // Paths are gathered first and removed after the loop, because deleting entries during the walk
  // leaves it unspecified what the iterator still sees.
  std::vector<std::filesystem::path> unused;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".jpg") && !name.ends_with(".png")) continue;
    bool used = false;
    // Looking at the global buckets is enough, since campaigns hold only ads taken from them.
    for (const AdBucket& bucket : _adBuckets) {
      for (const auto& ad : bucket.Ads()) used = used || ad->UsesFile(name);
    }
    if (!used) unused.push_back(entry.path());
  }
  for (const auto& path : unused) std::filesystem::remove(path, error);
}

void CrossPromoAds::StartDownloads() {
  CleanCache();
  std::vector<std::shared_ptr<Ad>> lists[static_cast<int>(AdType::Count)];
  std::size_t longest = 0;
  for (int type = 0; type < static_cast<int>(AdType::Count); ++type) {
    const AdBucket& bucket = _adBuckets[type];
    for (const auto& ad : bucket.Ads()) {
      // Pictures that could not be shown anyway are not fetched: those without a cache name, those
      // of the running game and, for interstitials, those of installed games.
      if (ad->AssetFile.empty() || ad->Downloaded() || ad->Game->IsCurrentGame) continue;
      if (bucket.SkipInstalledGames() && IsInstalled(*ad)) continue;
      lists[type].push_back(ad);
    }
    lists[type] = IReadOnlyListExtensions::Shuffle(lists[type], _context.random);
    longest = std::max(longest, lists[type].size());
  }
  _downloadQueue.clear();
  // Takes one ad of each kind per round, so every kind soon has something to show. Interstitials A
  // and B, banner C and icons D, E and F queue as A, C, D, B, E, F.
  for (std::size_t i = 0; i < longest; ++i) {
    for (const auto& list : lists) {
      if (i < list.size()) _downloadQueue.push_back(list[i]);
    }
  }
  _downloadIndex = 0;
  DownloadNext();
}

void CrossPromoAds::DownloadNext() {
  while (_downloadIndex && *_downloadIndex < _downloadQueue.size()) {
    // The index moves on before the download starts, so the callback continues with the next ad
    // and not with this one again.
    const std::shared_ptr<Ad> ad = _downloadQueue[(*_downloadIndex)++];
    // These flags live on the shared ad, so a failed picture is not tried again while these rules
    // are in use.
    if (ad->Downloaded() || ad->downloadFailed || ad->downloading) continue;
    if (_context.host == nullptr || !_context.hostAlive) break;
    ad->downloading = true;
    // The callback holds its own reference to the ad, so the flags can be written even after this
    // object is gone. Only the guarded call touches this object.
    _context.host->Download(ad->AssetUrl, ad->AssetFile, [this, ad, alive = _lifetime.guard()](bool success) {
      ad->downloading = false;
      if (!success) ad->downloadFailed = true;
      if (alive) DownloadNext();
    });
    // Returning leaves the index set, so IsDownloading stays true while the answer is pending.
    return;
  }
  // Reached when the queue is used up or the host is gone; clearing the index is what marks the
  // run as over.
  _downloadIndex.reset();
  _downloadQueue.clear();
}

}  // namespace isle::CrossPromotion
