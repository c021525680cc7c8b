/*
 * Keeps a list of reminders in memory, mirrors it to a JSON file and hands each reminder to a
 * presenter once its time has come. The constructor loads the file before it starts the background
 * thread, so loading needs no lock. From then on one mutex guards the permission, the channels and
 * the pending list, and every method that changes them saves while still holding it. The thread
 * alternates between DeliverDue and a sleep that lasts until the next due time, and a change of
 * the generation counter cuts that sleep short.
 */
#include "sdk/notifications/notification_scheduler_sdk.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace sdk {

namespace {

constexpr std::string_view kLogTag = "[NotificationScheduler] ";

std::int64_t RealUnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The due time is stored as an absolute moment, so a reminder set for 60 seconds does not start
// its delay again after a restart. The background image is written only when set, which lets
// FromJson leave the optional empty.
nlohmann::json ToJson(const ScheduledNotification& n) {
  nlohmann::json j = {{"channelId", n.channelId},         {"notificationId", n.notificationId},
                      {"seconds", n.seconds},             {"title", n.title},
                      {"titleColor", n.titleColor},       {"description", n.description},
                      {"descriptionColor", n.descriptionColor}, {"sound", n.sound},
                      {"badgeCount", n.badgeCount},       {"due", n.dueUnixSeconds}};
  if (n.backgroundImageName) j["backgroundImageName"] = *n.backgroundImageName;
  return j;
}

// The file is ours, but a damaged one must not stop the game: what cannot be read is dropped.
std::optional<ScheduledNotification> FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  ScheduledNotification n;
  try {
    // at() throws on a missing key, so an entry without channel, id, delay or due time is dropped.
    // value() supplies a default for a missing key but still throws when the key holds the wrong
    // type, so a numeric title drops the entry as well.
    n.channelId = j.at("channelId").get<std::string>();
    n.notificationId = j.at("notificationId").get<std::int32_t>();
    n.seconds = j.at("seconds").get<std::int32_t>();
    n.title = j.value("title", std::string());
    n.titleColor = j.value("titleColor", -1);
    n.description = j.value("description", std::string());
    n.descriptionColor = j.value("descriptionColor", -1);
    n.sound = j.value("sound", false);
    n.badgeCount = j.value("badgeCount", 0);
    n.dueUnixSeconds = j.at("due").get<std::int64_t>();
    // A background image that is not a string is ignored and the reminder is kept without it.
    if (j.contains("backgroundImageName") && j["backgroundImageName"].is_string()) {
      n.backgroundImageName = j["backgroundImageName"].get<std::string>();
    }
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return n;
}

// A variable that is set but empty counts as no bus.
bool HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return address != nullptr && *address != '\0';
}

}  // namespace

// Without a session bus the result is an empty function, which DeliverDue tests for before
// calling; reminders are then recorded as delivered but not shown.
NotificationPresenter DesktopNotificationPresenter() {
  if (!HasSessionBus()) return {};
  return [](const ScheduledNotification& n) {
    // Runs once, at the first reminder shown, and its result is kept: after a failed start later
    // reminders return here without another attempt.
    static const bool initialised = notify_init("isletown");
    if (!initialised) return;
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.description.c_str(), nullptr);
    if (shown == nullptr) return;
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
      engine::Log::Warning(std::string(kLogTag) + "the desktop did not show a notification: " +
                           (error != nullptr ? error->message : "no reason given"));
    }
    // On failure the GError belongs to the caller, and the notification object is a reference of
    // our own, so both are released here whether or not it was shown.
    if (error != nullptr) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
  };
}

DesktopNotificationScheduler::DesktopNotificationScheduler()
    : DesktopNotificationScheduler(Options{.file = engine::Application::persistentDataPath() / "notifications.json",
                                           .presenter = DesktopNotificationPresenter()}) {}

