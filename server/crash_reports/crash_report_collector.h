// The collector of the game's error, hang and native crash reports: one form per POST. Reports are
// sent before anyone signs in (a crash may come first), so it checks what it can: the route's
// fields, their sizes and the address's request rate; fields it does not know are not kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/crash_reports/crash_report_storage.h"
#include "server/form_route.h"

namespace httplib {
class Server;
}

namespace isle::server {

class CrashReportCollector {
 public:
  using Form = server::Form;
  using Answer = FormAnswer;
  // A value longer than this is refused: the game caps its texts well below it.
  static constexpr std::size_t kMaxValueBytes = 64 * 1024;
  static constexpr std::size_t kMaxBodyBytes = 256 * 1024;

  explicit CrashReportCollector(std::shared_ptr<ICrashReportStorage> storage);

  // route: "error.php", "anr.php" or "ng_log.php"; nowMillis: the server's time. Throws StorageError.
  Answer Collect(const std::string& route, const Form& form, std::int64_t nowMillis);

  // Serves the three routes under base (such as "/reports/raxo/"); admit is asked first with the
  // caller's address and refuses with 429.
  void AddRoutes(httplib::Server& http, const std::string& base, std::function<bool(const std::string&)> admit);

  ICrashReportStorage& Storage() { return *_storage; }

 private:
  std::shared_ptr<ICrashReportStorage> _storage;
};

}  // namespace isle::server
