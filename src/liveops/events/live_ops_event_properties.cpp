/*
 * Parses an event's property lines into a dictionary lent to a caller's function, and logs
 * failures under the event's type and id.
 */
#include "src/liveops/events/live_ops_event_properties.h"

#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {

void LiveOpsEventProperties::TryParse(const std::function<void(const IPropertyDictionaryRoot&)>& use,
                                      std::string_view typeName) const {
  if (_eventPropertyLines.empty()) {
    LiveOpsEventErrorLogger::LogWarning(_liveOpsEventType, _eventId, "EventPropertyLines is null or empty");
    return;
  }
  try {
    std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(_eventPropertyLines, nullptr);
    // The root is destroyed when this block ends, so use must not keep a reference. A standard
    // exception thrown by use is logged below as well, leaving the caller's result empty.
    use(*root);
  } catch (const std::exception& error) {
    LiveOpsEventErrorLogger::LogError(_liveOpsEventType, _eventId,
                                      "Failed to parse " + std::string(typeName) + ":\n" + error.what());
  }
}

// Only the lines are compared; the event id and type may differ.
bool LiveOpsEventProperties::Equals(const LiveOpsEventProperties* other) const {
  if (other == nullptr) return false;
  return _eventPropertyLines == other->_eventPropertyLines;
}

}  // namespace isle
