// A label: a string laid out in the rectangle by TextGenerator (wrapping, alignment, best fit,
// rich text, fallback faces, right-to-left runs) and drawn from one picture of its pieces, made
// with SDL_ttf when the text or its layout changes and kept while only colours or positions do.
// Its mesh is one quad per piece, so mesh effects (outline, shadow, gradients) work on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/text_generator.h"

namespace engine {

class FontFace;

class Text : public MaskableGraphic, public ILayoutElement {
 public:
  // Starts with the interface's default face.
  Text();
  ~Text() override;

  const std::string& text() const { return _text; }
  virtual void SetText(std::string text);
  const std::shared_ptr<FontFace>& font() const { return _settings.font; }
  void SetFont(std::shared_ptr<FontFace> font);
  int fontSize() const { return _settings.fontSize; }
  // 1 to 1000; outside is clamped.
  void SetFontSize(int size);
  FontStyle fontStyle() const { return _settings.fontStyle; }
  void SetFontStyle(FontStyle style);
  float lineSpacing() const { return _settings.lineSpacing; }
  void SetLineSpacing(float spacing);
  bool supportRichText() const { return _settings.richText; }
  void SetSupportRichText(bool rich);
  TextAnchor alignment() const { return _settings.textAnchor; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrapMode horizontalOverflow() const { return _settings.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return _settings.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool resizeTextForBestFit() const { return _settings.resizeTextForBestFit; }
  void SetResizeTextForBestFit(bool fit);
  int resizeTextMinSize() const { return _settings.resizeTextMinSize; }
  void SetResizeTextMinSize(int size);
  int resizeTextMaxSize() const { return _settings.resizeTextMaxSize; }
  void SetResizeTextMaxSize(int size);

  // Screen pixels per interface unit (the canvas's scale factor).
  float pixelsPerUnit() const;
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // The layout of the last mesh.
  const TextGenerator& cachedTextGenerator() const { return _generator; }

  std::shared_ptr<Texture> mainTexture() const override { return _texture; }
  std::shared_ptr<Texture> PrepareTexture(Renderer& renderer) override;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void OnBeforeRebuild() override;
  // Text changes that alter the size the text asks for.
  void Changed();

 private:
  void Layout(const TextGenerationSettings& settings);
  void Compose();

  std::string _text;
  // What the text is laid out with, but for the box, the scale and the colour, which are the
  // graphic's own at the time of layout.
  TextGenerationSettings _settings;

  TextGenerator _generator;
  // What the generator and the picture were made from (colour left out), so colour changes reuse them.
  std::string _laidText;
  TextGenerationSettings _laidSettings;
  bool _laid = false;
  float _laidScale = 0;

  // The picture of the pieces, rows from the bottom up, and where each piece is in it (pixels).
  std::vector<Color32> _pixels;
  int _pixelsWidth = 0;
  int _pixelsHeight = 0;
  struct PiecePlace {
    int x = 0, y = 0, width = 0, height = 0;  // y from the top
  };
  std::vector<PiecePlace> _places;
  std::uint64_t _pictureVersion = 0;
  std::uint64_t _textureVersion = 0;
  std::shared_ptr<Texture> _texture;

  mutable TextGenerator _measure;
  mutable std::string _preferredKeyText;
  mutable TextGenerationSettings _preferredKeySettings;
  mutable float _preferredWidth = -1;
  mutable float _preferredHeight = -1;
  mutable float _preferredHeightWidth = -1;
};

}  // namespace engine
