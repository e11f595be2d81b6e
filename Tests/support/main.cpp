#include <gmock/gmock.h>

#include "Engine/core/Http.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  // As the game closes: the requests on their way end, and their workers with them, before the program exits and the
  // libraries that the workers use clean up.
  engine::http().shutDown();
  return failed;
}
