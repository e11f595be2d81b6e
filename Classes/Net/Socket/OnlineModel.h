#pragma once

#include "Engine/core/Ref.h"
#include "models/Model.h"

class AttachedChannel;
class CompeteChannel;
class DDZGameChannel;
class GameChannel;
class GameSubscribeChannel;
class HornChannel;
class MatchChannel;
class TableChannel;
class TableEventHandler;

// The player's link to an online table: the channels that turn its messages into model updates and table events,
// each plugged into its socket service while the model holds it; and whether he is still being matched to a table.
class OnlineModel : public Model {
 public:
  OnlineModel() : Model("OnlineModel") {}

  // Destroys every channel but the subscription's and the competition's.
  void reset() override;

  HornChannel* getHornChannel() const { return hornChannel_; }
  GameChannel* getGameChannel() const { return gameChannel_; }
  TableChannel* getTableChannel() const { return tableChannel_; }
  MatchChannel* getMatchChannel() const { return matchChannel_; }
  AttachedChannel* getAttachedChannel() const { return attachedChannel_; }
  GameSubscribeChannel* getSubscribeChannel() const { return subscribeChannel_; }
  DDZGameChannel* getDDZGameChannel() const { return ddzGameChannel_; }
  CompeteChannel* getCompeteChannel() const { return competeChannel_; }

  // After the socket login. Each replaces the channel of its kind.
  void createHornChannel();
  void destroyHornChannel();
  void createMatchChannel();
  void destroyMatchChannel();
  // Once an attached game has its access token; its messages reach the script from then on.
  void createAttachedChannel();
  void destroyAttachedChannel();
  void createSubscribeChannel();
  void destroySubscribeChannel();
  void createCompeteChannel();
  void destroyCompeteChannel();

  // For joining or watching a Gouji table: a fresh channel, a fresh sequence number and a fresh table model.
  void createGameChannel();
  // Also forgets the hand, whether or not there was a channel.
  void destroyGameChannel();
  // Table messages go to the handler from now on.
  void createTableChannel(TableEventHandler* handler);
  void destroyTableChannel();
  // When a competition's Dou Di Zhu game starts: the game's proxy, then its channel and the table channel.
  void createDDZGameChannel();
  void destroyDDZGameChannel();

  bool isMatching() const { return matching_; }
  void finishMatching() { matching_ = false; }
  bool isAutoMatch() const { return autoMatch_; }
  void setAutoMatch(bool autoMatch) { autoMatch_ = autoMatch; }

 private:
  engine::RefPtr<HornChannel> hornChannel_;
  engine::RefPtr<GameChannel> gameChannel_;
  engine::RefPtr<TableChannel> tableChannel_;
  engine::RefPtr<MatchChannel> matchChannel_;
  engine::RefPtr<AttachedChannel> attachedChannel_;
  engine::RefPtr<GameSubscribeChannel> subscribeChannel_;
  engine::RefPtr<DDZGameChannel> ddzGameChannel_;
  engine::RefPtr<CompeteChannel> competeChannel_;
  bool matching_ = false;
  bool autoMatch_ = false;
};
