// Whether the platform's cloud services started, and the routine that starts them. Every wrapper asks
// IsAvailable before it does anything, so the game runs the same without them.
#pragma once

#include "engine/core/routine.h"

namespace isle {

class IFirebaseApp {
 public:
  virtual ~IFirebaseApp() = default;
  virtual bool IsAvailable() const = 0;
  virtual engine::Routine Initialize() = 0;
};

class FirebaseAppStub final : public IFirebaseApp {
 public:
  bool IsAvailable() const override { return false; }
  engine::Routine Initialize() override { co_return; }
};

class LumoFirebaseApp final : public IFirebaseApp {
 public:
  bool IsAvailable() const override;
  // Ends at once when started or starting; a failed start may be run again.
  engine::Routine Initialize() override;

  bool IsInitializing() const { return _isInitializing; }

 private:
  void CreateFirebaseInstance();

  bool _isInitializing = false;
  bool _initSuccess = false;
};

}  // namespace isle
