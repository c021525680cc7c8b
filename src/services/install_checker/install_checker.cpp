/*
 * Looks a package up under its normalised name and counts it as installed only when the name that
 * comes back matches. The general entry point wraps that query in a breadcrumb.
 */
#include "src/services/install_checker/install_checker.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "sdk/native/package_manager_sdk.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char may hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trimmed(std::string_view text) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

bool InstallChecker::IsAppInstalled(std::string_view appId, std::string_view /*urlScheme*/) {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("app_installed_checker_is_app_installed");
  const bool installed = AndroidInstallChecker::IsAppInstalled(appId);
  // Reached for a missing package too, since the query turns a std::exception into false.
  breadcrumb->Complete();
  return installed;
}

bool AndroidInstallChecker::IsAppInstalled(std::string_view name) {
  const std::string wanted = Lower(Trimmed(name));
  try {
    // The reply is lowered as well, so letter case in it cannot turn a match into a miss.
    return Lower(sdk::PackageManager::Get()->GetPackageInfoPackageName(wanted)) == wanted;
  } catch (const std::exception&) {
    // The package manager reports a package that is not installed by an error.
    return false;
  }
}

}  // namespace isle
