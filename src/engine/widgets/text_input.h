#pragma once

#include <string>

#include "base/callback.h"
#include "engine/input/input_event.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

// One line that the player edits, with the desktop's input method and clipboard. A tap starts the editing; Enter,
// Escape or a tap elsewhere ends it.
class TextInput : public Control {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  const std::string& text() const { return text_; }
  // Keeps to the limit, and raises `changed` when the text is new.
  void SetText(std::string_view text);
  // What is shown while it is empty.
  Text* placeholder() const { return placeholder_; }

  // The input being edited, if any.
  static TextInput* Focused();
  void Focus();
  void EndEditing();
  // Takes a key, text or composition event.
  void Handle(const InputEvent& event);

  void OnClick() override { Focus(); }

  bool interactable = true;
  // In UTF-16 units; 0 for none.
  int character_limit = 0;
  Event<const std::string&> changed;
  // Enter was pressed; `edit_ended` follows.
  Event<const std::string&> submitted;
  Event<const std::string&> edit_ended;

 protected:
  void OnDisable() override { EndEditing(); }

 private:
  void HandleKey(InputKey key);
  void Submit();
  void Insert(std::string_view typed);
  void Replace(size_t from, size_t to, std::string_view replacement);
  void Redraw();

  Ref<Text> line_;
  Ref<Text> placeholder_;
  Ref<UiRect> caret_mark_;
  std::string change_action_;
  std::string submit_action_;
  std::string end_action_;
  std::string text_;
  std::string composition_;
  // A byte offset into the text.
  size_t caret_ = 0;
};
