/*
 * Wraps a handler into a POST route that runs for a signed-in account. A request passes the
 * address limit, the capped body read, the session lookup and the account limit, in that order,
 * before its form is parsed and the handler called. The handler reads its input through
 * SessionCall, whose checks throw RouteRefusal; the route turns that into a 418 reply, so handlers
 * need no error paths of their own.
 */
#include "server/session_route.h"

#include <httplib.h>

#include <charconv>
#include <iostream>
#include <utility>

#include "server/json_text.h"
#include "server/server_settings.h"
#include "src/foundations/json/json_reader.h"

namespace isle::server {
namespace {

using Code = VardelAPIResponseCode;
using nlohmann::json;

std::string BearerToken(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  // A header of just "Bearer " has the prefix's 7 characters and no token, so it gives an empty
  // string like a missing header. The match is case-sensitive.
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return {};
  return header.substr(kPrefix.size());
}

void TooMany(httplib::Response& response) {
  response.status = 429;
  response.set_content("Too many requests", "text/plain");
}

}  // namespace

// The limit counts bytes after form decoding, not characters. The reference points into the
// request's fields, so it must not be kept beyond the call.
const std::string& SessionCall::Field(const char* name, std::size_t maxBytes) const {
  auto found = fields.find(name);
  if (found == fields.end()) throw RouteRefusal{Code::BadRequest, std::string("The field '") + name + "' is missing"};
  if (found->second.size() > maxBytes) {
    throw RouteRefusal{Code::BadRequest, std::string("The field '") + name + "' is too long"};
  }
  if (!IsUtf8(found->second)) {
    throw RouteRefusal{Code::BadRequest, std::string("The field '") + name + "' is not UTF-8 text"};
  }
  return found->second;
}

// Only an absent field gives nullopt; one that is present but too long or not UTF-8 is still
// refused.
std::optional<std::string> SessionCall::OptionalField(const char* name, std::size_t maxBytes) const {
  if (fields.find(name) == fields.end()) return std::nullopt;
  return Field(name, maxBytes);
}

std::int64_t SessionCall::Number(const char* name, std::int64_t lowest, std::int64_t highest) const {
  const std::string& text = Field(name, 24);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts neither a leading space nor a plus sign. The end check refuses "12x", and
  // an empty or overflowing text sets the error. The longest 64-bit value has 20 characters, so
  // the 24 bytes above cut off no plain number.
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
    throw RouteRefusal{Code::BadRequest, std::string("The field '") + name + "' is not a number in range"};
  }
  return value;
}

std::vector<std::string> SessionCall::TextList(const char* name, std::size_t maxItems,
                                               std::size_t maxItemBytes) const {
  // Bounds the raw JSON before it is parsed: 10 items of 32 bytes may take 10 * (32 + 8) + 16 =
  // 416 bytes, the extra being for quotes, commas and some escapes.
  return TextList(Field(name, maxItems * (maxItemBytes + 8) + 16), name, maxItems, maxItemBytes);
}

std::vector<std::string> SessionCall::TextList(const std::string& text, const char* name, std::size_t maxItems,
                                               std::size_t maxItemBytes) const {
  const std::optional<json> list = Json::TryReadJson(text);
  bool valid = list && list->is_array() && list->size() <= maxItems;
  std::vector<std::string> items;
  if (valid) {
    for (const json& item : *list) {
      // The kind is tested first because get_ref throws on an item that is not a string. One bad
      // item refuses the whole list; empty and repeated texts are kept.
      valid = valid && item.is_string() && item.get_ref<const std::string&>().size() <= maxItemBytes;
      if (!valid) break;
      items.push_back(item.get<std::string>());
    }
  }
  if (!valid) throw RouteRefusal{Code::BadRequest, std::string("The field '") + name + "' is not a list of texts"};
  return items;
}

SessionRoutes SessionRoutes::Of(httplib::Server& http, const ServerSettings& settings, Admit admit,
                                FindSession findSession) {
  return SessionRoutes{http,
                       "/api/" + settings.GameId + "/",
                       std::move(admit),
                       std::move(findSession),
                       settings.RequestsPerMinutePerAddress,
                       settings.RequestsPerMinutePerAccount,
                       settings.MaxBodyBytes};
}

// The lambda copies what it needs from this object, so the SessionRoutes may be gone by the time
// requests arrive.
void SessionRoutes::Add(const std::string& route, SessionHandler handler) const {
  // The body is read here: the library's own form parsing refuses any form over 8 KiB.
  http.Post(base + route, [admit = admit, findSession = findSession, perAddress = perAddress, perAccount = perAccount,
                           maxBodyBytes = maxBodyBytes, handler = std::move(handler)](
                              const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& contentReader) {
    // The "address " and "account " prefixes keep the two kinds of key apart in the one admit
    // function.
    if (!admit("address " + request.remote_addr, perAddress)) return TooMany(response);
    std::string body;
    bool tooLarge = false;
    const bool read = contentReader([&](const char* data, std::size_t length) {
      // Checked before appending, so the body in memory never grows past the limit, whatever
      // length the client announced.
      tooLarge = body.size() + length > maxBodyBytes;
      if (!tooLarge) body.append(data, length);
      return !tooLarge;
    });
    // Stopping an oversized body may also make the read report failure, so tooLarge decides
    // between 413 and 400.
    if (tooLarge || !read) {
      response.status = tooLarge ? 413 : 400;
      response.set_content(tooLarge ? "The request is too large" : "The request could not be read", "text/plain");
      return;
    }
    try {
      const std::string token = BearerToken(request);
      std::optional<AccountRecord> account;
      // An overlong token skips the lookup and is answered like an unknown one.
      if (!token.empty() && token.size() <= 128) account = findSession(token);
      if (!account) throw RouteRefusal{Code::Unauthorized, "The session is unknown or has expired."};
      if (!admit("account " + account->Id, perAccount)) return TooMany(response);
      httplib::Params fields;
      httplib::detail::parse_query_text(body, fields);
      // The call refers to this request's fields, so a handler must not store it for later.
      const json reply = handler(SessionCall{fields, *account, request});
      response.status = 200;
      response.set_content(WriteJson(reply), "application/json");
    } catch (const RouteRefusal& refusal) {
      response.status = 418;
      response.set_content(WriteJson(json{{"ErrorCode", ToInt(refusal.code)}, {"ErrorMessage", refusal.message}}),
                           "application/json");
    } catch (const StorageError& error) {
      // The cause goes to the log only; the client gets a general text.
      std::clog << "storage: " << error.what() << '\n';
      response.status = 500;
      response.set_content("The server could not reach its storage", "text/plain");
    }
  });
}

// A null body becomes an object here, while a list would throw. Members of the body with the
// envelope's names are overwritten.
json OkEnvelope(json body, std::string message) {
  body["ResponseCode"] = ToInt(Code::OK);
  body["ResponseMessage"] = std::move(message);
  return body;
}

}  // namespace isle::server
