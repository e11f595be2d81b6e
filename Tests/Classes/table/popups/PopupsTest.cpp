/*
 * Opens one dialog after another in the popup layer by sending events, and checks by the runtime
 * type of the layer's direct children that each new dialog replaces the last.
 */
#include <algorithm>

#include "Tests/support/TableFixture.h"
#include "hall/guide/InstructionLayer.h"
#include "records/GameDialog.h"
#include "table/chat/ChatAllLayer.h"
#include "table/popups/MutexLayer.h"
#include "ui/dialogs/questions/ComContentDialog.h"

namespace {

class Popups : public TableFixture {
 protected:
  Popups() { host = show(MutexLayer::create()); }

  template <class T>
  bool holds() const {
    return std::ranges::any_of(host->children(), [](Node* child) { return dynamic_cast<T*>(child) != nullptr; });
  }
  MutexLayer* host;
};

TEST_F(Popups, OnlyOneIsOpenAtATime) {
  send("SHOW_GAME_DIALOG", ValueMap{{"dialogid", GameDialog::Chat}, {"playtype", 1}, {"chat", true}});
  EXPECT_TRUE(holds<ChatAllLayer>());
  // A prompt does not count as a dialog here: the open chat stays.
  send("NTF_MUTEX_PROMPT_DIALOG", std::string("稍后再试"));
  EXPECT_TRUE(holds<ChatAllLayer>());
  send("SHOW_REPORT_DIALOG", int64_t{42});
  EXPECT_TRUE(holds<ComContentDialog>());
  EXPECT_FALSE(holds<ChatAllLayer>());
  send("SHOW_GAME_DIALOG", ValueMap{{"dialogid", GameDialog::Rules}, {"playtype", 1}});
  EXPECT_TRUE(holds<InstructionLayer>());
  EXPECT_FALSE(holds<ComContentDialog>());
  // Id 9 opens nothing here, yet the dialog before it still closes, so the layer ends up empty.
  send("SHOW_GAME_DIALOG", ValueMap{{"dialogid", 9}});
  EXPECT_TRUE(host->children().empty());
}

}  // namespace
