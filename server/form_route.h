// A POST route that takes a URL-encoded form, for the collectors whose callers send one before anyone
// signs in: the caller's address is admitted first (429 when not), the body is capped (413), and a
// storage failure answers 500 with a log line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace isle::server {

using Form = std::vector<std::pair<std::string, std::string>>;

struct FormAnswer {
  int status = 200;
  std::string body;
};

// take gets the form and the server's time in milliseconds since 1970; it may throw StorageError.
void AddFormRoute(httplib::Server& http, const std::string& path, std::size_t maxBodyBytes,
                  std::function<bool(const std::string& address)> admit,
                  std::function<FormAnswer(const Form& form, std::int64_t nowMillis)> take);

}  // namespace isle::server
