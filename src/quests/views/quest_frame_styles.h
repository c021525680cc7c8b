// The looks of a quest row by its state: the pictures behind its goal and behind its reward, the
// colours of the kind's picture's backing, and the styles of its texts. Read from
// data/ui/quest_frame_styles.json:
//   {"styles": {<QuestState>: {"descriptionSprite", "rewardSprite", "descriptionGradient", "rewardGradient",
//               "iconGradient", "descriptionTextStyle", "descriptionTextAlpha", "rewardTextStyle"}}}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "src/gui/gradients/frame_gradient_type.h"
#include "src/gui/text/text_style_type.h"
#include "src/quests/model/quest_type.h"

namespace isle {

struct QuestFrameStyleSettings {
  std::string descriptionSprite;
  std::string rewardSprite;
  FrameGradientType descriptionGradient = FrameGradientType::None;
  FrameGradientType rewardGradient = FrameGradientType::None;
  FrameGradientType iconGradient = FrameGradientType::None;
  TextStyleType descriptionTextStyle = TextStyleType::None;
  float descriptionTextAlpha = 1;
  TextStyleType rewardTextStyle = TextStyleType::None;
};

class QuestFrameStyleTable {
 public:
  static constexpr std::string_view AssetPath = "ui/quest_frame_styles.json";

  // A missing or broken file, or entry, is reported; its states keep the row as it is.
  static QuestFrameStyleTable Parse(std::string_view text);
  static std::shared_ptr<const QuestFrameStyleTable> Load();

  // None for a state without a style.
  const QuestFrameStyleSettings* Find(QuestState state) const;
  std::size_t Size() const { return _styles.size(); }

 private:
  std::map<QuestState, QuestFrameStyleSettings> _styles;
};

}  // namespace isle
