// What the renderer in use says of the graphics device, for reports: the renderer's version text,
// the shader level (0 for drawing in software) and the largest texture side. -1 and empty until a
// renderer has started.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct GraphicsDeviceInfo {
  std::string version;
  std::int32_t shaderLevel = -1;
  std::int32_t maxTextureSize = -1;
};

class GraphicsDevice {
 public:
  static GraphicsDeviceInfo Current();
  static void Set(GraphicsDeviceInfo info);
};

}  // namespace engine
