#pragma once

#include <functional>
#include <string>

#include "ui/View.h"
#include "ui/widgets/LabelButton.h"
#include "util/ModalLayer.h"

// The one dialog of the common errors, filled anew for each: a plain error, a lost game connection, a network
// failure, a frozen account with a link to the details. Each has its own buttons. It is never shown twice.
class CommonErrorDialog : public util::ModalLayer, public EventWrapper {
 public:
  CommonErrorDialog();
  static CommonErrorDialog* getInstance();

  // Takes the dialog from where it is, fills it by the error's code and shows it on the running scene.
  static void showFor(int code, const std::string& message, const std::string& link);

  void showError(const std::string& message);
  void showLogin(const std::string& message);
  void showSetting(const std::string& message);
  void showSwitch(const std::string& message, const std::string& link);

 private:
  // Each button ends the dialog after its action.
  struct Button {
    const char* text;
    LabelButtonStyle style;
    float width;
    float x;
    std::function<void()> action;
  };

  void show(const std::string& message, std::initializer_list<Button> buttons);
  void removeMenu();

  RefPtr<Node> content_;
  RefPtr<Label> message_;
  RefPtr<Menu> menu_;
  std::string link_;
};
