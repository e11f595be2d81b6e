#pragma once

#include <string>
#include <vector>

// One player of a recorded hand.
struct QVPLAYBACKABSTRACTITEM {
  int userid = 0;  // The low 32 bits of his id, sign-extended wherever it names him.
  int resulttype = 0;
  int scorechg = 0;
  int moneychg = 0;
  int seatid = 0;
  std::vector<int> props;
};

// One recorded server message.
struct QVPLAYFRAME {
  int timebase = 0;
  int msgtype = 0;
  std::string msgcontent;
};

// A decoded replay file.
struct QVPLAYBACKPACKAGE {
  std::string playbackid;
  std::vector<QVPLAYBACKABSTRACTITEM> items;
  std::vector<QVPLAYFRAME> frames;
};
