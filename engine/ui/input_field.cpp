/*
 * Holds the edited text twice, as code points in _chars for editing and as UTF-8 in _text for
 * callers, and manages the focus around it. Typed keys and text set from code both go through
 * Insert and Validate, and Commit then updates both copies, the label and the listeners.
 * ActivateInputField starts platform text input and hooks PlaceCaret into canvas rendering;
 * EndEdit and OnDisable undo both. While focused, OnUpdateSelected turns the frame's keys into
 * edits and caret moves.
 */
#include "engine/ui/input_field.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;  // seconds: on for the first half, off for the second

// Malformed bytes become U+FFFD, one per byte, so nothing is lost silently.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the sequence length. A stray continuation byte (0x80 to 0xBF)
    // or a byte from 0xF8 up gives 0, which counts as malformed.
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
    bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
      c = (c << 6) | (next & 0x3F);
    }
    // The smallest value that needs this many bytes. Longer spellings of smaller values, such as
    // C0 80 for zero, are refused, as are surrogates and values above 0x10FFFF.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (ok && length > 1 && (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(kReplacement);
      // Advancing by a single byte lets a good character after a broken lead survive: C3 41
      // becomes U+FFFD followed by A.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(length);
  }
  return out;
}

// Turns valid text back into the bytes Decode read. A byte that Decode replaced does not come back
// as it was: U+FFFD is written as EF BF BD.
std::string Encode(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// Characters from U+10000 up take a surrogate pair in UTF-16, so an emoji such as U+1F600 counts
// as 2 against the limit.
int Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

int Units(const std::u32string& chars) {
  int total = 0;
  for (char32_t c : chars) total += Units(c);
  return total;
}

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Checks the characters on both sides of the insertion point. Positions outside the text read as
// zero, which matches neither, so the start and end need no special case.
bool NextToSpaceOrApostrophe(const std::u32string& text, int pos) {
  const auto at = [&](int i) { return i >= 0 && i < static_cast<int>(text.size()) ? text[static_cast<size_t>(i)] : U'\0'; };
  return at(pos - 1) == U' ' || at(pos - 1) == U'\'' || at(pos) == U' ' || at(pos) == U'\'';
}
}  // namespace

InputField::~InputField() = default;

int InputField::Utf16Length(std::string_view text) { return Units(Decode(text)); }

void InputField::SetTextComponent(Text* text) {
  _textComponent = text;
  if (text != nullptr) text->SetSupportRichText(false);  // typed tags are shown, not obeyed
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = placeholder;
  UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, meaning no limit. Setting the text again then cuts what is already
  // there to the new limit.
  _characterLimit = std::max(limit, 0);
  SetTextInternal(_text, true);
}

void InputField::SetContentType(ContentType type) {
  _contentType = type;
  switch (type) {
    case ContentType::Standard:
      _inputType = InputType::Standard;
      _characterValidation = CharacterValidation::None;
      break;
    case ContentType::Autocorrected:
      _inputType = InputType::AutoCorrect;
      _characterValidation = CharacterValidation::None;
      break;
    // These types force a single line, as Password and Pin do, whereas Standard and Autocorrected
    // keep the line type that was set.
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
    case ContentType::Alphanumeric:
    case ContentType::Name:
    case ContentType::EmailAddress:
      _lineType = LineType::SingleLine;
      _inputType = InputType::Standard;
      _characterValidation = type == ContentType::IntegerNumber  ? CharacterValidation::Integer
                             : type == ContentType::DecimalNumber ? CharacterValidation::Decimal
                             : type == ContentType::Alphanumeric  ? CharacterValidation::Alphanumeric
                             : type == ContentType::Name          ? CharacterValidation::Name
                                                                  : CharacterValidation::EmailAddress;
      break;
    case ContentType::Password:
      _lineType = LineType::SingleLine;
      _inputType = InputType::Password;
      _characterValidation = CharacterValidation::None;
      break;
    case ContentType::Pin:
      _lineType = LineType::SingleLine;
      _inputType = InputType::Password;
      _characterValidation = CharacterValidation::Integer;
      break;
    case ContentType::Custom:
      break;
  }
  // The present text is typed again under the new rules, so "a1b2" becomes "12" when the type
  // changes to IntegerNumber.
  SetTextInternal(_text, true);
}

void InputField::SetLineType(LineType type) {
  _lineType = type;
  // The restricted types imply a single line, so asking for more lines turns them into Custom.
  // Their input type and validation stay in force.
  if (type != LineType::SingleLine && _contentType != ContentType::Standard &&
      _contentType != ContentType::Autocorrected) {
    _contentType = ContentType::Custom;
  }
  SetTextInternal(_text, true);
}

