// The game's text widget: it shows a LocalizedString translated for its override culture or else
// the current one, optionally upper-cased, and for a right-to-left culture mirrors its horizontal
// alignment (left and right swap; the text itself is ordered by the text renderer). The text is
// translated when it is set: a view that wants a new language sets its texts again.
//
// Its colour and mesh effects come from a shared text style, its material from the material table,
// and its size is one of the FontSize steps; with the dynamic font size it takes the largest step,
// from its font size down to its minimum, at which the text fits its rectangle.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/mesh_modifier.h"
#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"
#include "src/gui/text/font_size.h"
#include "src/gui/text/text_settings.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class LocalizationCulture;
class MaterialAssetSettings;
class TextStyleSettings;
enum class MaterialType : std::int32_t;

class LumoText : public engine::Text, public engine::IMeshModifier {
 public:
  // The FontSize values, ascending.
  static constexpr std::array<int, 8> ValidFontSizes{0, 18, 20, 24, 30, 36, 50, 60};

  const std::optional<LocalizedString>& localizedString() const { return _localizedString; }
  // Stores the value and shows its translation at once.
  void SetLocalizedString(LocalizedString value);

  // Hides the widget when there are no settings or their text is absent or LiteralEmpty, and then
  // leaves its content and style alone; otherwise shows it, keeps the settings' culture as the
  // override culture, shows the text for it and applies the settings' style.
  void ApplySettings(const std::optional<TextSettings>& settings);

  // A localisation key shown from Start, unless content was assigned before.
  const std::string& localizedTextKey() const { return _localizedTextKey; }
  void SetLocalizedTextKey(std::string key) { _localizedTextKey = std::move(key); }

  // The culture the text is translated for; null follows the current culture.
  const LocalizationCulture* overrideCulture() const { return _overrideCulture; }
  void SetOverrideCulture(const LocalizationCulture* culture);

  bool upperCase() const { return _upperCase; }
  void SetUpperCase(bool upperCase);

  // The alignment as designed for left-to-right text, shown at once; with the adjustment on, what is
  // drawn for a right-to-left culture is its mirror.
  engine::TextAnchor designedAlignment() const { return _designedAlignment; }
  void SetDesignedAlignment(engine::TextAnchor alignment);
  bool adjustAlignment() const { return _adjustAlignment; }
  void SetAdjustAlignment(bool adjust);

  // Left and right swapped in each row of the nine alignments.
  static engine::TextAnchor Mirrored(engine::TextAnchor alignment);

  // None, or a type the style table lacks (logged), leave the text as it is.
  void ApplyStyle(TextStyleType textStyleType);
  // Takes the style's colour (keeping the text's own alpha with the override) and its effects from
  // the next mesh build on. None changes nothing.
  void ApplyStyle(const std::shared_ptr<const TextStyleSettings>& textStyleSettings);
  const std::shared_ptr<const TextStyleSettings>& textStyleSettings() const { return _textStyleSettings; }
  bool overrideTextAlpha() const { return _overrideTextAlpha; }
  void SetOverrideTextAlpha(bool keepAlpha) { _overrideTextAlpha = keepAlpha; }

  void ApplyMaterial(MaterialType materialType);
  void ApplyMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings);
  const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings() const { return _materialAssetSettings; }

  // The size, or with the dynamic font size the largest size tried. None changes nothing.
  void ApplyFontSize(FontSize fontSizeSetting);
  FontSize fontSizeSetting() const { return _fontSize; }
  FontSize minFontSize() const { return _minFontSize; }
  void SetMinFontSize(FontSize size);
  bool dynamicFontSize() const { return _dynamicFontSize; }
  void SetDynamicFontSize(bool dynamic);
  // The size of the last layout.
  int actualFontSize() const { return _actualFontSize; }

  // The steps of ValidFontSizes from fontSize down to minFontSize, the first that fits, else the
  // last tried; previous when fontSize is below the minimum. Sizes not in the list count as the
  // first step, the empty size 0, which a minimum of None reaches.
  static int ChooseFontSize(FontSize fontSize, FontSize minFontSize, int previous, const std::function<bool(int)>& fits);

  void ModifyMesh(engine::VertexHelper& vh) override;

 protected:
  void Start() override;
  void OnBeforeRebuild() override;

 private:
  void Refresh();
  void ApplyLocalizedText();
  const LocalizationCulture& culture() const;
  bool Fits(int size);
  void UseSupportedFont();

  std::optional<LocalizedString> _localizedString;
  std::string _localizedTextKey;
  const LocalizationCulture* _overrideCulture = nullptr;
  // The designed font; the one shown may be its variant for the culture.
  std::shared_ptr<engine::FontFace> _originalFont;
  bool _upperCase = false;
  bool _adjustAlignment = true;
  engine::TextAnchor _designedAlignment = engine::TextAnchor::UpperLeft;

  std::shared_ptr<const TextStyleSettings> _textStyleSettings;
  bool _overrideTextAlpha = false;
  std::shared_ptr<const MaterialAssetSettings> _materialAssetSettings;

  bool _dynamicFontSize = false;
  FontSize _fontSize = FontSize::None;
  FontSize _minFontSize = FontSize::None;
  int _actualFontSize = 0;
  engine::TextGenerator _fitMeasure;
};

}  // namespace isle
