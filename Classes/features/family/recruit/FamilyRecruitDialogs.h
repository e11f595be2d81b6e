#pragma once

#include <string>

#include "ui/dialogs/BaseEditDialog.h"

namespace engine {
class EditorDialog;
}

// The owner's recruiting horn: write the requirement and the contact, see the message that the server's template
// makes of them, save it, and send it by horn after the cool-downs.

// "设置招募信息": the requirement (in the multi-line editor) and the contact.
class FamilyRecruitCreateDialog : public BaseEditDialog {
 public:
  static FamilyRecruitCreateDialog* create() { return build<FamilyRecruitCreateDialog>(); }

  void onEnter() override;
  void onExit() override;
  void editBoxEditingDidBegin(engine::EditBox* box) override;

 protected:
  void initView() override;
  void initMenu() override;
  virtual void initContent();
  void updateEditBoxInput(int tag, const std::string& text) override { contact_ = text; }

 private:
  static constexpr int ContactTag = 12;

  void openEditor();
  void editAreaEditFinish(const std::string& text);
  void onPreview();

  std::string content_;
  std::string contact_;
  bool neverSaved_ = true;
  RefPtr<Label> requirement_;
  RefPtr<Label> hint_;
  RefPtr<engine::EditorDialog> editor_;
};

// The message as it will be sent, with "保 存".
class FamilyPreviewDialog : public BaseDialog, public EventWrapper {
 public:
  FamilyPreviewDialog(std::string content, std::string contact)
      : content_(std::move(content)), contact_(std::move(contact)) {}
  static FamilyPreviewDialog* create(const std::string& content, const std::string& contact) {
    return build<FamilyPreviewDialog>(content, contact);
  }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  void initMenu() override;
  virtual void initContent();

 private:
  std::string content_;
  std::string contact_;
};

// "家族招募": the saved message, "重新修改" and "发送喇叭" with its cool-down and its price in horns.
class FamilyRecruitInfoDialog : public BaseDialog, public EventWrapper {
 public:
  static FamilyRecruitInfoDialog* create() { return build<FamilyRecruitInfoDialog>(); }

  void onEnter() override;
  void onExit() override;

  int secondsLeft() const { return seconds_; }

 protected:
  void initView() override;
  void initMenu() override;
  virtual void initContent();

 private:
  void updateTime();
  void tick();
  void placeCounter();
  void updateHorn();
  void onChange();
  void onSend();

  int seconds_ = 0;
  RefPtr<MenuItem> send_;
  RefPtr<MenuItem> standBy_;
  RefPtr<Node> counter_;
  RefPtr<Label> counterWord_;
  RefPtr<Label> counterSeconds_;
  RefPtr<Node> cost_;
};

// The recruiting message built from the template, as both dialogs show it.
Node* recruitMessage(const std::string& content, const std::string& contact);
