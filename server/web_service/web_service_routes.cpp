/*
 * Answers the game's older web service: sign-in with tuned properties, price points, newsletter,
 * purchase intents, account deletion and the A/B-group text. Register puts what the handlers need
 * into one shared Routes and wraps each handler, so a request passes the rate limit and the length
 * check before its handler runs, and a storage failure becomes a 500. The configured files are
 * read on each request, so an edit shows with the next one. Some refusals come with status 200,
 * and then only the text tells the outcome.
 */
#include "server/web_service/web_service_routes.h"

#include <httplib.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "server/security/credentials.h"
#include "server/server_settings.h"
#include "server/storage/server_storage.h"
#include "server/web_service/sqlite_web_service_storage.h"

namespace isle::server {

namespace {

// The platforms' folders, as the game names them.
constexpr std::string_view kPlatforms[] = {"raxo", "raxo-ios", "raxo-windows"};
// Below the general field limit, so an address of 255 or 256 bytes passes TooLong and gets the
// newsletter's own refusal, while a longer one ends in a 400.
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMaxFieldBytes = 256;

// Shared by all handlers, which httplib may run on several threads at once. It is filled before
// the first route is registered and handed out as const, so it needs no lock of its own.
struct Routes {
  std::filesystem::path folder;
  int requestsPerMinute = 0;
  WebServiceRoutes::Admit admit;
  WebServiceRoutes::Clock nowMillis;
  std::shared_ptr<IWebServiceStorage> storage;

