// The look of the cinematic bars and of the transition cover, read from data/ui/cinematic.json.
// A value that is missing or malformed keeps its default and is logged.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "src/gui/banners/banner_gradient.h"

namespace isle {

struct CinematicStyle {
  static constexpr std::string_view AssetPath = "ui/cinematic.json";

  struct Bars {
    int sortingOrder = 800;
    float height = 112;
    float slideSeconds = 0.6f;
    std::string topPicture = "ui/cinematic/bar_top";
    std::string bottomPicture = "ui/cinematic/bar_bottom";
    std::map<BannerGradientType, engine::Color> bannerGradients{
        {BannerGradientType::Default_Black, {0.04f, 0.04f, 0.06f, 0.95f}}};
    engine::Color textColor = engine::Color::White();
    int titleFontSize = 34;
    int bottomFontSize = 26;
    std::string modalBackgroundPicture = "ui/modal_background";
    engine::Color modalBackgroundColor{0, 0, 0, 0.4f};
  };
  struct Transition {
    int sortingOrder = 1000;
    float cameraDepth = 90;
    std::string coverPicture = "ui/cinematic/cover";
    float coverSize = 420;
    int loadingFontSize = 32;
    engine::Color loadingTextColor{0.17f, 0.18f, 0.33f, 1};
    engine::Vector2 loadingTextOffset{0, -230};
    std::string eventPlanes = "ui/cinematic/plane_event";
    std::string islandVisitingPlanes = "ui/cinematic/plane_visiting";
    engine::Vector2 planeSize{256, 192};
    float flightSeconds = 1.6f;
  };

  Bars bars;
  Transition transition;

  static CinematicStyle Load();
};

}  // namespace isle