void InputField::SetInputType(InputType type) {
  _inputType = type;
  _contentType = ContentType::Custom;
  // The input type changes how the text is shown and not what it may contain, so a new label is
  // enough and the text is not checked again.
  UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
  _characterValidation = validation;
  _contentType = ContentType::Custom;
  SetTextInternal(_text, true);
}

void InputField::SetCaretPosition(int position) {
  _caret = std::clamp(position, 0, static_cast<int>(_chars.size()));
  // Restarting the blink makes the caret visible straight after a move.
  _blinkStart = Time::unscaledTime();
}

// Judges one character against the text as it is before insertion, with pos as the index it would
// take. Line breaks and control characters are settled first, so onValidateInput does not receive
// them; when set, that callback replaces the built-in rules below.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t ch) const {
  if (ch == U'\r') ch = U'\n';
  if (ch == U'\n') return _lineType == LineType::MultiLineNewline ? ch : 0;
  if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) return 0;  // control characters
  if (onValidateInput) {
    const char32_t result = onValidateInput(Encode(text), pos, ch);
    // The callback may answer with a line break of its own, which is still refused unless Return
    // adds lines.
    return result == U'\n' && _lineType != LineType::MultiLineNewline ? 0 : result;
  }
  const bool atStart = pos == 0;
  switch (_characterValidation) {
    case CharacterValidation::None:
      return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // Nothing may go in front of a leading minus: typing 3 at the start of "-5" would give
      // "3-5".
      if (IsAsciiDigit(ch)) return (!text.empty() && text[0] == U'-' && atStart) ? 0 : ch;
      if (ch == U'-') return atStart && (text.empty() || text[0] != U'-') ? ch : 0;
      const bool decimal = _characterValidation == CharacterValidation::Decimal;
      if (decimal && ch == U'.' && text.find(U'.') == std::u32string::npos) {
        return (!text.empty() && text[0] == U'-' && atStart) ? 0 : ch;
      }
      return 0;
    }
    case CharacterValidation::Alphanumeric:
      return IsAsciiDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
    case CharacterValidation::Name: {
      // ICU's tests cover letters beyond ASCII. Typing "o'NEILL" gives "O'Neill": the first letter
      // is raised, the N after the apostrophe is kept as typed, and the rest is lowered.
      if (u_isalpha(static_cast<UChar32>(ch))) {
        const char32_t before = atStart ? U' ' : text[static_cast<size_t>(pos - 1)];
        // Each word starts with a capital; the rest is small, except after an apostrophe (O'Neill).
        if (before == U' ') return static_cast<char32_t>(u_toupper(static_cast<UChar32>(ch)));
        if (before != U'\'') return static_cast<char32_t>(u_tolower(static_cast<UChar32>(ch)));
        return ch;
      }
      // One apostrophe per text, not at the start and not beside a space. Spaces follow the same
      // neighbour rule, so two cannot stand together.
      if (ch == U'\'' && text.find(U'\'') == std::u32string::npos && !atStart && !NextToSpaceOrApostrophe(text, pos)) {
        return ch;
      }
      if (ch == U' ' && !atStart && !NextToSpaceOrApostrophe(text, pos)) return ch;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsAsciiDigit(ch) || IsAsciiLetter(ch)) return ch;
      if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
      if (std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(ch) != std::u32string_view::npos) return ch;
      // A dot may not come first or touch another dot on either side, so typing "a..b" leaves
      // "a.b".
      if (ch == U'.') {
        const bool afterDot = !atStart && text[static_cast<size_t>(pos - 1)] == U'.';
        const bool beforeDot = pos < static_cast<int>(text.size()) && text[static_cast<size_t>(pos)] == U'.';
        return atStart || afterDot || beforeDot ? 0 : ch;
      }
      return 0;
    }
  }
  return 0;
}

// Changes _chars and _caret only; the caller must hand the result to Commit to bring _text, the
// label and the listeners up to date.
bool InputField::Insert(const std::u32string& typed) {
  bool any = false;
  for (char32_t ch : typed) {
    const char32_t accepted = Validate(_chars, _caret, ch);
    if (accepted == 0) continue;
    // A refused character is skipped, but reaching the limit ends the insertion, so what remains
    // is not filled up with later, shorter characters. With a limit of 3, "ab" plus an emoji plus
    // "c" stays "ab". The accepted character is measured, since validation may have replaced the
    // typed one.
    if (_characterLimit > 0 && Units(_chars) + Units(accepted) > _characterLimit) break;
    _chars.insert(_chars.begin() + _caret, accepted);
    ++_caret;
    any = true;
  }
  return any;
}

