#pragma once

#include "Engine/widget/ScrollView.h"
#include "ui/dialogs/BaseDialog.h"
#include "util/ModalLayer.h"

// A family explanation, a long picture from the server, under its title in a scrolling area. A shaking picture and a
// line wait in its place until it comes. Its height is known once it has come: the first touch after that fits the
// area to it.
class FamilyHelpDialog : public util::ModalLayer, public EventWrapper {
 public:
  FamilyHelpDialog(std::string url, std::string title) : url_(std::move(url)), title_(std::move(title)) {}
  static FamilyHelpDialog* create(const std::string& url, const std::string& title) {
    return build<FamilyHelpDialog>(url, title);
  }
  bool init();

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void initView();
  void onClose();

  std::string url_;
  std::string title_;
  float contentHeight_ = 0;
  RefPtr<Node> container_;
  RefPtr<Node> holder_;
  RefPtr<engine::ScrollView> scroll_;
  bool touchBeganInside_ = false;
};

// The short explanation on joining a family, for a player who has none.
class FamilyInstructionDialog : public BaseDialog {
 public:
  static FamilyInstructionDialog* create() { return build<FamilyInstructionDialog>(); }
  bool onTouchBegan(const Touch& touch) override;

 protected:
  void initView() override;

 private:
  float contentHeight_ = 0;
  RefPtr<Node> holder_;
  RefPtr<engine::ScrollView> scroll_;
};

// The height of the tallest picture in a holder.
float pictureHeight(const Node* holder);
