// Marks on analytics events for the event-sheet documentation tool: the event's type, its
// parameter names and a note. They change nothing while the game runs.
#pragma once

#include <string>
#include <vector>

namespace isle {

struct BaseAnalyticsEventAttribute {
  std::string EventType;
  std::vector<std::string> Parameters;
  std::string Note;
};

struct AnalyticsEventAttribute : BaseAnalyticsEventAttribute {
  explicit AnalyticsEventAttribute(std::vector<std::string> parameters = {}, std::string note = {})
      : BaseAnalyticsEventAttribute{"Generic Event", std::move(parameters), std::move(note)} {}
};

// Marks a class whose events belong on the sheet.
struct AnalyticsEventSheetAttribute {};

}  // namespace isle
