/*
 * Checks a posted consent form and turns it into one stored row. Take reads the form's members in
 * a fixed order and answers 400 at the first that fails; the row goes to storage only after the
 * last check, so a refused form leaves nothing behind. AddRoutes puts Take behind an HTTP path,
 * and the storage pointer is the only state the service holds.
 */
#include "server/consent/consent_service.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/json_text.h"
#include "src/foundations/json/json_reader.h"

namespace isle::server {

namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 8> kIdNames = {"AdvertisingId", "VendorId",    "FacebookId", "GooglePlayId",
                                                      "AppleGameCenter", "AppleSignIn", "FriendCode", "SaveId"};

// Scans in order, so the first of several equal names wins. The pointer leads into the form and
// holds only while the form does.
const std::string* Find(const ConsentService::Form& form, std::string_view name) {
  for (const auto& [key, value] : form) {
    if (key == name) return &value;
  }
  return nullptr;
}

// The kind is tested first because get_ref throws on a value that is not a string. The size counts
// bytes, not characters: 256 passes, 257 does not.
bool IsShortText(const json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() <= ConsentService::kMaxTextBytes;
}

}  // namespace

ConsentService::ConsentService(std::shared_ptr<IConsentStorage> storage) : _storage(std::move(storage)) {}

ConsentService::Answer ConsentService::Take(const Form& form, std::int64_t nowMillis) {
  const std::string* command = Find(form, "command");
  if (command == nullptr || *command != "getrules") return {400, "The command is missing or unknown"};
  const std::string* text = Find(form, "data");
  if (text == nullptr) return {400, "The record is missing"};
  // Text that does not parse becomes a null value, which the object check below refuses along with
  // lists and numbers.
  const json data = Json::TryReadJson(*text).value_or(json());
  if (!data.is_object()) return {400, "The record is not a JSON object"};

  ConsentRecordRow record;
  record.ReceivedAt = nowMillis;
  const auto shortcode = data.find("GameShortcode");
  const auto version = data.find("SdkVersion");
  if (shortcode == data.end() || !IsShortText(*shortcode) || shortcode->get_ref<const std::string&>().empty()) {
    return {400, "'GameShortcode' is not a short text"};
  }
  if (version == data.end() || !IsShortText(*version)) return {400, "'SdkVersion' is not a short text"};
  record.GameShortcode = shortcode->get<std::string>();
  record.SdkVersion = version->get<std::string>();
  // A missing InstallId and a null one both leave the field unset; an empty string is kept as a
  // value.
  if (const auto install = data.find("InstallId"); install != data.end() && !install->is_null()) {
    if (!IsShortText(*install)) return {400, "'InstallId' is not a short text"};
    record.InstallId = install->get<std::string>();
  }
  const auto given = data.find("ConsentGiven");
  if (given == data.end() || !given->is_boolean()) return {400, "'ConsentGiven' is not a flag"};
  record.ConsentGiven = given->get<bool>();
  const auto answered = data.find("TimeAnswered");
  // The range is 0 to 4294967295. An unsigned value too large for int64 turns negative in the
  // conversion and is refused by the first comparison.
  if (answered == data.end() || !answered->is_number_integer() || answered->get<std::int64_t>() < 0 ||
      answered->get<std::int64_t>() > std::numeric_limits<std::uint32_t>::max()) {
    return {400, "'TimeAnswered' is not a time"};
  }
  record.TimeAnswered = answered->get<std::int64_t>();
  json ids = json::object();
  if (const auto given_ids = data.find("Ids"); given_ids != data.end()) {
    if (!given_ids->is_object()) return {400, "'Ids' is not an object"};
    // Walks the known names rather than the sent ones, so an unknown member is dropped whatever
    // its kind, while a known one of the wrong kind refuses the whole record.
    for (std::string_view name : kIdNames) {
      const auto id = given_ids->find(name);
      if (id == given_ids->end()) continue;
      if (!IsShortText(*id)) return {400, "An id is not a short text"};
      ids[std::string(name)] = *id;
    }
  }
  // Without Ids this writes an empty object, so the column holds valid JSON either way.
  record.Ids = WriteJson(ids);
  // A StorageError leaves Take here, so 200 is answered only once the row is stored.
  _storage->AddRecord(record);
  return {200, "OK"};
}

void ConsentService::AddRoutes(httplib::Server& http, const std::string& path,
                               std::function<bool(const std::string&)> admit) {
  // The handler captures this, so the service must outlive the routes it adds.
  AddFormRoute(http, path, kMaxBodyBytes, std::move(admit),
               [this](const Form& form, std::int64_t nowMillis) { return Take(form, nowMillis); });
}

}  // namespace isle::server
