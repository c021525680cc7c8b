// The platform's tracking permission: whether the rule applies here, the player's answer, and the
// prompt that asks for it once.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/lifetime.h"
#include "engine/core/object_ref.h"
#include "sdk/consent/remembered_answers.h"
#include "sdk/instance.h"

namespace sdk {

class ConsentDialog;

enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class ITrackingTransparencySdk {
 public:
  virtual ~ITrackingTransparencySdk() = default;
  virtual bool Available() = 0;
  virtual bool PermissionRequired() = 0;
  virtual TrackingStatus Status() = 0;
  // Answers once with the status after the prompt (at once when the player answered before).
  virtual void RequestTrackingAuthorization(std::function<void(TrackingStatus)> callback) = 0;
};

// The desktop applies the rule, so its prompt is seen: over the game window, the answer kept in the
// data folder.
class LocalTrackingTransparencySdk : public ITrackingTransparencySdk {
 public:
  static constexpr std::string_view FileName = "tracking_permission.json";

  ~LocalTrackingTransparencySdk() override;

  bool Available() override { return true; }
  bool PermissionRequired() override { return _required; }
  TrackingStatus Status() override;
  void RequestTrackingAuthorization(std::function<void(TrackingStatus)> callback) override;

  // Tests: a platform without the rule; the next prompt's answer without showing it.
  void SetPermissionRequired(bool required) { _required = required; }
  void ScriptAnswer(bool allow) { _scripted = allow; }
  ConsentDialog* Prompt() const;
  int PromptsShown() const { return _shown; }

 private:
  void Answer(bool allow, const std::function<void(TrackingStatus)>& callback);

  RememberedAnswers _file{FileName};
  bool _required = true;
  std::optional<bool> _scripted;
  engine::ObjectRef<ConsentDialog> _prompt;
  int _shown = 0;
  engine::Lifetime _lifetime;
};

using TrackingTransparencySdk = Instance<ITrackingTransparencySdk, LocalTrackingTransparencySdk>;

}  // namespace sdk
