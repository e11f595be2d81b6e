#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Stored.h"
#include "records/Unset.h"

struct CHATITEM {
  uint64_t userid = 0;
  std::string text;
  int phraseid = Unset;  // Unset for free text.
};

// The chat at the table: its last lines, my pace, and the players whom I have reported.
class ChatModel : public Model {
 public:
  ChatModel() : Model("ChatModel") {}

  // The kind of chat that is never paced.
  static constexpr int MemberPhrase = 2;

  void reset() override { state_ = {}; }

  void chat(uint64_t userId, const std::string& text, int phraseId);
  // The last twenty lines, oldest first.
  std::vector<CHATITEM> getChatInfo() const { return state_.lines; }
  // The nick under which the user first spoke, which outlasts his leaving.
  std::string getNickname(uint64_t userId) const;

  bool isReportable(uint64_t userId) const;
  void report(const QVREPORTCHATINFO& report);
  // Whether my report still hides his chat. One that has run out is deleted.
  bool isReported(uint64_t userId);

  // What I left in the chat box.
  std::string getMyLastChat() const { return state_.draft; }
  void setMyLastChat(const std::string& draft) { state_.draft = draft; }
  void clearMyLastChat() { state_.draft.clear(); }
  void updateChatTime();
  bool isChatEnabled(int kind) const;

  // The expression tab last opened.
  int getCurExpType() const { return expressionTab_; }
  void setCurExpType(int expressionTab) { expressionTab_ = expressionTab; }

 private:
  struct State {
    std::vector<CHATITEM> lines;
    std::map<uint64_t, std::string> nicks;
    std::string draft;
    int64_t lastChatTime = 0;
  } state_;
  int expressionTab_ = Unset;
};
