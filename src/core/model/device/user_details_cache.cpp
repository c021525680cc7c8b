/*
 * Keeps a few user details in the player prefs and passes details on to analytics and the crash
 * reports as they are set. The getters read the prefs at each call, so they answer before a user
 * is built and see values left by an earlier run. The server key goes through PlayerIdOf before it
 * is reported.
 */
#include "src/core/model/device/user_details_cache.h"

#include "engine/base/sha256.h"
#include "engine/core/player_prefs.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/foundations/packages/player_project_prefs.h"
#include "src/services/native_bindings/log_metadata.h"

namespace isle {

namespace {
constexpr std::string_view kUserKey = "UserKey";
constexpr std::string_view kUserId = "UserId";
constexpr std::string_view kReferrer = "Referrer";
constexpr std::string_view kIsDeveloper = "User_IsDeveloper";
}  // namespace

std::string UserDetailsCache::UserKey() { return engine::PlayerPrefs::GetString(kUserKey); }
std::string UserDetailsCache::PlayerId() { return PlayerIdOf(UserKey()); }
std::string UserDetailsCache::UserId() { return engine::PlayerPrefs::GetString(kUserId); }
std::string UserDetailsCache::Referrer() { return engine::PlayerPrefs::GetString(kReferrer); }
bool UserDetailsCache::IsDeveloper() { return PlayerProjectPrefs::GetBool(kIsDeveloper, false); }

std::string UserDetailsCache::PlayerIdOf(std::string_view userKey) {
  // An empty input has a valid SHA-256 too, so without this check all players without a key would
  // share one id that looks real.
  if (userKey.empty()) return {};
  return engine::Sha256Hex(userKey).substr(0, 32);
}

void UserDetailsCache::SetInstallId(std::string_view installId) {
  // Nothing is written to the prefs here; User keeps the install id in the save.
  UserProperties::SetInstallId(installId);
  FirebaseManager::SetUserId(installId);
}

void UserDetailsCache::SetTavikUserId(std::string_view userId, std::string_view userKey) {
  engine::PlayerPrefs::SetString(kUserId, userId);
  engine::PlayerPrefs::SetString(kUserKey, userKey);
  // The entry is named user_key yet holds the player id; an empty key sends an empty one.
  const std::string playerId = PlayerIdOf(userKey);
  LogMetadata::SetUserMetadata("user_key", playerId);
  FirebaseManager::SetLogMetadata("user_key", playerId);
}

void UserDetailsCache::SetIsDeveloper(bool isDeveloper) {
  PlayerProjectPrefs::SetBool(kIsDeveloper, isDeveloper);
  UserProperties::SetCheaterDeveloperUser(isDeveloper);
  FirebaseManager::SetLogMetadata("is_developer", isDeveloper ? "True" : "False");
}

void UserDetailsCache::SetReferrer(std::string_view referrer) { engine::PlayerPrefs::SetString(kReferrer, referrer); }

void UserDetailsCache::SetBreadCrumbs(const std::vector<std::string>& breadcrumbTrail) {
  std::string joined;
  for (const std::string& breadcrumb : breadcrumbTrail) {
    // Tests the text so far, not the position: "a" and "b" give "a, b", while leading empty
    // entries add no separator.
    if (!joined.empty()) joined += ", ";
    joined += breadcrumb;
  }
  LogMetadata::SetUserMetadata("breadcrumbs", joined);
  FirebaseManager::SetLogMetadata("breadcrumbs", joined);
}

}  // namespace isle
