// The device's preferred languages, most preferred first, asked once per run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace isle {

class ISystemLocaleProvider {
 public:
  virtual ~ISystemLocaleProvider() = default;
  virtual std::vector<std::string> GetLanguages() const = 0;
};

// The desktop's locale settings, as gettext reads them: the list in LANGUAGE (colon-separated; only
// when a locale other than C or POSIX is set), then the first of LC_ALL, LC_MESSAGES and LANG that is
// set. Codesets and modifiers are dropped ("de_DE.UTF-8" gives "de_DE"), each tag with a country is
// followed by its bare language (as gettext falls back), and "en" comes last, so English is chosen
// for a language the game does not offer.
class DesktopLocaleProvider final : public ISystemLocaleProvider {
 public:
  using Environment = std::function<const char*(const char*)>;

  // Reads the process environment without one.
  explicit DesktopLocaleProvider(Environment environment = {});
  std::vector<std::string> GetLanguages() const override;

 private:
  Environment _environment;
};

class SystemLocale {
 public:
  static std::unique_ptr<ISystemLocaleProvider> GetSystemLocaleProvider();
  // The provider's languages, read on first use and kept for the run.
  static const std::vector<std::string>& DefaultLanguages();

  // Forgets the kept languages; with a list, DefaultLanguages gives it instead of asking the desktop.
  static void ResetForTests(std::optional<std::vector<std::string>> languages = std::nullopt);
};

}  // namespace isle
