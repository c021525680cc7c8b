// Collects the objects that offer local notifications; scheduling them with the device asks each
// registered provider in turn.
#pragma once

#include <algorithm>
#include <vector>

#include "src/services/notifications/notification_data.h"

namespace isle {

class LocalNotificationManager {
 public:
  void RegisterNotificationProvider(INotificationProvider& provider) {
    if (std::find(_providers.begin(), _providers.end(), &provider) == _providers.end()) _providers.push_back(&provider);
  }
  // A provider that goes away first leaves no dangling entry.
  void UnregisterNotificationProvider(const INotificationProvider& provider) {
    std::erase(_providers, &provider);
  }
  const std::vector<INotificationProvider*>& NotificationProviders() const { return _providers; }

 private:
  std::vector<INotificationProvider*> _providers;
};

}  // namespace isle
