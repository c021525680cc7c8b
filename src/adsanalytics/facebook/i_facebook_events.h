// The social network's event sink.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class IFacebookEvents {
 public:
  virtual ~IFacebookEvents() = default;
  virtual void ReturnedToGame() = 0;
  virtual void LevelUp(std::int32_t level) = 0;
  virtual void CompleteTutorial() = 0;
  virtual void SpentCredits(std::string_view currency, std::int64_t amount) = 0;
  // description: "identifier: target amount".
  virtual void AchievedQuest(std::string_view description) = 0;
  virtual void CompleteRegistration(std::string_view registrationMethod) = 0;
};

}  // namespace isle
