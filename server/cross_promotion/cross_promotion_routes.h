// The cross-promotion server: the games post a form ("command" "getrules" or "report", "version",
// "data") and get the rules document its owner keeps in the data folder's "crosspromo/rules.json",
// with the pictures of that folder served beside it. The file is read at every request, so an edit
// reaches the games at their next tick. An asset given as a plain picture name is served from the
// folder under this server's own address. Accepted reports are appended, one line each, to
// "crosspromo/reports.jsonl".
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace isle::server {

struct ServerSettings;

class CrossPromotionFolder {
 public:
  static constexpr std::size_t kMaxRulesBytes = 256 * 1024;
  static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kMaxReportBytes = 64 * 1024;

  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
  };

  explicit CrossPromotionFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // One request's form fields; baseUrl is where this server is reached, for the pictures' addresses.
  Answer Handle(const std::string& command, const std::string& version, const std::string& data,
                const std::string& baseUrl);
  // A picture of the folder by plain name, or none.
  std::optional<std::string> Picture(const std::string& name) const;

  // The data folder's "crosspromo".
  static std::filesystem::path FolderOf(const ServerSettings& settings);

 private:
  Answer Rules(const std::string& baseUrl) const;

  std::filesystem::path _folder;
  std::mutex _reportsLock;
};

// POST "/crosspromo/" and GET "/crosspromo/pictures/<name>"; admit is asked with the caller's
// address before anything is read.
void AddCrossPromotionRoutes(httplib::Server& http, const ServerSettings& settings, std::function<std::string()> baseUrl,
                             std::function<bool(const std::string& address)> admit);

}  // namespace isle::server
