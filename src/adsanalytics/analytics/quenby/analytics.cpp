/*
 * Builds the analytics client from its saved file and keeps that file, the event queue and the
 * property stores in step. The constructor loads or creates the save tree, and Build hands each
 * part its own branch of it; Serialize later puts the parts back under the same keys. With an
 * engine loop present, two routines send engagement time and save at intervals, and a lifecycle
 * component forwards pause, focus and quit. The parts refer to one another, so they are built and
 * torn down in a fixed order.
 */
#include "src/adsanalytics/analytics/quenby/analytics.h"

#include <chrono>
#include <stdexcept>

#include "engine/base/guid.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::quenby {

// Tells the core of pause, focus and quit; lives on an object of its own across scene loads.
class AnalyticsLifecycle : public engine::Component {
 public:
  // Not owned. The destructor of Analytics sets it to null before destroying the object, so a
  // callback arriving after that does nothing.
  Analytics* core = nullptr;

 protected:
  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
  void OnApplicationPause(bool paused) override {
    if (core != nullptr) core->ApplicationPaused(paused);
  }
  void OnApplicationFocus(bool focused) override {
    if (core != nullptr) core->ApplicationFocused(focused);
  }
  void OnApplicationQuit() override {
    if (core != nullptr) core->ApplicationQuit();
  }
};

namespace {

// The stored unit for event times: one second after the Unix epoch is 1000 milliseconds and gives
// 1000000.
std::int64_t Microseconds(engine::DateTime time) {
  return static_cast<std::int64_t>((time - engine::DateTime::UnixEpoch).TotalMilliseconds() * 1000.0);
}

}  // namespace

// The save file starts out as a new one, so there is a valid tree even when loading fails. A
// loaded file replaces it only if it reports no error and has a root.
Analytics::Analytics(Dependencies dependencies)
    : _dependencies(std::move(dependencies)),
      _saveFile(SaveFile::New(_dependencies.filePath,
                              _dependencies.files != nullptr ? *_dependencies.files : IStorageFiles::Disk())) {
  if (_dependencies.settings.TablePrefix.empty()) {
    throw std::invalid_argument("The value for 'tablePrefix' is null or empty.");
  }
  // Filled in before anything can ask for the time, because Build captures this clock for the
  // queue.
  if (!_dependencies.utcNow) _dependencies.utcNow = [] { return engine::DateTime::UtcNow(); };
  IStorageFiles& files = _dependencies.files != nullptr ? *_dependencies.files : IStorageFiles::Disk();
  SaveFile loaded = SaveFile::TryLoad(_dependencies.filePath, files);
  if (loaded.Error() == SaveError::None && loaded.Root()) _saveFile = std::move(loaded);
  // Without a current loop the runner stays null: no routines start, no lifecycle object is made,
  // and saving is left to direct calls.
  if (engine::Loop::Current() != nullptr) _routineRunner = std::make_unique<RoutineRunner>("QuenbyAnalytics");
  try {
    Build();
  } catch (const std::exception& error) {
    // A file of another shape (kinds, dates) is started afresh, as one that does not load.
    engine::Log::WarningFormat("[QuenbyAnalytics] {0} does not read, starting anew: {1}",
                               _dependencies.filePath.string(), error.what());
    // Build may have failed halfway, so every part is dropped before the second try. The logger
    // was built on the queue and the user properties, and the queue holds pointers into both
    // stores, hence users go before what they use. A failure of the second Build leaves the
    // constructor.
    _specialEventLogger.reset();
    _eventQueue.reset();
    _userProperties.reset();
    _properties.reset();
    _saveFile = SaveFile::New(_dependencies.filePath, files);
    Build();
  }
  // From here on the queue's persist callback really saves; all parts that Serialize stores now
  // exist.
  _built = true;
  _lastEventSentTime = _dependencies.utcNow();
  SetDefaultUserProperties();
  if (_routineRunner != nullptr) {
    engine::GameObject* object = engine::GameObject::Create("QuenbyAnalytics");
    AnalyticsLifecycle* lifecycle = object->AddComponent<AnalyticsLifecycle>();
    lifecycle->core = this;
    _lifecycle = lifecycle;
    _routineRunner->StartRoutine(EngagementRoutine());
    _routineRunner->StartRoutine(AutoSaveRoutine());
  }
}

// Does not save; whoever needs the latest state on disk must call Save or ApplicationQuit first.
// Cancelling the lifetime comes first so that suspended routines stop at their next guard check
// instead of touching a destroyed core.
Analytics::~Analytics() {
  _lifetime.Cancel();
  if (AnalyticsLifecycle* lifecycle = _lifecycle.get()) {
    lifecycle->core = nullptr;
    engine::Destroy(lifecycle->gameObject());
  }
  // The queue's destructor may call StopRoutine on the runner through a raw pointer, so the runner
  // must go last.
  _specialEventLogger.reset();
  _eventQueue.reset();
  _routineRunner.reset();
}