// Types the wanted text into an emptied field, so text set from code obeys the same checks as
// keys.
void InputField::SetTextInternal(std::string text, bool sendCallback) {
  const std::u32string wanted = Decode(text);
  const std::u32string previous = _chars;
  const int caret = _caret;
  _chars.clear();
  _caret = 0;
  Insert(wanted);
  std::u32string result = std::move(_chars);
  // The old text and caret go back before Commit, which compares against _chars to detect a change
  // and clamps the old caret to the new length.
  _chars = previous;
  _caret = caret;
  Commit(std::move(result), sendCallback);
}

// Expects _chars to hold the old text still. The event goes last, so listeners find the text,
// caret and label already updated; equal text refreshes the label without an event.
void InputField::Commit(std::u32string chars, bool sendCallback) {
  const bool changed = chars != _chars;
  _chars = std::move(chars);
  _text = Encode(_chars);
  _caret = std::clamp(_caret, 0, static_cast<int>(_chars.size()));
  UpdateLabel();
  if (changed && sendCallback) onValueChanged.Fire(_text);
}

void InputField::UpdateLabel() {
  if (Text* label = _textComponent) {
    // One mask character per code point keeps caret positions the same in the masked and the real
    // text.
    label->SetText(_inputType == InputType::Password ? Encode(std::u32string(_chars.size(), _asteriskChar)) : _text);
  }
  if (Graphic* placeholder = _placeholder) placeholder->SetEnabled(_chars.empty());
}

void InputField::ActivateInputField() {
  Text* label = _textComponent;
  if (label == nullptr || !IsActive() || !IsInteractable() || _focused) return;
  // Set before the object is selected, so that an OnSelect arriving during that call finds the
  // field focused and returns at once.
  _focused = true;
  // Keys reach the selected object only.
  EventSystem* system = EventSystem::current();
  // When activation comes from within a selection change, alreadySelecting keeps it from starting
  // another.
  if (system != nullptr && system->currentSelectedGameObject() != gameObject() && !system->alreadySelecting()) {
    system->SetSelectedGameObject(gameObject());
  }
  Input::StartTextInput();
  SetCaretPosition(static_cast<int>(_chars.size()));
  // Made on first focus and reused afterwards. As a child of the label, anchored and pivoted at
  // its top-left corner, it can be placed with offsets from that corner.
  if (_caretImage == nullptr) {
    RectTransform* rect = RectTransform::Create("Caret", label->rectTransform());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    auto* caret = rect->gameObject()->AddComponent<Image>();
    caret->SetRaycastTarget(false);
    _caretImage = caret;
  }
  // The callback captures this, so the handle is kept and the callback removed whenever focus
  // ends.
  _renderHandle = Canvas::willRenderCanvases().Add([this] { PlaceCaret(); });
}

void InputField::DeactivateInputField() { EndEdit(false); }

// Does nothing unless focused, so an edit ends once even if Return is followed by a deselect.
// Focus is cleared before the events, which lets a listener call back into the field; onSubmit
// comes before onEndEdit.
void InputField::EndEdit(bool submitted) {
  if (!_focused) return;
  _focused = false;
  Input::StopTextInput();
  Canvas::willRenderCanvases().Remove(_renderHandle);
  _renderHandle = 0;
  if (Image* caret = _caretImage) caret->SetEnabled(false);
  const std::string text = _text;  // listeners may change it
  if (submitted) onSubmit.Fire(text);
  onEndEdit.Fire(text);
}

