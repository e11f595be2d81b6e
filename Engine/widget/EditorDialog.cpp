/*
 * Lays out a shaded layer with a scaled panel, a multi-line field, a counter and two buttons.
 * open() puts it on the running scene and then starts the editing. Both buttons, the back key and
 * the check on the owner end in close(), whose removal from the scene leads to onExit(), where the
 * owner is let go. So whatever needs the owner must look at it before close().
 */
#include "Engine/widget/EditorDialog.h"

#include "Engine/core/Utf8.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/widget/PlainButton.h"

namespace engine {
namespace {

// The panel is laid out for this font size, and scaled for another.
constexpr float FontSize = 32;
constexpr Size PanelSize{820, 450};
constexpr Size FieldSize{760, 250};
constexpr Size ButtonSize{180, 60};
constexpr Color Shade{0, 0, 0, 160};

}  // namespace

EditorDialog* EditorDialog::open(Node* owner, const EditorOptions& options, Callback confirmed) {
  EditorDialog* dialog = add(stage().scene(), make<EditorDialog>(owner, options, std::move(confirmed))).z(TopZ);
  dialog->field_->beginEditing();
  return dialog;
}

EditorDialog::EditorDialog(Node* owner, const EditorOptions& options, Callback confirmed)
    : ColorLayer(Shade), owner_(owner), confirmed_(std::move(confirmed)) {
  // Everything inside the panel keeps its layout for size 32: an options.fontSize of 48 scales the
  // panel by 1.5, so 820 by 450 shows as 1230 by 675.
  Node* panel = add(this, roundedPanel(PanelSize, 20, palette::Deep, palette::Mint))
                    .anchor(anchors::Top)
                    .atFraction(anchors::Top, 0, -options.topMargin)
                    .scale(options.fontSize / FontSize);
  add(panel, label(options.title, FontSize)).atFraction(anchors::Top, 0, -44).color(palette::Mint);
  addField(panel, options);
  add(panel, plainButton("取 消", ButtonSize, palette::Green, [this] { close(); }))
      .atFraction(anchors::Bottom, -130, 56);
  add(panel, plainButton("确 定", ButtonSize, palette::Gold, [this] { confirm(); }))
      .atFraction(anchors::Bottom, 130, 56);

  setTouchEnabled(true);
  listenToBackKey([this] { close(); });
  schedule("follow owner", 0, [this](float) {
    if (!owner_->isRunning()) close();
  });
}

void EditorDialog::close() { removeFromParent(); }

void EditorDialog::onExit() {
  ColorLayer::onExit();
  // The owner may hold the dialog in turn.
  unscheduleAll();
  // Owner and dialog may hold each other, so the reference must go here, but not so abruptly that
  // the owner dies during this call.
  if (owner_) owner_->keepForFrame();
  owner_.reset();
}

void EditorDialog::editBoxTextChanged(EditBox* box, const std::string& text) {
  // A negative limit means unlimited, and the counter then stays empty.
  if (box->maxLength() < 0) return;
  counter_->setText(std::to_string(utf8::length(text)) + "/" + std::to_string(box->maxLength()));
}

void EditorDialog::addField(Node* panel, const EditorOptions& options) {
  Node* paper = add(panel, roundedPanel(FieldSize, 12, palette::Paper, palette::Paper))
                    .anchor(anchors::Top)
                    .atFraction(anchors::Top, 0, -88);
  field_ = add(paper, make<EditBox>(Size(FieldSize.width - 20, FieldSize.height - 6))).centered();
  field_->setMode(EditBox::Mode::MultiLine);
  field_->setFontSize(FontSize);
  field_->setTextColor(palette::Ink);
  field_->setPlaceholder(options.hint);
  field_->setMaxLength(options.maxLength);
  field_->setText(options.text);
  field_->setDelegate(this);

  counter_ = add(panel, label("", 24)).anchor(anchors::Right).atFraction(anchors::BottomRight, -34, 88).opacity(200);
  // Text set from code is not reported, so the first count is made by hand, once counter_ exists.
  editBoxTextChanged(field_, options.text);
}

void EditorDialog::confirm() {
  // Decided before close(), because onExit() clears owner_ and the test would then fail each time.
  const bool isWanted = owner_ && owner_->isRunning() && confirmed_;
  close();
  if (isWanted) confirmed_(field_->text());
}

}  // namespace engine