// Reads each part from its branch of the tree. The stores come before the queue, which points to
// them, and the queue before the special event logger, which logs through it. The keys must match
// those in Serialize, or saved data would not be found again.
void Analytics::Build() {
  SaveObject& root = *_saveFile.Root();
  _quenbyId = root.Get<std::string>("QuenbyId", "");
  if (_quenbyId.empty()) _quenbyId = engine::Guid::NewGuid().ToString();
  const EndPoint endPoint{_dependencies.settings.EndPoint, _dependencies.settings.CertificateAuthorityFile};
  _properties = std::make_unique<Properties>(root.GetStorageDict("Properties"), _routineRunner.get(), endPoint,
                                             _dependencies.settings.TablePrefix);
  _userProperties = std::make_unique<UserPropertyStore>(root.GetStorageDict("UserProperties"));
  EventQueue::Dependencies queue;
  queue.runner = _routineRunner.get();
  queue.userProperties = _userProperties.get();
  queue.properties = &_properties->QueueProperties();
  queue.endPoint = endPoint;
  queue.nowMicroseconds = [this] { return Microseconds(_dependencies.utcNow()); };
  // The queue tries to send from its own constructor, when _eventQueue and _specialEventLogger are
  // not yet set. Saving then would put null parts into the tree, so it is skipped until _built is
  // true.
  queue.persist = [this] {
    if (_built) Save();
  };
  _eventQueue = std::make_unique<EventQueue>(root.GetStorageDict("EventQueue"), std::move(queue));
  _specialEventLogger = std::make_unique<SpecialEventLogger>(root.GetStorageDict("SpecialEventLogger"), *_eventQueue,
                                                             *_userProperties, _dependencies.hasSentFirstOpenBefore);
  // Set after the stored properties are loaded, so the id of the file's root wins over a copy
  // saved among them.
  _userProperties->SetUserProperty(QuenbyUserPropertyType::User, "quenby_id", _quenbyId);
}

// Runs at every start after loading, so device and app facts saved by an earlier run are
// refreshed, for instance after an update.
void Analytics::SetDefaultUserProperties() {
  const sdk::SystemInfo info = sdk::NativeBindingsSdk::Get()->GetSystemInfo();
  auto set = [this](QuenbyUserPropertyType type, std::string_view key, AnalyticsValue value) {
    _userProperties->SetUserProperty(type, key, value);
  };
  using Type = QuenbyUserPropertyType;
  set(Type::User, "is_develop", false);
  set(Type::Device, "platform", engine::Application::platform());
  set(Type::Device, "device_name", info.deviceName);
  set(Type::Device, "device_model", info.deviceModel);
  set(Type::Device, "device_type", std::string(sdk::ToString(info.deviceType)));
  set(Type::Device, "graphics_device_id", std::to_string(info.graphicsDeviceID));
  set(Type::Device, "graphics_device_name", info.graphicsDeviceName);
  set(Type::Device, "graphics_memory_size", std::int64_t{info.graphicsMemorySize});
  set(Type::Device, "processor_type", info.processorType);
  set(Type::Device, "system_memory_size", std::int64_t{info.systemMemorySize});
  set(Type::Device, "screen_height", std::int64_t{info.screenHeight});
  set(Type::Device, "screen_width", std::int64_t{info.screenWidth});
  set(Type::App, "app_version", engine::Application::version());
  set(Type::App, "bundle_name", _dependencies.settings.ApplicationIdentifier);
  set(Type::App, "install_source", info.installerName);
  set(Type::App, "install_mode", std::string(sdk::ToString(info.installMode)));
}

SaveFile& Analytics::Serialize() {
  SaveObject& root = *_saveFile.Root();
  root.Set("QuenbyId", _quenbyId);
  root.Set("Properties", _properties.get());
  root.Set("UserProperties", _userProperties.get());
  root.Set("EventQueue", _eventQueue.get());
  root.Set("SpecialEventLogger", _specialEventLogger.get());
  return _saveFile;
}

void Analytics::Save() { Serialize().Save(); }

// Sends the time since the last mark, at most one minute: 10 seconds give 10000, 75 seconds give
// 60000. When the clock has not moved or has gone back, no event is sent, but the mark still moves
// to now.
void Analytics::SendEngagementEvent() {
  const engine::DateTime now = _dependencies.utcNow();
  const auto elapsed = static_cast<std::int64_t>((now - _lastEventSentTime).TotalMilliseconds());
  // Milliseconds, under the key "seconds", as the service reads it.
  if (elapsed > 0) _eventQueue->LogEvent("engagement", {{"seconds", std::min(elapsed, MaxEngagementMilliseconds)}});
  _lastEventSentTime = now;
}

void Analytics::ApplicationPaused(bool paused) {
  if (paused) Save();
}

// Losing focus only moves the mark; regaining it sends what has passed since.
void Analytics::ApplicationFocused(bool focused) {
  if (focused) {
    SendEngagementEvent();
  } else {
    _lastEventSentTime = _dependencies.utcNow();
  }
}

// The engagement event is logged before saving so that it is in the written file and can be sent
// by the next run.
void Analytics::ApplicationQuit() {
  SendEngagementEvent();
  Save();
}

// The guard is tested again after each wait, before any member is used, because the core may have
// been destroyed in the meantime.
engine::Routine Analytics::EngagementRoutine() {
  const auto guard = _lifetime.guard();
  while (guard) {
    SendEngagementEvent();
    co_yield engine::WaitForSecondsRealtime(EngagementWaitTimeSeconds);
  }
}

// Waits before the first save, unlike the engagement routine, which acts first and then waits.
engine::Routine Analytics::AutoSaveRoutine() {
  const auto guard = _lifetime.guard();
  for (;;) {
    co_yield engine::WaitForSecondsRealtime(AutoSaveIntervalSeconds);
    if (!guard) co_return;
    Save();
  }
}

}  // namespace isle::quenby
