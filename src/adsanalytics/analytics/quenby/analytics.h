// The analytics client's core: its own file ("QuenbyAnalytics/QuenbyAnalytics.dat" under the
// persistent data folder), the property store, the queue, the special events and the engagement
// time. The file is written every 60 seconds, on pause and quit, and around every batch sent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/analytics/quenby/event_queue.h"
#include "src/adsanalytics/analytics/quenby/properties.h"
#include "src/adsanalytics/analytics/quenby/special_event_logger.h"
#include "src/adsanalytics/analytics/quenby/user_property_store.h"
#include "src/storage/save_game/save_file.h"

namespace isle {
class RoutineRunner;
}

namespace isle::quenby {

class AnalyticsLifecycle;

class Analytics : public IStorageController {
 public:
  static constexpr float AutoSaveIntervalSeconds = 60;
  static constexpr float EngagementWaitTimeSeconds = 60;
  static constexpr std::int64_t MaxEngagementMilliseconds = 60000;

  struct Settings {
    std::string TablePrefix{};
    std::string EndPoint{};  // the service's base address, ending in "/"
    std::string CertificateAuthorityFile{};
    std::string ApplicationIdentifier{};  // the game's id in the stores, "bundle_name"
  };
  struct Dependencies {
    std::filesystem::path filePath;
    Settings settings;
    std::function<engine::DateTime()> utcNow;  // the trusted clock
    IStorageFiles* files = nullptr;            // the disk when null
    bool hasSentFirstOpenBefore = false;       // the older player setting
  };

  // Throws std::invalid_argument for an empty table prefix.
  explicit Analytics(Dependencies dependencies);
  ~Analytics() override;
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // Brings the tree up to date; the caller writes it.
  SaveFile& Serialize() override;
  // Serialize and write.
  void Save();

  const std::string& QuenbyId() const { return _quenbyId; }
  EventQueue& Queue() { return *_eventQueue; }
  UserPropertyStore& UserProperties() { return *_userProperties; }
  SpecialEventLogger& SpecialEvents() { return *_specialEventLogger; }
  Properties& ClientProperties() { return *_properties; }

  void ApplicationPaused(bool paused);
  void ApplicationFocused(bool focused);
  void ApplicationQuit();
  void SendEngagementEvent();

 private:
  void Build();
  void SetDefaultUserProperties();
  engine::Routine EngagementRoutine();
  engine::Routine AutoSaveRoutine();

  Dependencies _dependencies;
  SaveFile _saveFile;
  std::unique_ptr<RoutineRunner> _routineRunner;
  std::string _quenbyId;
  std::unique_ptr<Properties> _properties;
  std::unique_ptr<UserPropertyStore> _userProperties;
  std::unique_ptr<EventQueue> _eventQueue;
  std::unique_ptr<SpecialEventLogger> _specialEventLogger;
  bool _built = false;
  engine::DateTime _lastEventSentTime;
  engine::ObjectRef<AnalyticsLifecycle> _lifecycle;
  engine::Lifetime _lifetime;
};

}  // namespace isle::quenby
