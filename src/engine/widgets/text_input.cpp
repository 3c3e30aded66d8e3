/*
 * Edits one line of UTF-8 text for the field that has the focus, one field at a time. Events enter
 * through Handle; typing, pasting and deleting all end in Replace, which keeps to the limit, moves
 * the caret, redraws and then tells the listeners. Text that is still being composed waits in
 * composition_ until it is inserted. Offsets count bytes and must fall between characters, or an
 * edit would split one.
 */
#include "engine/widgets/text_input.h"

#include "base/strings.h"
#include "engine/input/text_entry.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/image.h"

namespace {

constexpr Color kHintColor = Color::FromBytes(120, 127, 168);
constexpr Color kCaretColor = Color::FromBytes(255, 209, 102);
constexpr float kCaretWidth = 3;
constexpr float kCaretHeightPerFontSize = 1.2f;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Steps back over continuation bytes to a lead byte. In "aé", which takes 3 bytes, offset 3 passes
// byte 2 and stops at 1; offset 0 stays 0.
size_t CharacterBefore(std::string_view text, size_t offset) {
  while (offset > 0 && IsContinuation(text[--offset])) continue;
  return offset;
}

// At the end of the text the offset stays put, so Delete there replaces an empty range and raises
// nothing.
size_t CharacterAfter(std::string_view text, size_t offset) {
  if (offset < text.size()) NextCodePoint(text, offset);
  return offset;
}

Node& AddPart(Node& parent, std::string_view name) { return *UiRect::Of(*Node::Create(name, &parent)).node(); }

}  // namespace

void TextInput::Configure(const Attributes& attributes) {
  character_limit = attributes.GetInt("limit");
  change_action_ = attributes.GetString("change");
  submit_action_ = attributes.GetString("submit");
  end_action_ = attributes.GetString("end-edit");

  Node& window = AddPart(*node(), "");
  window.rect()->SetClips(true);
  line_ = AddPart(window, "Line").Add<Text>();
  line_->SetFontSize(attributes.GetFloat("font-size", line_->font_size()));
  line_->SetColor(attributes.GetColor("text-color"));
  // Typed tags show as plain characters, which also agrees with how Redraw measures the line.
  line_->SetLiteral(true);
  line_->rect()->SetAnchors({0, 0}, {0, 1});
  line_->rect()->SetPivot({0, 0.5f});

  placeholder_ = AddPart(window, "Placeholder").Add<Text>();
  placeholder_->SetFontSize(line_->font_size());
  placeholder_->SetColor(kHintColor);
  placeholder_->SetText(attributes.GetString("hint"));
  // Comes after SetText, which would take the place of the key.
  placeholder_->SetKey(attributes.GetString("hint-key"));

  // The caret is a child of the line, so it slides along with it and is placed from the line's
  // left edge.
  Image& caret = *AddPart(*line_->node(), "").Add<Image>();
  caret.panel() = {.top = kCaretColor, .bottom = kCaretColor};
  caret_mark_ = caret.rect();
  caret_mark_->SetAnchors({0, 0.5f}, {0, 0.5f});
  caret_mark_->SetPivot({0, 0.5f});
  caret_mark_->SetSize({kCaretWidth, line_->font_size() * kCaretHeightPerFontSize});
  Redraw();
}

// Assigns the text directly, so copying raises no change. The old caret might lie beyond the new
// text, so it moves to the end.
void TextInput::CopyFrom(const Component& original) {
  const auto& input = static_cast<const TextInput&>(original);
  interactable = input.interactable;
  character_limit = input.character_limit;
  text_ = input.text_;
  caret_ = text_.size();
  Redraw();
}

TextInput* TextInput::Focused() { return InstanceOf<TextInput>(); }

void TextInput::SetText(std::string_view text) { Replace(0, text_.size(), text); }

void TextInput::Focus() {
  if (!interactable || !running() || !GroupsAllowInput() || Focused() == this) return;
  // The other field must end while it still has the focus, since EndEditing returns at once for a
  // field without it.
  if (TextInput* other = Focused()) other->EndEditing();
  InstanceOf<TextInput>() = this;
  caret_ = text_.size();
  engine::BeginTextEntry(rect()->ScreenBounds());
  Redraw();
}

