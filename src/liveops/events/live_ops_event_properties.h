// The balance-data lines an event carries ("key = value", as in the balance file), read into a
// feature's own properties object when the event needs it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "src/liveops/events/live_ops_event_type.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

class LiveOpsEventProperties {
 public:
  LiveOpsEventProperties(std::int64_t eventId, LiveOpsEventType type, std::vector<std::string> lines)
      : _eventId(eventId), _liveOpsEventType(type), _eventPropertyLines(std::move(lines)) {}

  const std::vector<std::string>& EventPropertyLines() const { return _eventPropertyLines; }

  // None, logged, for no lines or lines that do not read; typeName names T in the log.
  template <class T>
  std::optional<T> TryParseToProperties(const std::function<T(const IPropertyDictionaryRoot&)>& parser,
                                        std::string_view typeName) const {
    std::optional<T> result;
    TryParse([&](const IPropertyDictionaryRoot& root) { result.emplace(parser(root)); }, typeName);
    return result;
  }

  bool Equals(const LiveOpsEventProperties* other) const;

 private:
  void TryParse(const std::function<void(const IPropertyDictionaryRoot&)>& use, std::string_view typeName) const;

  std::int64_t _eventId;
  LiveOpsEventType _liveOpsEventType;
  std::vector<std::string> _eventPropertyLines;
};

}  // namespace isle
