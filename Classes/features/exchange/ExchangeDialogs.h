#pragma once

#include "records/Exchange.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The frame that the three ticket-exchange pop-ups share: a box with a title and a line under it, a close button in
// its corner, the back key, and a touch outside the box closing it.
class ExchangeBox : public util::ModalLayer, public EventWrapper {
 public:
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  // Builds the box of `size` in the shared frame with its title; gives the title's centre, in the box.
  Vec2 initBox(Size size, const std::string& title);
  void addCloseButton();
  void close();

  RefPtr<Node> body_;   // Centred in the window; the box's centre is its origin.
  RefPtr<Node> frame_;  // The box, from its bottom-left corner.
  RefPtr<NineSlice> box_;
};

// Shows a good of the ticket list, the tickets it needs and those held, and exchanges it.
class ExchangeTicketDialog : public ExchangeBox {
 public:
  static ExchangeTicketDialog* create(const EXCHANGECONFIG& goods);

  virtual bool init(const EXCHANGECONFIG& goods);
  void onMenuCall();

 private:
  EXCHANGECONFIG goods_;
};

// Too few tickets: points to the tasks, where tickets are earned.
class FeeNotEnoughDialog : public ExchangeBox {
 public:
  static FeeNotEnoughDialog* create() { return build<FeeNotEnoughDialog>(); }

  bool init();
  void onMenuCall();
};

// The exchange went through: what was obtained, and the way to the order.
class ExchangeSuccessDialog : public ExchangeBox {
 public:
  enum ButtonType { Detail = 0, WebPage = 1 };

  static ExchangeSuccessDialog* create() { return build<ExchangeSuccessDialog>(); }

  bool init();
  void onMenuCall(ButtonType type);

  static std::string getGoodsName(const EXCHANGETICKETREWARD& result);
  static std::string getGoodsDesc(const EXCHANGETICKETREWARD& result);

 private:
  void initMenu();

  EXCHANGETICKETREWARD result_;
};