// The permission is read from _options because the parameter has already been moved from; this
// relies on _options being declared before _permission. A permission found in the file by Load
// then replaces the initial one.
DesktopNotificationScheduler::DesktopNotificationScheduler(Options options)
    : _options(std::move(options)), _permission(_options.initialPermission) {
  Load();
  if (_options.deliverInBackground) _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

// Joining here ends Run before the members it uses are destroyed. A presenter call already under
// way is waited for. Without background delivery there is no thread to join.
DesktopNotificationScheduler::~DesktopNotificationScheduler() {
  if (_thread.joinable()) {
    _thread.request_stop();
    _changed.notify_all();
    _thread.join();
  }
}

// Called with _lock held by ScheduleNotification, DeliverDue and Run, so a clock passed in the
// options must not call back into the scheduler: the mutex is not recursive.
std::int64_t DesktopNotificationScheduler::Now() const { return _options.unixNow ? _options.unixNow() : RealUnixNow(); }

NotificationPermissionState DesktopNotificationScheduler::PermissionState() const {
  std::lock_guard guard(_lock);
  return _permission;
}

void DesktopNotificationScheduler::RequestPermission() {
  std::lock_guard guard(_lock);
  // Every request is counted, but only the first unanswered state is turned into an answer. A
  // denial therefore stays a denial, even if grantOnRequest is true later.
  ++_permissionRequests;
  if (_permission != NotificationPermissionState::NotRequested) return;
  _permission = _options.grantOnRequest ? NotificationPermissionState::Allowed : NotificationPermissionState::Denied;
  SaveLocked();
}

std::int32_t DesktopNotificationScheduler::PermissionRequests() const {
  std::lock_guard guard(_lock);
  return _permissionRequests;
}

void DesktopNotificationScheduler::SetPermissionState(NotificationPermissionState state) {
  std::lock_guard guard(_lock);
  _permission = state;
  SaveLocked();
}

void DesktopNotificationScheduler::CreateNotificationChannel(const std::string& id, const std::string& name,
                                                             const std::string& description) {
  std::lock_guard guard(_lock);
  // An id that exists already gets the new name and description; its pending reminders stay.
  _channels[id] = {name, description};
  SaveLocked();
}

void DesktopNotificationScheduler::DeleteNotificationChannel(const std::string& id) {
  std::lock_guard guard(_lock);
  _channels.erase(id);
  // Reminders go with their channel under one lock, so none is left pending without one. The
  // thread is not woken: at worst it wakes for a removed reminder and finds nothing due.
  std::erase_if(_pending, [&id](const ScheduledNotification& n) { return n.channelId == id; });
  SaveLocked();
}

void DesktopNotificationScheduler::ScheduleNotification(ScheduledNotification notification) {
  {
    std::lock_guard guard(_lock);
    if (!_channels.contains(notification.channelId)) {
      engine::Log::Warning(std::string(kLogTag) + "no channel \"" + notification.channelId + "\"; not scheduled");
      return;
    }
    const std::int64_t now = Now();
    // The sum is tested by subtraction, since adding first could overflow; a result past the top
    // is held at the maximum. At 1,700,000,000 a delay of 60 gives 1,700,000,060.
    notification.dueUnixSeconds = now > std::numeric_limits<std::int64_t>::max() - notification.seconds
                                      ? std::numeric_limits<std::int64_t>::max()
                                      : now + notification.seconds;
    _pending.push_back(std::move(notification));
    // Changed under the lock and before the notify, so the predicate in Run sees the new value
    // when it wakes.
    ++_generation;
    SaveLocked();
  }
  _changed.notify_all();
}

void DesktopNotificationScheduler::CancelAllNotifications() {
  {
    std::lock_guard guard(_lock);
    _pending.clear();
    ++_generation;
    SaveLocked();
  }
  _changed.notify_all();
}

// Due reminders are taken out and the shorter list is saved before any is shown, so two callers
// cannot show the same one. They are shown in the order they were scheduled, not by due time. The
// presenter runs without the lock and may call the scheduler; a cancel arriving by then no longer
// stops them.
void DesktopNotificationScheduler::DeliverDue() {
  std::vector<ScheduledNotification> due;
  {
    std::lock_guard guard(_lock);
    const std::int64_t now = Now();
    auto firstLater = std::stable_partition(_pending.begin(), _pending.end(),
                                            [now](const ScheduledNotification& n) { return n.dueUnixSeconds <= now; });
    due.assign(_pending.begin(), firstLater);
    if (due.empty()) return;
    _pending.erase(_pending.begin(), firstLater);
    SaveLocked();
  }
  for (const ScheduledNotification& n : due) {
    _delivered.Add(n);
    if (_options.presenter) _options.presenter(n);
  }
}

std::vector<ScheduledNotification> DesktopNotificationScheduler::Pending() const {
  std::lock_guard guard(_lock);
  return _pending;
}

std::map<std::string, NotificationChannelInfo> DesktopNotificationScheduler::Channels() const {
  std::lock_guard guard(_lock);
  return _channels;
}

void DesktopNotificationScheduler::Run(std::stop_token stop) {
  while (!stop.stop_requested()) {
    DeliverDue();
    std::unique_lock guard(_lock);
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    // The earliest due time sets the sleep: 45 seconds away waits 45, three hours away waits 60,
    // and one that has just passed waits 1. The maximum stands for an empty list.
    for (const ScheduledNotification& n : _pending) next = std::min(next, n.dueUnixSeconds);
    // Waking once a second at most keeps a moved device clock from holding a reminder back for long.
    const auto wait = next == std::numeric_limits<std::int64_t>::max()
                          ? std::chrono::seconds(60)
                          : std::chrono::seconds(std::clamp<std::int64_t>(next - Now(), 1, 60));
    // Read under the same lock as the scan above, so a reminder added after the scan changes the
    // counter and ends the wait. A stop request or the timeout ends it too.
    const std::uint64_t seen = _generation;
    _changed.wait_for(guard, stop, wait, [this, seen] { return _generation != seen; });
  }
}

void DesktopNotificationScheduler::Load() {
  if (_options.file.empty()) return;
  std::ifstream in(_options.file);
  if (!in) return;
  // With exceptions off, unreadable text yields a discarded value, which fails the object test
  // below just as an array does.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    engine::Log::Warning(std::string(kLogTag) + "damaged schedule file; starting empty");
    return;
  }
  if (const auto it = root.find("permission"); it != root.end() && it->is_number_integer()) {
    const auto value = it->get<std::int64_t>();
    // Only 0 to 4 are states; a stored 99 leaves the initial permission in place.
    if (value >= 0 && value <= static_cast<std::int64_t>(NotificationPermissionState::RequestPending)) {
      _permission = static_cast<NotificationPermissionState>(value);
    }
  }
  if (const auto it = root.find("channels"); it != root.end() && it->is_object()) {
    for (const auto& [id, channel] : it->items()) {
      if (!channel.is_object()) continue;
      _channels[id] = {channel.value("name", std::string()), channel.value("description", std::string())};
    }
  }
  if (const auto it = root.find("pending"); it != root.end() && it->is_array()) {
    for (const nlohmann::json& item : *it) {
      // Entries are read one by one, so a bad one does not cost the others. Those that fell due
      // while the game was closed are kept and shown by the next DeliverDue.
      if (auto n = FromJson(item)) _pending.push_back(std::move(*n));
    }
  }
}

// The caller must hold _lock. A failed write is silent and leaves the lists in memory as they are.
void DesktopNotificationScheduler::SaveLocked() const {
  if (_options.file.empty()) return;
  nlohmann::json root = {{"permission", static_cast<int>(_permission)}};
  nlohmann::json channels = nlohmann::json::object();
  for (const auto& [id, channel] : _channels) channels[id] = {{"name", channel.name}, {"description", channel.description}};
  root["channels"] = std::move(channels);
  nlohmann::json pending = nlohmann::json::array();
  for (const ScheduledNotification& n : _pending) pending.push_back(ToJson(n));
  root["pending"] = std::move(pending);
  // Written beside and renamed, so a kill mid-write leaves the last whole schedule.
  std::error_code error;
  std::filesystem::create_directories(_options.file.parent_path(), error);
  const std::filesystem::path temp = _options.file.string() + ".tmp";
  {
    // The block closes the stream, so its buffer is written out before the rename.
    std::ofstream out(temp, std::ios::trunc);
    if (!out) return;
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    out << root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!out) return;
  }
  std::filesystem::rename(temp, _options.file, error);
}

}  // namespace sdk
