/*
 * Keeps at most one server request under way: a routine wakes every five minutes, asks for rules
 * or sends a report, and the answer's callback updates rules, statistics and state file. Create
 * works in two steps, the constructor filling in default dependencies and Initialize reading the
 * stored state and starting the ticks. Callbacks and the routine hold a guard of _lifetime, which
 * Release cancels, so an answer that comes late does not touch a destroyed object. CrossPromoAPI
 * sits on top and checks the switches of the configuration before it asks the rules for ads.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_behaviour.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <exception>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/file_system.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/net/web_request.h"
#include "src/adsanalytics/cross_promotion/cross_promo_debug.h"
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"
#include "src/adsanalytics/cross_promotion/report_generator.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/json/json_reader.h"
#include "src/foundations/packages/routines/routine_runner.h"

namespace isle::CrossPromotion {

namespace {

CrossPromoSettings& CurrentSettings() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static CrossPromoSettings& settings = *new CrossPromoSettings();
  return settings;
}

// Decides anew at each call, so two readings around the clock's start may come from different
// sources.
engine::DateTime TrustedUtcNow() {
  // The device's time until the run's trusted clock has started.
  AntiCheatDateTime* clock = AntiCheatDateTime::OfRun();
  if (clock != nullptr && clock->IsStarted()) return clock->UtcNow();
  return engine::DateTime::UtcNow();
}

// Only what the server may read back as the game's own id: letters, digits, blanks, "-" and ".".
std::string CleanAppId(const std::string& appId) {
  // Other characters are dropped, not replaced: "com.my_app/1" becomes "com.myapp1".
  std::string cleaned;
  for (const char c : appId) {
    // The character functions are undefined for negative values, which a plain char above 0x7f can
    // have.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 && (std::isalnum(byte) || std::isspace(byte) || c == '-' || c == '.')) cleaned += c;
  }
  return cleaned;
}

// Looks at the leading bytes only; a file that starts correctly and is damaged later still passes.
bool LooksLikePicture(const std::string& bytes) {
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length is tested first, so a short answer is not read past its end.
  if (bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin(),
                                                 [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
    return true;
  }
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
         static_cast<unsigned char>(bytes[1]) == 0xd8 && static_cast<unsigned char>(bytes[2]) == 0xff;
}

}  // namespace

// A behaviour copies the settings when it is constructed, so a later call does not reach one that
// already runs.
void CrossPromoSettings::Configure(CrossPromoSettings settings) { CurrentSettings() = std::move(settings); }
const CrossPromoSettings& CrossPromoSettings::Current() { return CurrentSettings(); }

std::filesystem::path CrossPromoConstants::CacheDir() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / "promocache";
}

std::unique_ptr<CrossPromoBehaviour> CrossPromoBehaviour::Create(const CrossPromoConfig& config,
                                                                 Dependencies dependencies) {
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<CrossPromoBehaviour> behaviour(new CrossPromoBehaviour(config, std::move(dependencies)));
  behaviour->Initialize();
  return behaviour;
}

// Members are initialised in the order the class declares them: _cacheDir needs _dependencies and
// _saveFile needs _cacheDir, so moving these declarations would read members not yet built.
CrossPromoBehaviour::CrossPromoBehaviour(const CrossPromoConfig& config, Dependencies dependencies)
    : _config(config),
      _dependencies(std::move(dependencies)),
      _cacheDir(_dependencies.cacheDir.empty() ? CrossPromoConstants::CacheDir() : _dependencies.cacheDir),
      _saveFile(SaveFile::New(_cacheDir / "promo")) {
  // The settings are replaced as a whole, so a certificate file given without an address is not
  // kept.
  if (_dependencies.settings.ApiUrl.empty()) _dependencies.settings = CrossPromoSettings::Current();
  if (!_dependencies.utcNow) _dependencies.utcNow = TrustedUtcNow;
}

CrossPromoBehaviour::~CrossPromoBehaviour() { Release(); }

// The rules get a bare pointer to this object, and the guard beside it tells them whether it may
// still be used.
CrossPromoAds::Context CrossPromoBehaviour::RulesContext() {
  CrossPromoAds::Context context;
  context.statistics = _statistics;
  context.host = this;
  context.hostAlive = _lifetime.guard();
  context.appId = _appId;
  context.useSmallAssets = _config.UseSmallAssets;
  context.random = _dependencies.random;
  context.utcNow = _dependencies.utcNow;
  // Captures a copy of the function instead of this, so it can be called after the behaviour is
  // gone.
  context.localNow = [utcNow = _dependencies.utcNow] { return utcNow().ToLocalTime(); };
  return context;
}

void CrossPromoBehaviour::Initialize() {
  SaveFile loaded = SaveFile::TryLoad(_saveFile.FilePath());
  std::error_code error;
  // Asked separately from loading: a file that exists but does not load still counts, and Release
  // then writes the state even if nothing was counted.
  _hadStateFile = std::filesystem::exists(_saveFile.FilePath(), error);
  if (loaded.Error() == SaveError::None && loaded.Root()) _saveFile = std::move(loaded);
  if (!_saveFile.Root()) _saveFile.Root() = SaveObject();
  _appId = CleanAppId(_config.AppId);
  SaveObject& root = *_saveFile.Root();
  SaveObject statisticsBranch;
  // A stored value of the wrong kind throws. Statistics, date and file are then reset together, so
  // no half of the old state survives.
  try {
    statisticsBranch = root.GetStorageDict(CrossPromoStatisticsStorageKey);
    // Without a stored date the cooldown starts now, so a first run sends its first report after
    // an hour at the earliest.
    _lastReportDate = root.Get<engine::DateTime>(LastReportDateStorageKey, _dependencies.utcNow());
  } catch (const std::exception& error) {
    CrossPromoDebug().LogWarning(std::string("The state file does not read; starting empty: ") + error.what());
    _saveFile = SaveFile::New(_saveFile.FilePath());
    _saveFile.Root() = SaveObject();
    statisticsBranch = SaveObject();
    _lastReportDate = _dependencies.utcNow();
  }
  auto utcNow = _dependencies.utcNow;
  // Has to exist before the stored rules are rebuilt, as RulesContext hands this pointer to them.
  _statistics = std::make_shared<CrossPromoStatistics>(statisticsBranch,
                                                       [utcNow] { return utcNow().ToLocalTime().Date(); });
  // Fetches the root again instead of using the reference above, which no longer holds if the
  // catch block replaced the file.
  if (std::optional<SaveObject> rules = _saveFile.Root()->TryGet<SaveObject>(CrossPromoAdsStorageKey)) {
    _ads = CrossPromoAds::ProcessRules(*rules, RulesContext());
  }
  _attrDeviceId = _dependencies.deviceId;
  // Without a server there is nothing to tick for; downloads of stored rules make the runner then.
  if (_dependencies.startTicking && !_dependencies.settings.ApiUrl.empty()) {
    Runner().StartRoutine(InternalTickRoutine(_lifetime.guard()));
  }
}

// Made at first use, so a run that neither ticks nor transfers anything creates no game object.
// Without a loop a stub takes its place.
Routines::RoutineRunner& CrossPromoBehaviour::Runner() {
  if (_runner != nullptr) return *_runner;
  if (engine::Loop::Current() != nullptr) {
    // Its transfers and ticks go on across scene changes.
    engine::GameObject* host = engine::GameObject::Create("CrossPromoBehaviour");
    engine::DontDestroyOnLoad(host);
    _runner = Routines::RoutineRunner::CreateRuntime(*host);
  } else {
    _runner = Routines::RoutineRunner::CreateStub();
  }
  return *_runner;
}

// The guard is a parameter so that the coroutine keeps its own copy.
engine::Routine CrossPromoBehaviour::InternalTickRoutine(engine::LifeGuard alive) {
  // This desktop has no advertising identifier to wait for, so the wait is the whole 5 seconds.
  if (_attrAdId.empty()) co_yield engine::WaitForSecondsRealtime(5);
  // Tested after each wait and before any member is used, since the behaviour may have been
  // released meanwhile.
  while (alive) {
    CommunicateWithServer();
    co_yield engine::WaitForSecondsRealtime(InternalTickTime);
  }
}

void CrossPromoBehaviour::CommunicateWithServer() {
  // Expired rules are not dropped here; they stay in _ads until an answer brings new ones.
  if (_ads != nullptr && _ads->IsValid()) {
    TrySendReport();
  } else {
    GetRules();
  }
}

void CrossPromoBehaviour::GetRules() {
  // Rules and reports share this flag, so neither request starts while the other waits for its
  // answer.
  if (_waitingForCallback || _released) return;
  Post("getrules", false);
}

void CrossPromoBehaviour::TrySendReport() {
  if (_waitingForCallback || _released || !_statistics->AnythingToReport()) return;
  // With the last report accepted at 10:00 nothing goes out at 10:59, while a tick at exactly
  // 11:00 sends.
  if (_lastReportDate.AddSeconds(ServerReportCooldownSeconds) > _dependencies.utcNow()) return;
  Post("report", true);
}

void CrossPromoBehaviour::Post(const std::string& command, bool extended) {
  const CrossPromoSettings& settings = _dependencies.settings;
  if (settings.ApiUrl.empty()) return;
  // Set only after the check for an address: set earlier, it would stay true with no answer to
  // clear it, and block later requests.
  _waitingForCallback = true;
  engine::WebForm form;
  form.AddField("command", command);
  form.AddField("version", ApiVer);
  form.AddField("data", GenerateReport(extended));
  auto request = engine::WebRequest::Post(settings.ApiUrl, form);
  request->SetTimeout(PostTimeoutSeconds);
  request->SetMaxResponseBytes(CrossPromoAds::kMaxDocumentBytes);
  if (!settings.CertificateAuthorityFile.empty()) request->SetCertificateAuthorityFile(settings.CertificateAuthorityFile);
  auto done = [this, extended, alive = _lifetime.guard()](engine::WebRequest& answer) {
    // Must come first, as this may already be destroyed.
    if (!alive) return;
    const bool success = answer.result() == engine::WebRequest::Result::Success;
    if (!success) CrossPromoDebug().LogWarning(answer.error());
    ProcessResponse(success, answer.text(), extended);
    // Cleared after a failure too, so that a later tick can try again.
    _waitingForCallback = false;
    // Runs after the answer was processed, so the file receives the new rules and the new report
    // date together.
    if (success) Serialize();
  };
  Runner().SendWebRequest(std::move(request), std::move(done));
}

std::string CrossPromoBehaviour::GenerateReport(bool extended) const {
  ReportGenerator report;
  report.AddValue("app_id", _appId);
  report.AddValue("platform", "googleplay");
  report.AddValue("attr_device_id", _attrDeviceId);
  report.AddValue("attr_ad_id", _attrAdId);
  if (extended) {
    report.AddValue("lib_ver", LibVer);
    // Whole seconds since the last accepted report, with the fraction cut off: 3725.9 is sent as
    // 3725.
    const double seconds = (_dependencies.utcNow() - _lastReportDate).TotalSeconds();
    report.AddValue("interval", std::to_string(static_cast<std::int64_t>(seconds)));
  }
  if (_ads != nullptr) _ads->GenerateReport(report);
  _statistics->GenerateReport(report, extended);
  return report.GenerateReport();
}

// One answer can do two things: confirm a report through its status and bring new rules. A failed
// or empty answer changes nothing.
void CrossPromoBehaviour::ProcessResponse(bool success, const std::string& text, bool extended) {
  if (!success || text.empty()) return;
  // Text that does not parse becomes a JSON null, which fails the object check below.
  const nlohmann::json parsed = Json::TryReadJson(text).value_or(nlohmann::json());
  if (extended && parsed.is_object()) {
    const auto status = parsed.find("status");
    if (status != parsed.end() && status->is_string() && status->get<std::string>() == "OK") {
      // The date and the counts move on together. Without an "OK" neither changes, and the same
      // counts go into the next report.
      _lastReportDate = _dependencies.utcNow();
      _statistics->ServerAcceptedReport();
    }
  }
  // Null for an answer without usable rules, such as a bare status; the present rules then stay.
  if (std::unique_ptr<CrossPromoAds> rules = CrossPromoAds::TryProcessRules(text, RulesContext())) {
    if (_ads != nullptr) _ads->Release();
    _ads = std::move(rules);
  }
}

void CrossPromoBehaviour::Serialize() {
  SaveObject& root = *_saveFile.Root();
  root.Set(LastReportDateStorageKey, _lastReportDate);
  root.Set(CrossPromoStatisticsStorageKey, _statistics.get());
  root.Set(CrossPromoAdsStorageKey, _ads.get());
  std::error_code error;
  // Needed before the first save, when the cache folder may not exist. The error_code form does
  // not throw.
  std::filesystem::create_directories(_cacheDir, error);
  _saveFile.Save();  // a failed save is the save package's to log; the counts are written again next time
}

// Also called by the destructor, so a second call has to do nothing.
void CrossPromoBehaviour::Release() {
  if (_released) return;
  // A run that never heard of the server and counted nothing leaves no state file behind.
  if (_ads != nullptr || _statistics->AnythingToReport() || _hadStateFile) Serialize();
  _released = true;
  // Cancelled before the runner is released, so a callback that runs from here on returns at its
  // first line.
  _lifetime.Cancel();
  if (_runner != nullptr) _runner->Release();
  _runner.reset();
  // Released but not destroyed: a pointer obtained from Ads() stays valid until the behaviour
  // itself goes.
  if (_ads != nullptr) _ads->Release();
}

void CrossPromoBehaviour::Download(const std::string& url, const std::filesystem::path& destination,
                                   std::function<void(bool success)> done) {
  if (_released) return;  // nobody waits for the answer
  auto request = engine::WebRequest::Get(url);
  request->SetMaxResponseBytes(kMaxPictureBytes);
  if (!_dependencies.settings.CertificateAuthorityFile.empty()) {
    request->SetCertificateAuthorityFile(_dependencies.settings.CertificateAuthorityFile);
  }
  // Calls done once with the outcome, unless the behaviour was released meanwhile; then done is
  // not called at all.
  auto finished = [destination, done = std::move(done), alive = _lifetime.guard()](engine::WebRequest& answer) {
    if (!alive) return;
    if (answer.result() != engine::WebRequest::Result::Success) {
      CrossPromoDebug().LogWarning(answer.error());
      done(false);
      return;
    }
    // Checked before writing, so an error page sent with a success status does not end up in the
    // cache as a picture.
    if (!LooksLikePicture(answer.text())) {
      CrossPromoDebug().LogWarning("The picture at " + answer.url() + " is neither PNG nor JPEG");
      done(false);
      return;
    }
    // An error_code is true when it holds an error, so this branch is the failed write.
    if (const std::error_code error = engine::FileSystem::WriteAtomically(destination, answer.text())) {
      CrossPromoDebug().LogWarning(error.message());
      done(false);
      return;
    }
    done(true);
  };
  Runner().SendWebRequest(std::move(request), std::move(finished));
}

// An empty function counts as "not installed"; calling it would throw.
bool CrossPromoBehaviour::IsAppInstalled(const std::string& appId, const std::string& urlScheme) const {
  // The desktop installs no phone games; a test says otherwise.
  return _dependencies.isAppInstalled && _dependencies.isAppInstalled(appId, urlScheme);
}

bool CrossPromoBehaviour::OpenUrl(const std::string& url) const {
  const std::optional<engine::WebAddress> address = engine::ParseWebAddress(url);
  // An address that does not parse stops at the first test, before its scheme is read.
  if (!address || address->scheme != "https") {
    CrossPromoDebug().LogWarning("A store link that is not https was not opened");
    return false;
  }
  return engine::Application::OpenURL(url);
}

// ---- CrossPromoAPI

std::unique_ptr<CrossPromoAPI> CrossPromoAPI::Create(const CrossPromoConfig& config,
                                                     CrossPromoBehaviour::Dependencies dependencies) {
  if (!CheckConfig(config)) return nullptr;
  return std::unique_ptr<CrossPromoAPI>(new CrossPromoAPI(CrossPromoBehaviour::Create(config, std::move(dependencies))));
}

std::shared_ptr<CrossPromoAd> CrossPromoAPI::GetInterstitial() {
  // _behaviour is null after Release, so it has to be tested before the other two. Null can also
  // mean that the rules have no ad to offer just now.
  if (_behaviour == nullptr || !_behaviour->Config().EnableInterstitials || _behaviour->Ads() == nullptr) return nullptr;
  return _behaviour->Ads()->GetInterstitial();
}

std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> CrossPromoAPI::GetBanners() {
  if (_behaviour == nullptr || !_behaviour->Config().EnableBanners || _behaviour->Ads() == nullptr) return std::nullopt;
  return _behaviour->Ads()->GetListOfType(AdType::Banner);
}

std::optional<std::vector<std::shared_ptr<CrossPromoAd>>> CrossPromoAPI::GetIcons() {
  if (_behaviour == nullptr || !_behaviour->Config().EnableIcons || _behaviour->Ads() == nullptr) return std::nullopt;
  return _behaviour->Ads()->GetListOfType(AdType::Icon);
}

// The reset makes a second call harmless, which the destructor relies on after an explicit
// Release.
void CrossPromoAPI::Release() {
  if (_behaviour != nullptr) _behaviour->Release();
  _behaviour.reset();
}

}  // namespace isle::CrossPromotion
