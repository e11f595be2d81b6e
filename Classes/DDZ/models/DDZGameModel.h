#pragma once

#include <cstdint>
#include <vector>

#include "DDZ/DDZRecords.h"
#include "DDZ/models/DDZModel.h"

// The turn, the stake and the outcome of a Dou Di Zhu hand, and what the local player has just played.
class DDZGameModel : public DDZModel {
 public:
  DDZGameModel() : DDZModel("DDZGameModel") {}

  void reset() override;
  // Keeps whether a hand of the competition is running.
  void clear();

  void setToken(uint64_t userId, int type, int time);
  uint64_t getTokenUserId() const { return token_.userid; }
  int getTokenType() const { return token_.type; }
  int getTokenTime() const { return token_.time; }

  // 0 keeps the stake that there was.
  void setMultiple(int multiple);
  int getMultiple() const { return multiple_; }

  void setResult(const std::vector<DDZSCORE>& scores, int type);
  std::vector<DDZSCORE> getResult() const { return scores_; }
  int getResultType() const { return resultType_; }

  // The cards that I have just sent or chosen.
  void setPrePlay(const Cards& cards);
  virtual Cards getPrePlay() const { return prePlay_; }
  virtual bool getHasPrePlay() const { return hasPrePlay_; }
  virtual void setHasPrePlay(bool hasPrePlay) { hasPrePlay_ = hasPrePlay; }
  // My play is drawn before the server confirms it.
  virtual bool getPlayAnim() const { return playAnim_; }
  virtual void setPlayAnim(bool playAnim) { playAnim_ = playAnim; }
  // I am down to my last card.
  virtual bool getLastSet() const { return lastSet_; }
  virtual void setLastSet(bool lastSet) { lastSet_ = lastSet; }
  // The hand was restored from the board.
  virtual bool getBoard() const { return board_; }
  virtual void setBoard(bool board) { board_ = board; }

  void setGameProcess(bool running) { gameProcess_ = running; }
  bool isGameProcess() const { return gameProcess_; }
  void setTakenOver(bool takenOver) { takenOver_ = takenOver; }
  bool isTakenOver() const { return takenOver_; }
  void setType(int type) { type_ = type; }
  bool isOffline() const { return type_ == Offline; }

 private:
  static constexpr int Offline = 1;

  int type_ = 0;
  DDZTOKEN token_;
  int multiple_ = 0;
  std::vector<DDZSCORE> scores_;
  int resultType_ = 1;
  Cards prePlay_;
  bool hasPrePlay_ = false;
  bool playAnim_ = false;
  bool lastSet_ = false;
  bool board_ = false;
  bool gameProcess_ = false;
  bool takenOver_ = false;
};
