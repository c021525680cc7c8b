// Copies of the user's details outside the save file, in the player prefs, where other code reads
// them without a model; setting them also tells analytics and the crash reports. The older server's
// key is the player's credential there and stays in the prefs: analytics, reports, links and the
// screen get the player id derived from it, which grants nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace isle {

class UserDetailsCache {
 public:
  static std::string UserKey();
  // The player id of the cached key; empty when there is none.
  static std::string PlayerId();
  // 32 lower-case hexadecimal digits, the first half of the key's SHA-256, which the older server
  // computes from what it keeps; empty for an empty key.
  static std::string PlayerIdOf(std::string_view userKey);
  static std::string UserId();
  static std::string Referrer();
  static bool IsDeveloper();

  static void SetInstallId(std::string_view installId);
  static void SetTavikUserId(std::string_view userId, std::string_view userKey);
  static void SetIsDeveloper(bool isDeveloper);
  static void SetReferrer(std::string_view referrer);
  static void SetBreadCrumbs(const std::vector<std::string>& breadcrumbTrail);
};

}  // namespace isle
