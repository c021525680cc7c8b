/*
 * Turns a localised string into drawn text in two stages. Changes of content, culture, casing or
 * alignment go through Refresh, which sets the alignment and the translated string at once. The
 * font size is settled later, in OnBeforeRebuild, when the rectangle can be measured against, and
 * the style's effects are added when ModifyMesh gets the finished glyphs; setters that matter only
 * to this stage mark the vertices dirty. The localised string, the designed alignment and the
 * original font are kept as sources, so what is shown is derived from them afresh and not from its
 * last state.
 */
#include "src/gui/text/lumo_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/font_asset_collection.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/materials/material_extensions.h"
#include "src/gui/text/text_style_asset_collection.h"
#include "src/gui/text/text_style_settings.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_extensions.h"

namespace isle {

namespace {

// How far laid-out text may pass its rectangle and still count as fitting, in units.
constexpr float kFitTolerance = 0.001f;

// The index in the ascending table, so Size24 gives 3. A size missing from the table gives 0, the
// same as None.
int PositionOf(FontSize size) {
  const auto& sizes = LumoText::ValidFontSizes;
  const auto found = std::find(sizes.begin(), sizes.end(), static_cast<int>(size));
  return found == sizes.end() ? 0 : static_cast<int>(found - sizes.begin());
}

}  // namespace

void LumoText::SetLocalizedString(LocalizedString value) {
  _localizedString = std::move(value);
  ApplyLocalizedText();
}

void LumoText::ApplySettings(const std::optional<TextSettings>& settings) {
  if (!settings || Localization::IsNullOrEmpty(settings->text)) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Stored before the text, since Refresh reads the culture through it. A null is stored too and
  // returns the text to the current culture.
  _overrideCulture = settings->culture;
  // Without a culture in the settings the font stays as it is, even one chosen for an earlier
  // override.
  if (_overrideCulture != nullptr) UseSupportedFont();
  _localizedString = *settings->text;
  ApplyLocalizedText();
  ApplyStyle(settings->textStyle);
}

void LumoText::SetOverrideCulture(const LocalizationCulture* culture) {
  _overrideCulture = culture;
  // Unlike ApplySettings, this also picks the font when the override is removed, then for the
  // current culture.
  UseSupportedFont();
  Refresh();
}

// Chinese, Japanese and Korean draw the characters they share each in a face of their own.
void LumoText::UseSupportedFont() {
  // Before Start the font shown is still the designed one.
  if (_originalFont == nullptr) _originalFont = font();
  // With no font yet there is nothing to find a variant of; a later call tries again.
  if (_originalFont == nullptr) return;
  const std::shared_ptr<engine::FontFace> supported = FontAssetCollection::GetSupportedFont(_originalFont, culture());
  if (supported != font()) SetFont(supported);
}

void LumoText::SetUpperCase(bool upperCase) {
  _upperCase = upperCase;
  Refresh();
}

void LumoText::SetDesignedAlignment(engine::TextAnchor alignment) {
  _designedAlignment = alignment;
  // With the adjustment off this call alone shows the new alignment; with it on, Refresh replaces
  // it by the mirror where needed.
  SetAlignment(alignment);
  Refresh();
}

void LumoText::SetAdjustAlignment(bool adjust) {
  _adjustAlignment = adjust;
  // Built while a right-to-left language is current, the text already stands mirrored.
  if (!adjust) SetAlignment(_designedAlignment);
  Refresh();
}

// Relies on the nine values running row by row, left, centre, right. MiddleLeft is 3: row 1,
// column 0, so 1 * 3 + 2 = 5, MiddleRight. The centre column maps to itself, and mirroring twice
// gives the start value.
engine::TextAnchor LumoText::Mirrored(engine::TextAnchor alignment) {
  const int index = static_cast<int>(alignment);
  const int row = index / 3;
  const int column = index % 3;
  return static_cast<engine::TextAnchor>(row * 3 + (2 - column));
}

// The override is a plain pointer that is not owned here, so the culture must outlive its use by
// this text.
const LocalizationCulture& LumoText::culture() const {
  return _overrideCulture != nullptr ? *_overrideCulture : Localization::CurrentCulture();
}

void LumoText::ApplyLocalizedText() {
  if (!_localizedString) {
    SetText("");
    return;
  }
  Refresh();
}

void LumoText::Refresh() {
  const LocalizationCulture& shownIn = culture();
  // Without the adjustment the alignment is the caller's alone.
  if (_adjustAlignment) {
    const bool mirror = shownIn.Info().IsRightToLeft();
    // Computed from the designed alignment, so repeated refreshes do not swap the sides back.
    SetAlignment(mirror ? Mirrored(_designedAlignment) : _designedAlignment);
  }
  // Text set directly, without a localised string, is left as it is.
  if (!_localizedString) return;
  // The casing travels inside the localised string, so the translation applies it by the rules of
  // the shown culture: "i" becomes "İ" for Turkish.
  const LocalizedString shown = _upperCase ? LocalizationExtensions::ToUpper(*_localizedString) : *_localizedString;
  SetText(Localization::Translate(shown, shownIn));
}

void LumoText::Start() {
  Text::Start();
  if (_originalFont == nullptr) _originalFont = font();
  UseSupportedFont();
  // The key is only a fallback: content assigned before Start wins.
  if (!_localizedTextKey.empty() && !_localizedString) {
    _localizedString = Localization::Key(_localizedTextKey);
    ApplyLocalizedText();
  }
}

void LumoText::ApplyStyle(TextStyleType textStyleType) {
  if (textStyleType == TextStyleType::None) return;
  ApplyStyle(TextStyleAssetCollection::GetAsset(textStyleType));
}

void LumoText::ApplyStyle(const std::shared_ptr<const TextStyleSettings>& textStyleSettings) {
  if (textStyleSettings == nullptr) return;
  // Compares the shared objects, not their contents. The colour is set again even for the same
  // style, which undoes a colour set in between; a new mesh for the effects is asked for only when
  // the style differs.
  const bool changed = textStyleSettings != _textStyleSettings;
  _textStyleSettings = textStyleSettings;
  engine::Color shown = textStyleSettings->TextColor();
  if (_overrideTextAlpha) shown.a = color().a;
  SetColor(shown);
  if (changed) SetVerticesDirty();
}

void LumoText::ApplyMaterial(MaterialType materialType) {
  if (materialType == MaterialType::None) return;
  ApplyMaterial(MaterialAssetCollection::GetAsset(materialType));
}

void LumoText::ApplyMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  if (materialAssetSettings == nullptr) return;
  _materialAssetSettings = materialAssetSettings;
  MaterialExtensions::ApplyMaterial(*this, *materialAssetSettings);
}

