// Copies of the user's details outside the save file, in the player prefs, where other code reads
// them without a model; setting them also tells analytics and the crash reports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace isle {

class UserDetailsCache {
 public:
  static std::string UserKey();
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
