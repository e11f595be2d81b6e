#pragma once

#include <istream>
#include <string>

#include "LocalServer/Server.h"

namespace server {

// Lets `drive` run the server: its clock moves only when told to, and scripts can interfere. Orders and answers are
// packets on a Unix socket in the data folder; an answer that starts with "!" says why the order failed.
//
//   step FRAMES PORT COUNT   waits for the COUNTth frame from the client at PORT (0 for none), then steps. Answers how
//                            many frames that client has been sent, or "closed"
//   drop                     hangs up on the player
//   reply PATH BODY          answers the next request to the path with the body; "{replay}" in the path stands for
//                            the number of the player's newest recorded hand
//   push MESSAGE TEXT        sends the player a message, given in protobuf's text format
//   saw PATH-OR-MESSAGE      "yes" when it has come since the last "yes"
//   code                     the code that was sent last (to outbox.txt)
//   replay                   the number of the logged-in player's newest recorded hand
//   realname LEVEL           sets the "realnamelevel" of the logins to come
//   beans N                  sets the logged-in player's beans, as though he had won or lost them at once
//   coins N                  sets the logged-in player's coins, as though he had spent them elsewhere
//   tickets N                sets the logged-in player's exchange tickets
//   silver N                 sets the logged-in player's silver tickets
//   later SECONDS            moves the server's wall clock forward, for rules that wait for days
//   family-points USER N     sets a family member's contribution, as though he had played for it
//   garble SEED PERCENT      spoils so many web answers in a hundred from now on, drawn from the seed; 0 stops it
//   cut PATH BYTES           with a handle passed along (SCM_RIGHTS): the next answer to that file's path stops after
//                            so many bytes of its body, and then "cut" is sent on the handle, for the driver to kill
//                            the client there
class Remote {
 public:
  explicit Remote(Server& server) : server_(server) {}
  Remote(const Remote&) = delete;
  ~Remote();

  bool listen(const std::string& path);
  // Obeys one driver after the other, until something arrives on `lifeline` or it ends.
  void run(int lifeline);

 private:
  void obeyNext();
  std::string step(std::istream& order);
  std::string drop(std::istream& order);
  std::string reply(std::istream& order);
  std::string push(std::istream& order);
  std::string saw(std::istream& order);
  std::string code(std::istream& order);
  std::string replay(std::istream& order);
  std::string realName(std::istream& order);
  std::string beans(std::istream& order);
  std::string coins(std::istream& order);
  std::string tickets(std::istream& order);
  std::string silver(std::istream& order);
  std::string familyPoints(std::istream& order);
  std::string later(std::istream& order);
  std::string hands(std::istream& order);
  std::string ddz(std::istream& order);
  std::string familyDay(std::istream& order);
  std::string competeArea(std::istream& order);
  std::string smallGameVersion(std::istream& order);
  std::string smallGameMain(std::istream& order);
  std::string garble(std::istream& order);
  std::string cut(std::istream& order);

  Server& server_;
  int listener_ = -1;
  int driver_ = -1;
  // What came with the order being obeyed, or -1. Closed after it unless an order took it.
  int passedHandle_ = -1;
};

}  // namespace server