void LumoText::ApplyFontSize(FontSize fontSizeSetting) {
  if (fontSizeSetting == FontSize::None) return;
  _fontSize = fontSizeSetting;
  SetFontSize(static_cast<int>(fontSizeSetting));
  // Also the value a dynamic text falls back on when its range is empty.
  _actualFontSize = fontSize();
}

void LumoText::SetMinFontSize(FontSize size) {
  if (size == _minFontSize) return;
  _minFontSize = size;
  SetVerticesDirty();
}

void LumoText::SetDynamicFontSize(bool dynamic) {
  if (dynamic == _dynamicFontSize) return;
  _dynamicFontSize = dynamic;
  // The steps replace the engine's own best fit.
  if (dynamic) SetResizeTextForBestFit(false);
  SetVerticesDirty();
}

// From Size36 down to Size20 the positions run from 5 to 2, so 36, 30, 24 and 20 are tried in
// turn; if 30 fits, 24 and 20 are not measured.
int LumoText::ChooseFontSize(FontSize fontSize, FontSize minFontSize, int previous,
                             const std::function<bool(int)>& fits) {
  const int from = PositionOf(fontSize);
  const int to = PositionOf(minFontSize);
  if (from < to) return previous;
  int tried = previous;
  for (int position = from; position >= to; --position) {
    tried = ValidFontSizes[static_cast<std::size_t>(position)];
    if (fits(tried)) return tried;
  }
  // Nothing fitted, so the smallest step is used although it overflows.
  return tried;
}

bool LumoText::Fits(int size) {
  const engine::Rect r = GetPixelAdjustedRect();
  engine::TextGenerationSettings settings = GetGenerationSettings({r.width, r.height});
  settings.fontSize = size;
  settings.resizeTextForBestFit = false;
  // Measured whole, so that what would be cut off counts against the size.
  settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
  _fitMeasure.Populate(text(), settings);
  const engine::Vector2 extents = _fitMeasure.extents();
  // Both directions must fit: in a height of 44, a measured 44.0005 passes and 44.002 does not.
  return extents.x - r.width < kFitTolerance && extents.y - r.height < kFitTolerance;
}

void LumoText::OnBeforeRebuild() {
  Text::OnBeforeRebuild();
  // Measuring lays the text out once for each size tried, so it is done only when the mesh is to
  // be built again.
  if (!verticesDirty() || font() == nullptr) return;
  int chosen = 0;
  if (_dynamicFontSize) {
    chosen = ChooseFontSize(_fontSize, _minFontSize, _actualFontSize, [this](int size) { return Fits(size); });
  } else if (_fontSize != FontSize::None) {
    chosen = static_cast<int>(_fontSize);
  } else {
    // Sized by the engine's own settings.
    _actualFontSize = fontSize();
    return;
  }
  // A choice of 0, the empty step, is not passed on; the text keeps its present size.
  if (chosen > 0) {
    _actualFontSize = chosen;
    SetFontSize(chosen);
  }
}

void LumoText::ModifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled() || _textStyleSettings == nullptr) return;
  // The effects run in the style's order, each on the mesh the one before it left.
  for (const auto& effect : _textStyleSettings->Effects()) {
    if (effect != nullptr) effect->Apply(vh);
  }
}

}  // namespace isle
