// The picture of a kind of quest: a main picture and, for some kinds, a smaller one on its corner
// (the surface of a build quest, the chest of an opening quest). The pictures of every kind are
// named in data/ui/quest_icons.json.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "src/quests/model/quest_type.h"

namespace engine {
class Image;
}

namespace isle {

struct QuestIconSettings {
  std::string mainSprite;
  // Empty: the main picture alone.
  std::string childSprite;
};

class QuestIconTable {
 public:
  static constexpr std::string_view AssetPath = "ui/quest_icons.json";

  // A missing or broken file, or entry, is reported; its kinds show no picture.
  static std::shared_ptr<const QuestIconTable> Load();
  static QuestIconTable Parse(std::string_view text);

  // Null for a kind the table lacks.
  const QuestIconSettings* Find(QuestType type) const;
  const std::map<QuestType, QuestIconSettings>& Icons() const { return _icons; }

 private:
  std::map<QuestType, QuestIconSettings> _icons;
};

class QuestIconView : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  void SetParts(engine::Image* mainImage, engine::Image* childImage, std::shared_ptr<const QuestIconTable> icons);
  void Initialize(QuestType type);
  bool HasIcon(QuestType type) const { return _icons != nullptr && _icons->Find(type) != nullptr; }
  engine::Image* MainImage() const { return _mainImage; }
  engine::Image* ChildImage() const { return _childImage; }

 private:
  engine::Image* _mainImage = nullptr;
  engine::Image* _childImage = nullptr;
  std::shared_ptr<const QuestIconTable> _icons;
};

}  // namespace isle
