#include "server/form_route.h"

#include <httplib.h>

#include <chrono>
#include <iostream>

#include "server/storage/server_storage.h"

namespace isle::server {

void AddFormRoute(httplib::Server& http, const std::string& path, std::size_t maxBodyBytes,
                  std::function<bool(const std::string& address)> admit,
                  std::function<FormAnswer(const Form& form, std::int64_t nowMillis)> take) {
  http.Post(path, [maxBodyBytes, admit = std::move(admit), take = std::move(take)](const httplib::Request& request,
                                                                                   httplib::Response& response) {
    FormAnswer answer;
    if (admit && !admit(request.remote_addr)) {
      answer = {429, "Too many requests"};
    } else if (request.body.size() > maxBodyBytes) {
      answer = {413, "The request is too large"};
    } else {
      httplib::Params params;
      httplib::detail::parse_query_text(request.body, params);
      try {
        answer = take(Form(params.begin(), params.end()),
                      std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count());
      } catch (const StorageError& error) {
        std::clog << "storage: " << error.what() << '\n';
        answer = {500, "The server could not reach its storage"};
      }
    }
    response.status = answer.status;
    response.set_content(answer.body, "text/plain");
  });
}

}  // namespace isle::server
