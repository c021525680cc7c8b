// The maker's terms-of-service plugin: shows its consent dialog and remembers the acceptance and its
// time across runs. The dialog's answer comes later, "true" when the player accepted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/core/application.h"
#include "engine/core/object_ref.h"
#include "sdk/consent/remembered_answers.h"
#include "sdk/instance.h"

namespace sdk {

class ConsentDialog;

struct TermsDialogTexts {
  std::string title;
  std::string message;
  std::string termsButton;
  std::string acceptButton;
};

class ITermsConsentPlugin {
 public:
  virtual ~ITermsConsentPlugin() = default;
  virtual bool HasConsent() = 0;
  // Milliseconds since 1970-01-01 UTC of the acceptance; 0 when there is none.
  virtual std::int64_t GetConsentTimeStamp() = 0;
  // Returns at once; the answer may come on any thread. Throws when the dialog cannot be shown.
  virtual void ShowConsentDialog(TermsDialogTexts texts, std::function<void(std::string)> callback) = 0;
};

// The desktop's plugin: its dialog over the game window, the acceptance kept in the data folder.
class LocalTermsConsentPlugin : public ITermsConsentPlugin {
 public:
  static constexpr std::string_view FileName = "terms_consent.json";
  static constexpr std::string_view TermsAddress = "https://korvelnest.example/terms";

  ~LocalTermsConsentPlugin() override;

  bool HasConsent() override;
  std::int64_t GetConsentTimeStamp() override;
  void ShowConsentDialog(TermsDialogTexts texts, std::function<void(std::string)> callback) override;

  // Tests: where the terms button goes instead of the browser.
  void SetTermsOpener(std::function<void(std::string_view)> opener) { _openTerms = std::move(opener); }
  // Tests: the next dialog answers this at once instead of showing itself.
  void ScriptAnswer(std::string answer) { _scripted = std::move(answer); }
  ConsentDialog* Dialog() const;
  int DialogsShown() const { return _shown; }

 private:
  void Answer(const std::string& answer, const std::function<void(std::string)>& callback);

  RememberedAnswers _file{FileName};
  std::optional<std::string> _scripted;
  std::function<void(std::string_view)> _openTerms = [](std::string_view address) {
    engine::Application::OpenURL(address);
  };
  engine::ObjectRef<ConsentDialog> _dialog;
  int _shown = 0;
  engine::Lifetime _lifetime;
};

using TermsConsentPlugin = Instance<ITermsConsentPlugin, LocalTermsConsentPlugin>;

}  // namespace sdk