void TextInput::EndEditing() {
  if (Focused() != this) return;
  // Cleared first, so that a handler which disables this field or ends the editing again does
  // nothing. The insertion below then redraws without the caret, even when nothing was being
  // composed.
  InstanceOf<TextInput>() = nullptr;
  engine::EndTextEntry();
  // A syllable that was still being composed counts as typed.
  Insert(std::exchange(composition_, {}));
  // A copy, so that the event still gets the text as it was if the action changes the field.
  const std::string text = text_;
  engine::RunActions(*node(), end_action_, text);
  edit_ended(text);
}

void TextInput::Handle(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Key) {
    HandleKey(event.key);
  } else if (event.kind == InputEvent::Kind::Text) {
    composition_.clear();
    Insert(event.text);
  } else {
    composition_ = event.text;
  }
  // Caret moves and compositions do not pass through Replace, so they are drawn from here.
  Redraw();
}

void TextInput::HandleKey(InputKey key) {
  switch (key) {
    case InputKey::Enter:
      Submit();
      [[fallthrough]];
    case InputKey::Back:
      // After Enter the composition is already empty, because Submit has inserted it, so it is not
      // added twice.
      return EndEditing();
    case InputKey::Backspace:
      return Replace(CharacterBefore(text_, caret_), caret_, {});
    case InputKey::Delete:
      return Replace(caret_, CharacterAfter(text_, caret_), {});
    case InputKey::Left:
    case InputKey::Right:
      caret_ = key == InputKey::Left ? CharacterBefore(text_, caret_) : CharacterAfter(text_, caret_);
      return;
    case InputKey::Home:
    case InputKey::End:
      caret_ = key == InputKey::Home ? 0 : text_.size();
      return;
    case InputKey::Copy:
    case InputKey::Cut:
      // There is no selection, so Copy and Cut take the whole text.
      engine::SetClipboardText(text_);
      if (key == InputKey::Cut) SetText({});
      return;
    case InputKey::Paste:
      return Insert(engine::ClipboardText());
    case InputKey::None:
    case InputKey::Other:
      return;
  }
}

void TextInput::Submit() {
  Insert(std::exchange(composition_, {}));
  const std::string text = text_;
  engine::RunActions(*node(), submit_action_, text);
  submitted(text);
}

void TextInput::Insert(std::string_view typed) {
  std::u32string characters = DecodeUtf8(typed);
  // Drops the control codes below the space, line breaks among them: a pasted "a\nb" becomes "ab".
  std::erase_if(characters, [](char32_t code) { return code < U' '; });
  Replace(caret_, caret_, EncodeUtf8(characters));
}

void TextInput::Replace(size_t from, size_t to, std::string_view replacement) {
  std::string text = text_;
  text.erase(from, to - from);
  // Measured after the erasure, so replaced characters give back their room. With a limit of 10
  // and 8 units remaining in the text, 5 typed units are cut to 2. A text already over the limit
  // takes no more.
  if (character_limit > 0) replacement = Utf16Prefix(replacement, std::max(character_limit - Utf16Length(text), 0));
  text.insert(from, replacement);
  caret_ = from + replacement.size();
  const bool is_new = std::exchange(text_, text) != text;
  Redraw();
  // Typing into a full field ends here, and so does a handler that sets the same text again, which
  // would otherwise call itself without end.
  if (!is_new) return;
  engine::RunActions(*node(), change_action_, text);
  changed(text);
}

// A line longer than the field slides so that the caret stays in view.
void TextInput::Redraw() {
  const bool focused = Focused() == this;
  // Includes the composition, so the caret stands after it although text_ does not hold it yet.
  const std::string before_caret = text_.substr(0, caret_) + composition_;
  line_->SetText(before_caret + text_.substr(caret_));
  placeholder_->SetActive(text_.empty() && composition_.empty());
  caret_mark_->SetActive(focused);
  float slide = 0;
  if (focused) {
    const float x = TextLayout(before_caret, {.size = line_->font_size(), .rich = false}).size().x;
    caret_mark_->SetAnchoredPosition({x, 0});
    // With the caret at 205 in a window 200 wide, 205 + 3 - 200 slides the line by 8. A caret that
    // fits gives 0.
    slide = std::max(x + kCaretWidth - line_->node()->parent()->rect()->width(), 0.f);
  }
  line_->rect()->SetAnchoredPosition({-slide, 0});
}
