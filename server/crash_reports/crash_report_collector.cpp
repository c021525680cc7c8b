/*
 * Turns one posted form into one stored crash report, or into a refusal with an HTTP status.
 * AddRoutes ties each route name to Collect, which checks sizes, picks the fields the route allows
 * and calls the storage only when every check has passed, so a refused form leaves nothing behind.
 * What is stored is one JSON object: flat strings for error.php, one parsed "data" object for the
 * other two routes.
 */
#include "server/crash_reports/crash_report_collector.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/json_text.h"
#include "src/foundations/json/json_reader.h"

namespace isle::server {

namespace {

constexpr std::array<std::string_view, 17> kErrorFields = {
    "uid",          "userId",         "userKey", "game_version", "version_release",  "referer",
    "brand",        "manufacturer",   "model",   "opengl_details", "product",        "screen_width",
    "screen_height", "screen_dpi",    "stacktrace", "screen_breadcrumb_trail", "log"};

// The first entry with the name wins. The pointer leads into form and is good only as long as form
// is.
const std::string* Find(const CrashReportCollector::Form& form, std::string_view name) {
  for (const auto& [key, value] : form) {
    if (key == name) return &value;
  }
  return nullptr;
}

// A JSON object, or none for any other text.
std::optional<nlohmann::json> ParseObject(const std::string* text) {
  if (text == nullptr) return std::nullopt;
  std::optional<nlohmann::json> parsed = Json::TryReadJson(*text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

CrashReportCollector::CrashReportCollector(std::shared_ptr<ICrashReportStorage> storage)
    : _storage(std::move(storage)) {}

CrashReportCollector::Answer CrashReportCollector::Collect(const std::string& route, const Form& form,
                                                           std::int64_t nowMillis) {
  // Fields that would be dropped later count here too. A value of exactly 65536 bytes passes, one
  // of 65537 is refused.
  for (const auto& entry : form) {
    if (entry.second.size() > kMaxValueBytes) return {413, "A field is too long"};
  }
  CrashReportRecord record;
  record.ReceivedAt = nowMillis;
  nlohmann::json fields = nlohmann::json::object();
  if (route == "error.php") {
    const std::string* log = Find(form, "log");
    if (log == nullptr || (*log != "error" && *log != "exception")) return {400, "The report's kind is missing"};
    record.Kind = *log;
    for (std::string_view name : kErrorFields) {
      // An absent field is left out, not stored as empty text.
      if (const std::string* value = Find(form, name)) fields[std::string(name)] = *value;
    }
    // Whatever bytes came: kept as text the JSON writer can hold.
    record.Fields = WriteJson(fields);
  } else if (route == "anr.php" || route == "ng_log.php") {
    std::optional<nlohmann::json> data = ParseObject(Find(form, "data"));
    if (!data) return {400, "The report's data is not a JSON object"};
    if (route == "ng_log.php") {
      const std::string* type = Find(form, "lType");
      if (type == nullptr || *type != "native-crash") return {400, "The report's kind is missing"};
      record.Kind = "native-crash";
    } else {
      record.Kind = "anr";
    }
    // Nested as an object, so a reader of Fields reaches its members without parsing a second
    // time.
    fields["data"] = std::move(*data);
    record.Fields = WriteJson(fields);
  } else {
    return {404, "Not found"};
  }
  _storage->AddReport(record);
  return {200, "OK"};
}

void CrashReportCollector::AddRoutes(httplib::Server& http, const std::string& base,
                                     std::function<bool(const std::string&)> admit) {
  for (const char* route : {"error.php", "anr.php", "ng_log.php"}) {
    // The handler keeps a bare this, so the collector must outlive its use by http. base is joined
    // as it is and needs its closing slash.
    AddFormRoute(http, base + route, kMaxBodyBytes, admit,
                 [this, route = std::string(route)](const Form& form, std::int64_t nowMillis) {
                   return Collect(route, form, nowMillis);
                 });
  }
}

}  // namespace isle::server
