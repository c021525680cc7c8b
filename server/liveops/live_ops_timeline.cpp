/*
 * Answers the game's live-operations requests from a JSON file that is read again on each admitted
 * request, so edits show up without a restart. Pull turns start and length offsets into absolute
 * timestamps counted from the server's start and passes the other event fields through. A missing
 * file is an empty timeline, while one that is too large or malformed gives a 503.
 */
#include "server/liveops/live_ops_timeline.h"

#include <httplib.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "server/json_text.h"
#include "server/server_settings.h"
#include "src/foundations/json/json_reader.h"

namespace isle::server {

namespace {

LiveOpsTimeline::Answer Unavailable(const std::string& why) {
  std::clog << "liveops: " << why << '\n';
  return {503, R"({"error": "The live-operations timeline is not available"})"};
}

// Offsets are whole seconds within a century; anything else is left for the game to refuse.
bool ReadOffset(const nlohmann::json& event, const char* key, std::int64_t& out) {
  const auto found = event.find(key);
  if (found == event.end() || !found->is_number_integer()) return false;
  const std::int64_t value = found->get<std::int64_t>();
  // A century is 36,525 days of 86,400 seconds. The bound also keeps the offsets far from
  // overflowing the timestamp sums in Pull.
  if (value < -3'155'760'000LL || value > 3'155'760'000LL) return false;
  out = value;
  return true;
}

}  // namespace

LiveOpsTimeline::LiveOpsTimeline(std::filesystem::path file, std::int64_t serverStartSeconds)
    : _file(std::move(file)), _serverStartSeconds(serverStartSeconds) {}

std::filesystem::path LiveOpsTimeline::FileOf(const ServerSettings& settings) {
  if (settings.LiveOpsTimelineFile.empty()) return settings.DataFolder / "liveops_timeline.json";
  const std::filesystem::path file(settings.LiveOpsTimelineFile);
  return file.is_absolute() ? file : settings.DataFolder / file;
}

LiveOpsTimeline::Answer LiveOpsTimeline::Pull() const {
  std::error_code error;
  if (!std::filesystem::exists(_file, error)) return {200, R"({"sales": []})"};
  // The size is checked before anything is read into memory.
  const auto size = std::filesystem::file_size(_file, error);
  if (error || size > kMaxFileBytes) return Unavailable(_file.string() + " is missing or larger than allowed");
  std::ifstream in(_file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Text that does not parse becomes a null value, which the object check below turns into a 503.
  nlohmann::json json = Json::TryReadJson(text).value_or(nlohmann::json());
  if (!json.is_object() || !json.contains("sales") || !json["sales"].is_array()) {
    return Unavailable(_file.string() + " is not an object with a \"sales\" list");
  }
  nlohmann::json sales = nlohmann::json::array();
  for (nlohmann::json event : json["sales"]) {
    if (event.is_object()) {
      std::int64_t startsAfter = 0;
      std::int64_t lasts = 0;
      // A written timestamp wins over an offset, and lasts_seconds counts only together with a
      // used starts_after_seconds. With a server start of 1000, offsets of 60 and 300 give a start
      // of 1060 and an end of 1360.
      if (!event.contains("start_timestamp") && ReadOffset(event, "starts_after_seconds", startsAfter)) {
        event["start_timestamp"] = _serverStartSeconds + startsAfter;
        if (!event.contains("end_timestamp") && ReadOffset(event, "lasts_seconds", lasts)) {
          event["end_timestamp"] = _serverStartSeconds + startsAfter + lasts;
        }
      }
      // The helper keys are removed even when unused, so they do not reach the game.
      event.erase("starts_after_seconds");
      event.erase("lasts_seconds");
    }
    sales.push_back(std::move(event));
  }
  return {200, WriteJson(nlohmann::json{{"sales", std::move(sales)}})};
}

void AddLiveOpsRoutes(httplib::Server& http, const ServerSettings& settings, std::int64_t serverStartSeconds,
                      std::function<bool(const std::string& address)> admit) {
  // Shared ownership lets the handler keep the timeline after this function returns, and keeps the
  // lambda copyable, as a std::function storing it requires.
  auto timeline = std::make_shared<LiveOpsTimeline>(LiveOpsTimeline::FileOf(settings), serverStartSeconds);
  http.Post("/liveops/", [timeline, admit = std::move(admit)](const httplib::Request& request,
                                                              httplib::Response& response) {
    if (!admit(request.remote_addr)) {
      response.status = 429;
      response.set_content("Too many requests", "text/plain");
      return;
    }
    const LiveOpsTimeline::Answer answer = timeline->Pull();
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  });
}

}  // namespace isle::server
