#pragma once

#include "records/Dozez.h"
#include "ui/View.h"

// The pieces of the fruit board. Each is an empty sprite whose children stand around its centre.

// A prize cell: its base, lit or not, the prize's icon and its amount at the board's multiple.
class DozezItem : public Sprite, public EventWrapper {
 public:
  DozezItem(const QVBENKOITEM& cell, int multiple) : cell_(cell), multiple_(multiple) {}
  static DozezItem* create(const QVBENKOITEM& cell, int multiple) { return build<DozezItem>(cell, multiple); }
  virtual bool init();

  void updateLight();
  const QVBENKOITEM& getDozezInfo() const { return cell_; }
  int getDozezMultiple() const { return multiple_; }

 private:
  void showBase();
  void showAmount();

  QVBENKOITEM cell_;
  int multiple_;
  RefPtr<Sprite> base_;
  RefPtr<Node> amount_;
};

// The connector between two neighbouring cells of a row, lit when both are.
class DozezLine : public Sprite, public EventWrapper {
 public:
  DozezLine(const QVBENKOITEM& left, const QVBENKOITEM& right, int type) : left_(left), right_(right), type_(type) {}
  static DozezLine* create(const QVBENKOITEM& left, const QVBENKOITEM& right, int type) {
    return build<DozezLine>(left, right, type);
  }
  virtual bool init();
  void onEnter() override;
  void onExit() override;

  void updateLight();
  bool isLit() const { return left_.lit && right_.lit; }

 private:
  void onLightFinish(const QVBENKOREWARD& reward);

  QVBENKOITEM left_;
  QVBENKOITEM right_;
  int type_;
  RefPtr<Sprite> normal_;
  RefPtr<Sprite> light_;
};

// The light over a cell: the press and the burst of a light, which then tells the board, or the shorter flash of a
// completed row.
class DozezSelect : public Sprite, public EventWrapper {
 public:
  DozezSelect(const QVBENKOITEM& cell, int multiple) : cell_(cell), multiple_(multiple) {}
  static DozezSelect* create(const QVBENKOITEM& cell, int multiple) { return build<DozezSelect>(cell, multiple); }
  virtual bool init() { return true; }

  void showSingleAnim(const QVBENKOREWARD& reward);
  void showLineAnim(const QVBENKOREWARD& reward);

 private:
  void showSingleEnd();
  // The cell's effect, with the prize in its "pt" bone; `onEvent` hears its frame events.
  void play(const std::string& movement, std::function<void(const std::string&)> onEvent);
  Node* prizeNode() const;

  QVBENKOITEM cell_;
  int multiple_;
  QVBENKOREWARD reward_;
};

// The energy of a paid board; a tap explains it.
class DozezEnergy : public Sprite, public EventWrapper {
 public:
  static DozezEnergy* create() { return build<DozezEnergy>(); }
  virtual bool init();

  void updateView(int energy);
  int energy() const { return energy_; }

 private:
  int energy_ = 0;
  RefPtr<Node> effect_;
  RefPtr<AtlasLabel> value_;
};

// A box below the board: locked, claimable or claimed. A tap asks for its prizes.
class DozezBox : public Sprite, public EventWrapper {
 public:
  DozezBox(const QVBENKOBOXITEM& box, int type, int index) : box_(box), type_(type), index_(index) {}
  static DozezBox* create(const QVBENKOBOXITEM& box, int type, int index) { return build<DozezBox>(box, type, index); }
  virtual bool init();

  void updateView();

 private:
  QVBENKOBOXITEM box_;
  int type_;
  int index_;
  RefPtr<Node> boxNode_;
  RefPtr<Node> textNode_;
};
