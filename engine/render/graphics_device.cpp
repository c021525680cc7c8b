#include "engine/render/graphics_device.h"

#include <mutex>
#include <utility>

namespace engine {

namespace {
std::mutex gLock;
GraphicsDeviceInfo& Stored() {
  // Never destroyed: report threads may read it until the process ends
  static GraphicsDeviceInfo& info = *new GraphicsDeviceInfo();
  return info;
}
}  // namespace

GraphicsDeviceInfo GraphicsDevice::Current() {
  std::lock_guard guard(gLock);
  return Stored();
}

void GraphicsDevice::Set(GraphicsDeviceInfo info) {
  std::lock_guard guard(gLock);
  Stored() = std::move(info);
}

}  // namespace engine
