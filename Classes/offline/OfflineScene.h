#pragma once

#include "ui/View.h"

// The offline hall: the three variants to play against five computers, or, while a game is unfinished, the choice to
// continue it or give it up. Beside them the player's props, the way back and the offline level bar.
class OfflineScene : public Layer, public EventWrapper {
 public:
  // What the hall's 单机场 opens.
  static Scene* createScene();
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  // The three variants.
  void initPlayMenu();
  // Continue, or give up.
  void initDropMenu();
  MenuItem* addButton(Node* parent, const std::string& picture, MenuCallback callback);
  static Node* createPropSprite(bool pressed);

  void startMenuCallBack(int type);
  void continueMenuCallBack();
  void dropMenuCallBack();
  void propMenuCallBack();
  void backMenuCallBack();

  void onDrop();
  void onDropFree(Event* event);
  void afterDrop(bool shared);

  RefPtr<Node> modeArea_;
  RefPtr<Label> storageNote_;
};
