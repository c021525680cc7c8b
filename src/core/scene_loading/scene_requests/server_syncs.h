// The server steps of a model load, run beside the game on the model's own runner instead of
// before it: the older game server's pull, the A/B groups, and the backend sign-in followed by the
// cloud save's pull. Each is bounded by its own time-out and applies its answer when it arrives
// (the cloud save through the scenes' resolvers, the A/B overrides from the next balance data), so
// the town opens without waiting on any of them. The town's cloud pushes wait until the sign-in and
// the pull have ended, so nothing played meanwhile replaces a newer cloud town unasked. A step that
// throws is reported and the game goes on. A model whose steps still run starts none again, so a
// quick restart asks nothing twice.
#pragma once

#include <functional>
#include <memory>

namespace isle {

class Model;
class ModelLoadingServices;

class ServerSyncs {
 public:
  static void Start(std::shared_ptr<ModelLoadingServices> services, Model& model);
  // Whether the model's older-server pull, started here, still runs.
  static bool IsPulling(const Model& model);
  // Runs after the model's older-server pull has ended (at once when none runs), so that what it
  // reports knows whether the pull succeeded. A late run that throws is reported, and that is all.
  static void AfterPull(Model& model, std::function<void()> action);
};

}  // namespace isle
