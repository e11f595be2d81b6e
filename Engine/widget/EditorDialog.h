#pragma once

#include <functional>
#include <string>

#include "Engine/scene/Layer.h"
#include "Engine/widget/EditBox.h"

namespace engine {

struct EditorOptions {
  std::string title;
  std::string hint;  // Shown while there is no text.
  std::string text;
  int maxLength = EditBox::Unlimited;
  float topMargin = 80;  // From the top of the window.
  float fontSize = 32;   // The whole dialog is sized by it.
};

// Edits a text of several lines above everything else on the running scene.
class EditorDialog : public ColorLayer, private EditBoxDelegate {
 public:
  using Callback = std::function<void(const std::string& text)>;

  // Calls back once if the player confirms. The dialog closes when `owner` leaves the scene, so the callback may use
  // it.
  static EditorDialog* open(Node* owner, const EditorOptions& options, Callback confirmed);

  EditorDialog(Node* owner, const EditorOptions& options, Callback confirmed);

  void close();

  void onExit() override;

 private:
  void editBoxTextChanged(EditBox* box, const std::string& text) override;
  void addField(Node* panel, const EditorOptions& options);
  void confirm();

  RefPtr<Node> owner_;
  Callback confirmed_;
  RefPtr<EditBox> field_;
  RefPtr<Label> counter_;
};

}  // namespace engine