// Laid out after the label, so the caret stands where the text really ends up.
void InputField::PlaceCaret() {
  Text* label = _textComponent;
  Image* caret = _caretImage;
  if (label == nullptr || caret == nullptr) return;
  // With a period of 1 second, the caret shows at 0.3 s after the last move, hides at 0.7 s and
  // shows again at 1.2 s.
  const bool on = std::fmod(Time::unscaledTime() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
  caret->SetEnabled(on);
  if (!on) return;
  caret->SetColor(label->color());

  const std::u32string shown = _inputType == InputType::Password ? std::u32string(_chars.size(), _asteriskChar) : _chars;
  const size_t caret32 = static_cast<size_t>(_caret);
  // The search starts just before the caret, so a caret right after a line break sits at the start
  // of the new line. In "ab\ncd" with the caret at 4, the line starts at 3 and has index 1. Caret
  // 0 is handled apart because subtracting 1 would wrap round.
  const size_t lineStart = caret32 == 0 ? 0 : [&] {
    const size_t nl = shown.rfind(U'\n', caret32 - 1);
    return nl == std::u32string::npos ? size_t{0} : nl + 1;
  }();
  const int lineIndex = static_cast<int>(std::count(shown.begin(), shown.begin() + static_cast<long>(caret32), U'\n'));

  const Rect box = label->rectTransform()->rect();
  TextGenerationSettings settings = label->GetGenerationSettings({box.width, box.height});
  settings.richText = false;
  const TextGenerator& laid = label->cachedTextGenerator();
  float top = 0;
  float height = static_cast<float>(settings.fontSize) * settings.lineSpacing * 1.2f;
  float startX = box.width * HorizontalAlignment(settings.textAnchor);
  if (!laid.lines().empty()) {
    // The index is clamped because the text may have more line breaks than the generator has laid
    // lines.
    const TextLine& line = laid.lines()[static_cast<size_t>(std::min(lineIndex, static_cast<int>(laid.lines().size()) - 1))];
    top = line.top;
    height = line.height;
    // The alignment factor shares out the free room: an 80-wide line in a 200-wide box with factor
    // 0.5 starts at 60.
    startX = (box.width - line.width) * HorizontalAlignment(settings.textAnchor);
  } else {
    top = (box.height - height) * VerticalAlignment(settings.textAnchor);
  }
  float width = 0;
  if (caret32 > lineStart) {
    TextGenerator measure;
    // Measures just the part of the line before the caret, with the label's own settings, so the
    // width agrees with the drawn text.
    width = measure.GetPreferredWidth(Encode(shown.substr(lineStart, caret32 - lineStart)), settings);
  }
  RectTransform* rect = caret->rectTransform();
  // The line's top counts downwards from the label's top, while anchored positions count upwards,
  // hence the minus sign.
  rect->SetAnchoredPosition({startX + width, -top});
  rect->SetSizeDelta({kCaretWidth, height});
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends the edit without telling listeners: on the way out they may be going too.
  if (_focused) {
    // The same clean-up as in EndEdit, minus the events; a resource added to the focus has to be
    // released in both places.
    _focused = false;
    Input::StopTextInput();
    Canvas::willRenderCanvases().Remove(_renderHandle);
    _renderHandle = 0;
    if (Image* caret = _caretImage) caret->SetEnabled(false);
  }
  Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

// If the press has already focused the field, this call returns without effect.
void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

// Ends the edit as not submitted: onEndEdit fires and onSubmit does not.
void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

// Starts an edit from the submit action. During an edit, Return is handled in OnUpdateSelected
// instead.
void InputField::OnSubmit(BaseEventData& /*eventData*/) {
  if (!_focused) ActivateInputField();
}

// Applies the frame's keys to _chars directly and commits once at the end, so several edits in a
// frame cause one onValueChanged. A read-only field skips the edits but still lets the caret move.
void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!_focused) return;
  std::u32string before = _chars;
  const int caretBefore = _caret;
  if (!_readOnly) {
    if (!Input::inputString().empty()) Insert(Decode(Input::inputString()));
    if (Input::GetKeyDown(KeyCode::Backspace) && _caret > 0) {
      // Steps back first, then erases there: with the caret at 3, the character at index 2 goes
      // and the caret ends at 2.
      _chars.erase(static_cast<size_t>(--_caret), 1);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && _caret < static_cast<int>(_chars.size())) {
      _chars.erase(static_cast<size_t>(_caret), 1);
    }
  }
  if (Input::GetKeyDown(KeyCode::LeftArrow)) _caret = std::max(_caret - 1, 0);
  if (Input::GetKeyDown(KeyCode::RightArrow)) _caret = std::min(_caret + 1, static_cast<int>(_chars.size()));
  if (Input::GetKeyDown(KeyCode::Home)) _caret = 0;
  if (Input::GetKeyDown(KeyCode::End)) _caret = static_cast<int>(_chars.size());
  const bool returnPressed = Input::GetKeyDown(KeyCode::Return);
  // Goes through Insert so that the line break is subject to the character limit too.
  if (returnPressed && _lineType == LineType::MultiLineNewline && !_readOnly) Insert(U"\n");

  if (_caret != caretBefore || _chars != before) _blinkStart = Time::unscaledTime();
  if (_chars != before) {
    std::u32string edited = std::move(_chars);
    // Commit needs the old text in _chars to see the change. The caret is left at its new place,
    // which belongs to the edited text.
    _chars = std::move(before);
    Commit(std::move(edited), true);
  }
  // Runs after Commit, so onSubmit and onEndEdit carry the text including this frame's typing.
  if (returnPressed && _lineType != LineType::MultiLineNewline) EndEdit(true);
  eventData.Use();
}

}  // namespace engine