  // The file's text; none when it is missing, unreadable or too large.
  std::optional<std::string> ReadFile(const char* name) const {
    // No folder means no configured files; without this check the bare name would be looked up in
    // the working directory.
    if (folder.empty()) return std::nullopt;
    const std::filesystem::path path = folder / name;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file of exactly MaxFileBytes is still served. An empty one gives an empty text, not none,
    // so empty price points are answered with 200 and missing ones with 503.
    if (error || size > WebServiceRoutes::MaxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The player the form names by id and key; none for anything else, the player id derived from the
  // key included.
  std::optional<WebServiceUser> KnownUser(const httplib::Request& request) const {
    const std::string id = request.get_param_value("userId");
    const std::string key = request.get_param_value("userKey");
    std::int64_t value = -1;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The id has to be a number to its last character: "12x" stops at the x and is refused, a
    // missing field fails to parse, and "-1" fails the sign check, so the mark for unknown players
    // never reaches the storage.
    if (error != std::errc() || end != id.data() + id.size() || value < 0 || key.empty() || key.size() > 64) {
      return std::nullopt;
    }
    std::optional<WebServiceUser> user = storage->FindUser(value);
    // The stored digest is compared with the digest of the sent key, in a time that does not tell
    // where they differ. A wrong key and an unknown id look the same to the caller.
    if (!user || !ConstantTimeEquals(user->KeyDigest, HashToken(key))) return std::nullopt;
    return user;
  }
};

void Text(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  response.set_content(body, "text/plain; charset=utf-8");
}

bool TooLong(const httplib::Request& request) {
  // Looks at names as well as values; 256 bytes pass, 257 do not.
  for (const auto& [name, value] : request.params) {
    if (name.size() > kMaxFieldBytes || value.size() > kMaxFieldBytes) return true;
  }
  return false;
}

// One line of the configured text unless it names what the server itself answers.
bool IsReserved(std::string_view line) {
  // Only the part before the first equals sign counts, without blanks around it: " time = 5" is
  // reserved, while "property.time = 5" and a line without an equals sign are not.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  std::string_view key = line.substr(0, equals);
  while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
  while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
  return key == "userId" || key == "userKey" || key == "time";
}

std::string WithoutReserved(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  // Each kept line ends in a line break, the last one included: "a=1\ntime=5\nb=2" becomes
  // "a=1\nb=2\n".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    if (!IsReserved(line)) {
      out.append(line);
      out.push_back('\n');
    }
    start = end + 1;
  }
  return out;
}

bool IsAcceptableEmail(const std::string& email) {
  if (email.empty() || email.size() > kMaxEmailBytes) return false;
  const std::size_t at = email.find('@');
  // Something has to stand on both sides of the first at sign: "a@b" passes, "@b" and "a@" do not.
  if (at == 0 || at == std::string::npos || at + 1 >= email.size()) return false;
  // Read as unsigned, since bytes from 0x80 up could be negative as plain char and be refused with
  // the blanks and control characters; this way addresses beyond ASCII pass.
  for (unsigned char c : email) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

void UserProps(const Routes& routes, const httplib::Request& request, httplib::Response& response) {
  std::optional<WebServiceUser> user = routes.KnownUser(request);
  // The server keeps no key it could hand out again: a known player has just sent theirs.
  std::string key = request.get_param_value("userKey");
  // An unknown id or a wrong key is no error here: the game gets a new player. The new key leaves
  // the server in this answer, and the storage is given only its digest.
  if (!user) {
    key = RandomHex(16);
    user = routes.storage->CreateUser(HashToken(key), routes.nowMillis() / 1000);
  }
  // The server's own three lines come first, and the same names are dropped from the configured
  // text, so a file cannot give the game another identity or time.
  std::string body = "userId = " + std::to_string(user->Id) + "\nuserKey = " + key +
                     "\ntime = " + std::to_string(routes.nowMillis() / 1000) + "\n";
  if (std::optional<std::string> configured = routes.ReadFile(WebServiceRoutes::UserPropsFile)) {
    body += WithoutReserved(*configured);
  }
  Text(response, 200, body);
}

void Api(const Routes& routes, const httplib::Request& request, httplib::Response& response) {
  const std::string action = request.get_param_value("action");
  if (action == "getallpricepoints") {
    std::optional<std::string> pricePoints = routes.ReadFile(WebServiceRoutes::PricePointsFile);
    // An error status rather than an empty list, so the game can tell that there is nothing to
    // take and keeps its own price points.
    if (!pricePoints) return Text(response, 503, "No price points are configured");
    return Text(response, 200, *pricePoints);
  }
  if (action == "register") {
    const std::string email = request.get_param_value("email");
    // A refusal with status 200: the game has to read the text to tell it from SUCCESS.
    if (!IsAcceptableEmail(email)) return Text(response, 200, "Invalid email address");
    const std::optional<WebServiceUser> user = routes.KnownUser(request);
    // Signing up does not need a known player; others are stored as -1. The result is left aside,
    // so an address that is already subscribed gets SUCCESS again.
    routes.storage->AddNewsletterSubscription(email, user ? user->Id : -1, routes.nowMillis() / 1000);
    return Text(response, 200, "SUCCESS");
  }
  if (action == "purchase_intent") {
    const std::string item = request.get_param_value("item");
    if (item.empty()) return Text(response, 400, "No item");
    const std::optional<WebServiceUser> user = routes.KnownUser(request);
    routes.storage->AddPurchaseIntent(user ? user->Id : -1, item, routes.nowMillis() / 1000);
    return Text(response, 200, "OK");
  }
  // No code is accepted, whatever is sent, and the storage is not asked.
  if (action == "redeemcode_extended") return Text(response, 200, "Invalid code");
  if (action == "account_delete") {
    // Unlike the sign-up and the intent, this needs the matching id and key, so nobody can delete
    // an account by its number alone.
    const std::optional<WebServiceUser> user = routes.KnownUser(request);
    if (!user) return Text(response, 403, "Unknown user");
    routes.storage->DeleteUser(user->Id);
    return Text(response, 200, "SUCCESS");
  }
  Text(response, 400, "Unknown action");
}

}  // namespace

// The routes are added here and keep their shared state alive by themselves, so the caller need
// not hold on to anything but the server.
void WebServiceRoutes::Register(httplib::Server& http, const ServerSettings& settings, Admit admit, Clock nowMillis,
                                std::shared_ptr<IWebServiceStorage> storage) {
  auto routes = std::make_shared<Routes>();
  if (!settings.DataFolder.empty()) routes->folder = settings.DataFolder / FolderName;
  routes->requestsPerMinute = settings.RequestsPerMinutePerAddress;
  routes->admit = std::move(admit);
  routes->nowMillis = std::move(nowMillis);
  // Without a storage from the caller the service opens its own file, and a failure to do so
  // leaves Register as an exception before any route exists.
  if (!storage) {
    storage = std::make_shared<SqliteWebServiceStorage>(settings.StorageFile("web_service.sqlite3"));
  }
  routes->storage = std::move(storage);
  using Handler = void (*)(const Routes&, const httplib::Request&, httplib::Response&);
  // Each wrapped handler holds a copy of the shared pointer, so Routes lives as long as the last
  // of them.
  auto serve = [routes](Handler handler) {
    return [routes, handler](const httplib::Request& request, httplib::Response& response) {
      // Comes first, so a refused request costs no parsing or storage work. The name holds only
      // the address, so all routes and platforms are asked for under the same one.
      if (!routes->admit("address " + request.remote_addr, routes->requestsPerMinute)) {
        return Text(response, 429, "Too many requests");
      }
      if (TooLong(request)) return Text(response, 400, "A field is too long");
      try {
        handler(*routes, request, response);
      } catch (const StorageError& error) {
        // The details go to the server's log, and the client gets a general sentence.
        std::clog << "storage: " << error.what() << '\n';
        Text(response, 500, "The server could not reach its storage");
      }
    };
  };
  // Every platform gets the same two handlers, for example at "/v2/raxo-ios/api.php", and they
  // share players and files.
  for (std::string_view platform : kPlatforms) {
    const std::string base = "/v2/" + std::string(platform) + "/";
    http.Post(base + "userprops.php", serve(&UserProps));
    http.Post(base + "api.php", serve(&Api));
  }
  // The lambda captures nothing, as only then does it convert to the plain function pointer that
  // serve takes. A missing file gives an empty text with status 200, meaning no groups.
  http.Post("/raxo", serve([](const Routes& r, const httplib::Request&, httplib::Response& response) {
    Text(response, 200, r.ReadFile(AbGroupsFile).value_or(""));
  }));
}

}  // namespace isle::server
