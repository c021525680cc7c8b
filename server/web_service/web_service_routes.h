// The older game server's routes on the game's server: the pull of "key = value" properties
// ("/v2/<platform>/userprops.php"), its actions ("/v2/<platform>/api.php") and the A/B-group
// service ("/raxo"). What they hand out is configured in files of the data folder's "web_service/"
// folder, read again at every request, so an operator's change reaches the next pull:
//   userprops.txt   lines every pull carries (property overrides, gifts, hints)
//   abgroups.txt    the A/B-group service's answer (an "abgroup" line and property overrides)
//   pricepoints.txt the store's price points
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/web_service/web_service_storage.h"

namespace httplib {
class Server;
}

namespace isle::server {

struct ServerSettings;

class WebServiceRoutes {
 public:
  static constexpr const char* FolderName = "web_service";
  static constexpr const char* UserPropsFile = "userprops.txt";
  static constexpr const char* AbGroupsFile = "abgroups.txt";
  static constexpr const char* PricePointsFile = "pricepoints.txt";
  // A configured file larger than this is not served.
  static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

  using Admit = std::function<bool(const std::string& key, int limit)>;
  using Clock = std::function<std::int64_t()>;  // Unix milliseconds

  // Adds the routes to http; they keep what they need. The storage is the data folder's
  // "web_service.sqlite3" unless given (in memory without a data folder).
  static void Register(httplib::Server& http, const ServerSettings& settings, Admit admit, Clock nowMillis,
                       std::shared_ptr<IWebServiceStorage> storage = nullptr);
};

}  // namespace isle::server
