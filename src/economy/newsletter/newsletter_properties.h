// Balance data of the newsletter: the one-time reward of the first subscription.
#pragma once

#include <string_view>

#include "src/economy/currencies/currencies.h"

namespace isle {

class IPropertyDictionaryRoot;

class NewsletterProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "newsletter";
  static constexpr std::string_view SubscribeRewardKey = "reward";

  explicit NewsletterProperties(const IPropertyDictionaryRoot& root);

  const Currencies& SubscribeReward() const { return _subscribeReward; }

 private:
  Currencies _subscribeReward;
};

}  // namespace isle
