// first-frame COMMAND [ARGUMENT]…
//
// Starts the command and watches the X display for the first time that a window of it shows a picture of more than
// one colour: a window's background, or a frame only cleared, does not count. It then prints the milliseconds from
// just before the command's exec to the moment the X server reported that picture, `first_frame_ms=N`, with the
// processor time that the command's process had taken by then, all its threads' and its first thread's,
// `cpu_ms=N main_cpu_ms=N`, and ends the command: SIGTERM, and after five seconds SIGKILL to its whole process
// group. It fails when the command exits first, or after 60 seconds without such a picture.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MostWaited = std::chrono::seconds(60);
constexpr auto MostEnding = std::chrono::seconds(5);

int errorsSeen = 0;

// Windows come and go while they are watched: a request about one that is gone or not yet shown fails, harmlessly.
int noteError(Display*, XErrorEvent*) {
  ++errorsSeen;
  return 0;
}

// Whether the window shows more than one colour; false while it is not on the screen.
bool showsAPicture(Display* display, Window window) {
  XWindowAttributes attributes;
  const int errors = errorsSeen;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  XSync(display, False);
  if (!image || errorsSeen != errors) {
    if (image) XDestroyImage(image);
    return false;
  }
  const unsigned long colours = image->red_mask | image->green_mask | image->blue_mask;
  const unsigned long first = XGetPixel(image, 0, 0) & colours;
  bool differs = false;
  for (int y = 0; y < image->height && !differs; ++y) {
    for (int x = 0; x < image->width && !differs; ++x) differs = (XGetPixel(image, x, y) & colours) != first;
  }
  XDestroyImage(image);
  return differs;
}

// The milliseconds that a thread has run on a processor, as the scheduler counts them; 0 once it is gone.
double threadCpuMilliseconds(const std::filesystem::path& task) {
  std::ifstream file(task / "schedstat");
  double nanoseconds = 0;
  file >> nanoseconds;
  return file ? nanoseconds / 1e6 : 0;
}

struct CpuTaken {
  double all = 0;
  double first = 0;
};

// What the process has taken so far, read while it runs: its threads that have already ended are not counted.
CpuTaken cpuTaken(pid_t process) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
  CpuTaken taken;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) taken.all += threadCpuMilliseconds(task);
  taken.first = threadCpuMilliseconds(tasks / std::to_string(process));
  return taken;
}

pid_t start(char** command) {
  const pid_t child = fork();
  if (child != 0) return child;
  setpgid(0, 0);
  execvp(command[0], command);
  std::perror(command[0]);
  _exit(127);
}

// Asks the command to close, as a window's close does, then ends what is left of it and of what it started.
void end(pid_t child) {
  kill(child, SIGTERM);
  const Clock::time_point asked = Clock::now();
  while (waitpid(child, nullptr, WNOHANG) == 0 && Clock::now() - asked < MostEnding) usleep(10'000);
  kill(-child, SIGKILL);
  waitpid(child, nullptr, WNOHANG);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first-frame COMMAND [ARGUMENT]...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damageEvents = 0;
  int damageErrors = 0;
  if (!display || !XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
    std::fprintf(stderr, "first-frame: needs an X display with the DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(noteError);
  // Every window made on the screen from now on is watched from its creation, before anything can be drawn in it.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point started = Clock::now();
  const pid_t child = start(argv + 1);
  if (child < 0) {
    std::perror("first-frame");
    return 2;
  }
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify) {
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (event.type == damageEvents + XDamageNotify) {
        const Clock::time_point seen = Clock::now();
        const CpuTaken taken = cpuTaken(child);
        const auto& damaged = reinterpret_cast<const XDamageNotifyEvent&>(event);
        XDamageSubtract(display, damaged.damage, None, None);
        if (showsAPicture(display, damaged.drawable)) {
          std::printf("first_frame_ms=%.1f cpu_ms=%.1f main_cpu_ms=%.1f\n",
                      std::chrono::duration<double, std::milli>(seen - started).count(), taken.all, taken.first);
          std::fflush(stdout);
          end(child);
          return 0;
        }
      }
    }
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "first-frame: %s exited before showing a picture\n", argv[1]);
      return 1;
    }
    if (Clock::now() - started > MostWaited) {
      std::fprintf(stderr, "first-frame: %s showed no picture in %lld s\n", argv[1],
                   static_cast<long long>(MostWaited.count()));
      end(child);
      return 1;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 5);
  }
}
