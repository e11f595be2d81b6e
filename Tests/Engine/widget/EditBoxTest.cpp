/*
 * Drives an edit box with simulated taps, keys and typing, and checks what its owner hears. The
 * fixture is the box's delegate and appends each event to one string, so a single comparison
 * covers the order, number and text of the events. The last test does the same for the editor
 * dialog's callback.
 */
#include "Engine/scene/Placing.h"
#include "Engine/widget/EditorDialog.h"
#include "Engine/widget/MenuItem.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

class Editing : public StageFixture, public EditBoxDelegate {
 protected:
  Editing() { box->setDelegate(this); }

  void editBoxEditingDidBegin(EditBox*) override { notes += "began "; }
  void editBoxTextChanged(EditBox*, const std::string& text) override { notes += text + " "; }
  void editBoxEditingDidEnd(EditBox*) override { notes += "ended "; }
  void editBoxReturn(EditBox*) override { notes += "return "; }

  std::string notes;
  RefPtr<EditBox> box = add(scene(), make<EditBox>(Size(300, 60))).at(400, 400);
};

TEST_F(Editing, EndsBeforeTheTappedButtonActs) {
  Node* button = add(scene(), touchArea({100, 100}, [this] { notes += "button"; })).at(800, 400);
  box->setText("a");
  tap(box.get());
  // Only typed text is reported: setText above left no note, so the first text noted is a好.
  type("好");
  tap(button);
  EXPECT_EQ(notes, "began a好 ended return button");
}

TEST_F(Editing, AcceptsWhatItsModeAndLengthAllow) {
  const struct {
    EditBox::Mode mode;
    const char* kept;
  } cases[] = {
      {EditBox::Mode::SingleLine, "够1级a"}, {EditBox::Mode::Numeric, "12"}, {EditBox::Mode::MultiLine, "够1\n级"}};
  box->setMaxLength(4);
  tap(box.get());
  for (const auto& [mode, kept] : cases) {
    box->setText("");
    box->setMode(mode);
    // The limit counts characters, not bytes: a single line drops the break and keeps 够1级a, while
    // several lines count the break as the third of four.
    type("够1\n级a2");
    EXPECT_EQ(box->text(), kept);
  }
}

TEST_F(Editing, EditsWholeCharactersAtTheCaret) {
  box->setText("一二三");
  tap(box.get());
  press(Key::Left);
  press(Key::Backspace);
  // The caret stands between 一 and 三; composed letters show there but stay out of text().
  input().composeText("si");
  EXPECT_TRUE(sees("一si三"));
  EXPECT_EQ(box->text(), "一三");
  type("四");
  press(Key::Delete);
  // Nothing is left after the caret, so this press adds no note.
  press(Key::Delete);
  press(Key::Enter);
  EXPECT_EQ(notes, "began 一三 一四三 一四 ended return ");
}

TEST_F(Editing, HidesAPasswordUntilToldOtherwise) {
  box->setPlaceholder("密码");
  box->setPassword(true);
  tap("密码");
  type("secret");
  EXPECT_FALSE(sees("secret") || sees("密码"));
  box->setPassword(false);
  EXPECT_TRUE(sees("secret"));
}

TEST_F(Editing, GivesUpTheKeyboardQuietlyWhenRemoved) {
  tap(box.get());
  box->removeFromParent();
  type("x");
  EXPECT_EQ(notes, "began ");
}

TEST_F(Editing, TheEditorReportsOnlyAConfirmedTextToAnOwnerThatIsStillThere) {
  const auto open = [this] {
    EditorDialog::open(box, {.title = "公告", .text = "早", .maxLength = 3}, [this](auto& text) { notes += text; });
  };
  open();
  type("上好啊");
  EXPECT_TRUE(sees("3/3"));
  tap("确 定");
  open();
  tap("取 消");
  EXPECT_FALSE(sees("公告"));
  open();
  // With its owner removed, the dialog closes within two steps without calling back.
  box->removeFromParent();
  step(2);
  EXPECT_FALSE(sees("公告"));
  EXPECT_EQ(notes, "早上好");
}

}  // namespace
