#include "engine/render/screen.h"

namespace engine {

namespace {
int g_width = 0;
int g_height = 0;
float g_dpi = 96;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }

void Screen::Set(int width, int height, float dpi) {
  g_width = width;
  g_height = height;
  g_dpi = dpi;
}

}  // namespace engine
