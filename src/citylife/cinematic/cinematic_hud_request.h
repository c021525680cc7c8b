// One feature's wish to show the cinematic bars, with its style and texts. Requests are told apart
// by identity, so each feature keeps its own.
#pragma once

#include <memory>
#include <optional>

#include "src/citylife/cinematic/cinematic_bar_tint.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class CinematicHUDRequest {
 public:
  CinematicHUDRequest(isle::BannerGradientType bannerGradientType, std::optional<LocalizedString> titleText,
                      std::optional<LocalizedString> bottomText, bool showModalBackground)
      : _bannerGradientType(bannerGradientType),
        _titleText(std::move(titleText)),
        _bottomText(std::move(bottomText)),
        _showModalBackground(showModalBackground) {}

  isle::BannerGradientType BannerGradientType() const { return _bannerGradientType; }
  const std::optional<LocalizedString>& TitleText() const { return _titleText; }
  const std::optional<LocalizedString>& BottomText() const { return _bottomText; }
  bool ShowModalBackground() const { return _showModalBackground; }

 private:
  isle::BannerGradientType _bannerGradientType;
  std::optional<LocalizedString> _titleText;
  std::optional<LocalizedString> _bottomText;
  bool _showModalBackground;
};

}  // namespace isle
