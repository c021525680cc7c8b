// The ad network's consent platform: it learns whether this player must be asked, shows its consent
// form when needed, and says whether ads may be requested. Answers may come on any thread.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/core/object_ref.h"
#include "sdk/consent/remembered_answers.h"
#include "sdk/instance.h"

namespace sdk {

class ConsentDialog;

struct FormError {
  int code = 0;
  std::string message;
};
using FormCallback = std::function<void(std::optional<FormError>)>;

class IAdConsentSdk {
 public:
  virtual ~IAdConsentSdk() = default;
  virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, FormCallback callback) = 0;
  virtual bool CanRequestAds() = 0;
  virtual bool IsConsentFormAvailable() = 0;
  // Answers on dismissal, or at once when no form is required.
  virtual void LoadAndShowConsentFormIfRequired(FormCallback callback) = 0;
  virtual void ShowPrivacyOptionsForm(FormCallback callback) = 0;
};

// The desktop's consent form over the game window. Its answer is kept in the data folder; a player who
// does not consent gets no ads here at all, so a refusal shows.
class LocalAdConsentSdk : public IAdConsentSdk {
 public:
  static constexpr std::string_view FileName = "ad_consent.json";
  // The codes the consent platform reports; 2 and 4 are the network's and the time-out's.
  static constexpr int InternalErrorCode = 1;
  static constexpr int NetworkErrorCode = 2;
  static constexpr int InvalidOperationCode = 3;
  static constexpr int TimeoutCode = 4;

  ~LocalAdConsentSdk() override;

  void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, FormCallback callback) override;
  bool CanRequestAds() override;
  bool IsConsentFormAvailable() override { return _updated; }
  void LoadAndShowConsentFormIfRequired(FormCallback callback) override;
  void ShowPrivacyOptionsForm(FormCallback callback) override;

  // Tests: the next updates fail with these errors, in order; the next form's answer without showing it.
  void ScriptUpdateError(FormError error) { _updateErrors.push_back(std::move(error)); }
  void ScriptFormAnswer(bool consent) { _scriptedAnswer = consent; }
  ConsentDialog* Form() const;
  int FormsShown() const { return _shown; }
  int UpdatesRequested() const { return _updates; }

 private:
  void ShowForm(bool closable, FormCallback callback);
  void Answer(int button, const FormCallback& callback);

  RememberedAnswers _file{FileName};
  bool _updated = false;
  std::deque<FormError> _updateErrors;
  std::optional<bool> _scriptedAnswer;
  engine::ObjectRef<ConsentDialog> _form;
  int _shown = 0;
  int _updates = 0;
  engine::Lifetime _lifetime;
};

using AdConsentSdk = Instance<IAdConsentSdk, LocalAdConsentSdk>;

}  // namespace sdk
