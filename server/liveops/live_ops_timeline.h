// The live-operations pull: the game posts its form once per start and gets the "sales" list of a
// timeline file the server's owner keeps. The file is read at every pull, so an edit reaches the
// next game start; its events may give their times as offsets from when the server started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace isle::server {

struct ServerSettings;

class LiveOpsTimeline {
 public:
  // A timeline larger than this is refused rather than sent to every game.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  struct Answer {
    int status = 200;
    std::string body;
  };

  // serverStartSeconds: Unix seconds that the offsets count from.
  LiveOpsTimeline(std::filesystem::path file, std::int64_t serverStartSeconds);

  // The reply to one pull: the file's events with their times resolved, {"sales": []} without a
  // file, and 503 for a file that does not read as a timeline.
  Answer Pull() const;
  // Where the timeline file of these settings is: the setting, relative to the data folder, or
  // "liveops_timeline.json" there.
  static std::filesystem::path FileOf(const ServerSettings& settings);

 private:
  std::filesystem::path _file;
  std::int64_t _serverStartSeconds;
};

// Serves POST "/liveops/" from the settings' timeline file; admit is asked with the caller's address
// before the file is read.
void AddLiveOpsRoutes(httplib::Server& http, const ServerSettings& settings, std::int64_t serverStartSeconds,
                      std::function<bool(const std::string& address)> admit);

}  // namespace isle::server
