/*
 * Runs each POST through three stages: admission by address, reading the body up to a byte limit,
 * then parsing it and calling take. The stage that ends the request fills one FormAnswer, and the
 * last two lines of the handler turn that into a plain-text response.
 */
#include "server/form_route.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <string>

#include "server/storage/server_storage.h"

namespace isle::server {

void AddFormRoute(httplib::Server& http, const std::string& path, std::size_t maxBodyBytes,
                  std::function<bool(const std::string& address)> admit,
                  std::function<FormAnswer(const Form& form, std::int64_t nowMillis)> take) {
  // The body is read here: the library's own form parsing refuses any form over 8 KiB, and an error
  // report's stack trace is often longer.
  http.Post(path, [maxBodyBytes, admit = std::move(admit), take = std::move(take)](
                      const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& contentReader) {
    FormAnswer answer;
    std::string body;
    bool tooLarge = false;
    // An empty admit lets every caller in. A refused caller is answered before any of its body is
    // collected.
    if (admit && !admit(request.remote_addr)) {
      answer = {429, "Too many requests"};
    } else if (!contentReader([&](const char* data, std::size_t length) {
                 // With a limit of 10, chunks of 6 and 4 bytes fit; one byte more is not appended,
                 // and returning false stops the reading.
                 tooLarge = body.size() + length > maxBodyBytes;
                 if (!tooLarge) body.append(data, length);
                 return !tooLarge;
               })) {
      answer = tooLarge ? FormAnswer{413, "The request is too large"} : FormAnswer{400, "The request could not be read"};
    } else {
      httplib::Params params;
      httplib::detail::parse_query_text(body, params);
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
