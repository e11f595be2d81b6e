/*
 * Builds a modal box from the record of a frozen account. init() draws panel and title, then the
 * buttons, then the texts, so that onEnter() finds content_ complete and can play the entrance on
 * it. What is shown comes from frozen_, the dialog's own copy, and an empty field there costs its
 * heading or button. A button runs its action first and removes the dialog after it.
 */
#include "features/account/errors/FrozenErrorDialog.h"

#include "config/Profile.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr Size BoxSize{690, 470};
constexpr float TitleY = 412;
constexpr float ButtonsY = 65;
constexpr float TextLeft = 60;
constexpr float DetailLeft = 190;

}  // namespace

bool FrozenErrorDialog::init() {
  if (!ModalLayer::init()) return false;
  initView();
  listenToBackKey([] {});
  return true;
}

void FrozenErrorDialog::initView() {
  content_ = add(this, group(BoxSize))
                 .anchor(anchors::Center)
                 .at(win::center())
                 .scale(win::scaleFit * win::scaleExtra)
                 .cascading();
  framing::panel(content_);
  // TitleY counts from the bottom of the box, so the title gets the rest of the height: 470 - 412
  // = 58.
  framing::title(content_, "提示", BoxSize.height - TitleY);
  const float lineY = TitleY - framing::LineBelow;
  initMenu();
  initTexts(lineY);
}

// The blocks share the height between the line and the buttons, with equal gaps.
void FrozenErrorDialog::initTexts(float lineY) {
  // A wrap of 0 leaves the block unwrapped, as for the headings and the number.
  const auto text = [this](const std::string& shown, Color color, float wrap) {
    Label* block = add(content_, label(shown, 26)).anchor(anchors::TopLeft).color(color);
    if (wrap > 0) place(block).wrap(wrap);
    return block;
  };
  Label* content = text(frozen_.content, colors::White, 570);
  Label* userNumber = text(str_format("沐禾号　：%s", frozen_.userid.c_str()), palette::Figure, 0);
  Label* violationHead = text("冻结原因：", palette::Figure, 0);
  Label* violation = text(frozen_.violation, palette::Figure, 450);
  Label* descriptionHead = text("处理结果：", palette::Figure, 0);
  Label* description = text(frozen_.description, palette::Figure, 450);
  violationHead->setVisible(!frozen_.violation.empty());
  descriptionHead->setVisible(!frozen_.description.empty());

  // An empty violation or description stays visible, so the test of the text is what makes it
  // count as 0 here.
  const auto heightOf = [](const Label* block) {
    return block->isVisible() && !block->text().empty() ? block->height() : 0;
  };
  // This button is made just to be measured and is not added to the box.
  const float buttonHeight = LabelButton::create(Blue, "", 250, nullptr)->height();
  const float blocks = heightOf(content) + heightOf(userNumber) + heightOf(violation) + heightOf(description);
  // The third gap lies between the last block and the upper edge of the buttons. With 300 of room
  // and 210 of blocks, each gap is 30.
  const float gap = (lineY - ButtonsY - buttonHeight / 2 - blocks) / 3;

  float top = lineY - gap;
  place(content).at(TextLeft, top);
  top -= heightOf(content) + gap;
  place(userNumber).at(TextLeft, top);
  top -= heightOf(userNumber);
  // Heading and value share one top, and the value's height alone moves the next block. Without a
  // violation the result therefore moves up into its place.
  place(violationHead).at(TextLeft, top);
  place(violation).at(DetailLeft, top);
  top -= heightOf(violation);
  place(descriptionHead).at(TextLeft, top);
  place(description).at(DetailLeft, top);
}

void FrozenErrorDialog::initMenu() {
  const bool hasLink = !frozen_.contacturl.empty();
  // With a link the buttons stand at 210 and 480, both 135 from the middle at 345; without one the
  // single button takes the middle.
  const float leftX = hasLink ? 210 : BoxSize.width / 2;
  const auto then = [this](auto action) {
    return [this, action] {
      playClick();
      action();
      // Last, because the removal may release the dialog and this closure with it.
      removeFromParent();
    };
  };
  LabelButton* switchAccount =
      LabelButton::create(Blue, "切换账号", 250, then([] { dispatchEvent("NTF_SELECTLOGIN_PANEL"); }));
  LabelButton* close = LabelButton::create(Blue, "确定", 250, then([] {}));
  const std::string title = frozen_.contacttitle.empty() ? "查看详情" : frozen_.contacttitle;
  LabelButton* details =
      LabelButton::create(Green, title, 250, then([url = frozen_.contacturl] { PlatformFunction::openURL(url); }));
  // These two share a place under opposite conditions, so one of them shows.
  place(switchAccount).at(leftX, ButtonsY).visible(profile::isAccountEnabled());
  place(close).at(leftX, ButtonsY).visible(!profile::isAccountEnabled());
  place(details).at(480, ButtonsY).visible(hasLink);
  add(content_, menuAtOrigin({switchAccount, close, details})).z(4);
}

void FrozenErrorDialog::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, Shade.a, content_);
}
