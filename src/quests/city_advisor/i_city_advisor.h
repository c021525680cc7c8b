// What the rest of the game asks of an island's city advisor: one piece of advice about the town,
// which can be shown to the player later.
#pragma once

#include <memory>

namespace isle {

class ICityAdvisorAdvice {
 public:
  virtual ~ICityAdvisorAdvice() = default;
  virtual void ShowAdvice() = 0;
};

class ICityAdvisor {
 public:
  virtual ~ICityAdvisor() = default;
  // None when the town needs no advice now.
  virtual std::shared_ptr<ICityAdvisorAdvice> TryGenerateAdvice() = 0;
};

}  // namespace isle
