// A text box the player types into. Pressing it focuses it and turns on the platform's text input;
// typed text is checked against its content type (digits only, a name, an address...), cut at the
// character limit and shown masked for passwords. Return ends the edit (or adds a line, for
// multi-line fields); pressing elsewhere ends it too. The back key (Escape) is left to the scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Image;
class Text;

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler, public ISubmitHandler {
 public:
  // Each sets the three settings below to what suits it; Custom leaves them as set.
  enum class ContentType {
    Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
  };
  enum class InputType { Standard, AutoCorrect, Password };
  enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  // What a typed character becomes at that place in the text, 0 to refuse it.
  using ValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

  ~InputField() override;

  const std::string& text() const { return _text; }
  // Checked and cut to the limit like typed text; listeners hear of a change.
  void SetText(std::string text) { SetTextInternal(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { SetTextInternal(std::move(text), false); }

  // The label that shows the text; rich text is switched off on it.
  Text* textComponent() const { return _textComponent; }
  void SetTextComponent(Text* text);
  // Shown while the text is empty.
  Graphic* placeholder() const { return _placeholder; }
  void SetPlaceholder(Graphic* placeholder);

  // The most the text may hold, in UTF-16 code units (as the game's data counts); 0 for no limit.
  int characterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return _contentType; }
  void SetContentType(ContentType type);
  LineType lineType() const { return _lineType; }
  void SetLineType(LineType type);
  InputType inputType() const { return _inputType; }
  void SetInputType(InputType type);
  CharacterValidation characterValidation() const { return _characterValidation; }
  void SetCharacterValidation(CharacterValidation validation);
  char32_t asteriskChar() const { return _asteriskChar; }
  void SetAsteriskChar(char32_t c) { _asteriskChar = c; UpdateLabel(); }
  bool readOnly() const { return _readOnly; }
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
  bool multiLine() const { return _lineType != LineType::SingleLine; }

  bool isFocused() const { return _focused; }
  // In characters (code points) from the start; clamped to the text.
  int caretPosition() const { return _caret; }
  void SetCaretPosition(int position);
  void ActivateInputField();
  void DeactivateInputField();

  ValidateInput onValidateInput;
  Event<const std::string&> onValueChanged;
  // When editing ends, however it ends.
  Event<const std::string&> onEndEdit;
  // When Return ends it.
  Event<const std::string&> onSubmit;

  // The length the character limit is measured in.
  static int Utf16Length(std::string_view text);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetTextInternal(std::string text, bool sendCallback);
  // Inserts typed text at the caret, character by character through the checks.
  bool Insert(const std::u32string& typed);
  char32_t Validate(const std::u32string& text, int pos, char32_t ch) const;
  void Commit(std::u32string text, bool sendCallback);
  void UpdateLabel();
  void PlaceCaret();
  void EndEdit(bool submitted);

  std::string _text;
  std::u32string _chars;  // the same, by character
  ObjectRef<Text> _textComponent;
  ObjectRef<Graphic> _placeholder;
  ObjectRef<Image> _caretImage;
  int _characterLimit = 0;
  ContentType _contentType = ContentType::Standard;
  LineType _lineType = LineType::SingleLine;
  InputType _inputType = InputType::Standard;
  CharacterValidation _characterValidation = CharacterValidation::None;
  char32_t _asteriskChar = U'*';
  bool _readOnly = false;
  bool _focused = false;
  int _caret = 0;
  float _blinkStart = 0;
  EventHandle _renderHandle = 0;
};

}  // namespace engine
