// Builds events from the server's JSON objects (by their type string) and from the save (by their
// stored type number). A bad object is refused alone, with a log line where it was malformed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

class LiveOpsEventFactory {
 public:
  // An event, or none; with none and isCancelled set, id is a withdrawn event's.
  static std::unique_ptr<LiveOpsEvent> TryParseFromJson(const Json::MiniJsonDictionary& json,
                                                        const LiveOpsEventDependencies& dependencies,
                                                        std::int64_t& id, bool& isCancelled);
  // The class of the type string reads its own fields.
  static std::unique_ptr<LiveOpsEvent> ParseFromJson(const Json::MiniJsonDictionary& json,
                                                     const LiveOpsEventDependencies& dependencies,
                                                     const std::string& typeString, const LiveOpsEventCommon& common);
  // None, logged, for a type without a class or a dictionary that does not read.
  static std::unique_ptr<LiveOpsEvent> TryDeserialize(const StorageDictionary& storage,
                                                      const LiveOpsEventDependencies& dependencies);
  // "ab_data" holding the integer "test" and the string "group".
  static bool TryParseAbDataFromJson(const Json::MiniJsonDictionary& json, std::int64_t& test, std::string& group);
};

}  // namespace isle
