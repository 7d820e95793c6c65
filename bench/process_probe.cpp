// The measurements both compared programs make of themselves.
#include "process_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/resource.h>

namespace pelun3::bench {
namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// What each thread of a process (this one by default) has done so far,
// summed by thread name (Qt names its X thread QXcbEventQueue, SDL its audio
// thread SDLAudioP1 and so on; the window's thread has the program's name):
// the times it went to sleep and was woken again (its voluntary context
// switches), and its CPU seconds. A process that has ended has done nothing.
struct ThreadUse {
  int64_t wakeups = 0;
  double cpu_seconds = 0;
};

std::map<std::string, ThreadUse> UseByThread(const std::string& process = "self") {
  std::map<std::string, ThreadUse> use;
  std::error_code gone;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + process + "/task", gone)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      std::istringstream fields(line);
      std::string key;
      int64_t count = 0;
      if (fields >> key >> count && key == "voluntary_ctxt_switches:") use[name].wakeups += count;
    }
    // The first field of schedstat is the thread's time on a CPU, in ns.
    double on_cpu_ns = 0;
    std::ifstream(task.path() / "schedstat") >> on_cpu_ns;
    use[name].cpu_seconds += on_cpu_ns / 1e9;
  }
  return use;
}

// The CPU seconds of the X server so far, when the benchmark names its
// process in PELUN3_BENCH_X_SERVER; 0 when it does not. A frame sent down
// the socket costs the server about as much as it costs the game, and no
// figure of the game's own process shows that.
double XServerCpuSeconds() {
  const std::string server = qEnvironmentVariable("PELUN3_BENCH_X_SERVER").toStdString();
  double seconds = 0;
  if (server.empty()) return seconds;
  for (const auto& [thread, use] : UseByThread(server)) seconds += use.cpu_seconds;
  return seconds;
}

}  // namespace

PaintProbe::PaintProbe() { QCoreApplication::instance()->installEventFilter(this); }

bool PaintProbe::eventFilter(QObject* watched, QEvent* event) {
  const bool paint = event->type() == QEvent::Paint;
  if (paint && !last_was_paint_) {
    if (frames_ == 0) {
      std::printf("first_paint %lld\n", static_cast<long long>(SteadyNanoseconds()));
      std::fflush(stdout);
      // A queued call runs once the event that paints the pass, and flushes
      // its frame, has returned.
      QMetaObject::invokeMethod(
          this,
          [this] {
            std::printf("first_frame %lld\n", static_cast<long long>(SteadyNanoseconds()));
            std::fflush(stdout);
            first_frame_sent_ = true;
          },
          Qt::QueuedConnection);
    }
    ++frames_;
  }
  last_was_paint_ = paint;
  return QObject::eventFilter(watched, event);
}

void WaitForFirstPaint(const PaintProbe& probe) {
  while (!probe.Painted()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void ReportOverEventLoop(const PaintProbe& probe, const std::string& phase,
                         std::chrono::milliseconds span) {
  QEventLoop loop;
  QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  const int64_t frames_before = probe.Frames();
  const std::map<std::string, ThreadUse> use_before = UseByThread();
  const double cpu_before = CpuSeconds();
  const double server_before = XServerCpuSeconds();
  const auto wall_before = std::chrono::steady_clock::now();
  loop.exec();
  const double cpu = CpuSeconds() - cpu_before;
  const double server = XServerCpuSeconds() - server_before;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_before;
  for (const auto& [thread, use] : UseByThread()) {
    const auto before = use_before.find(thread);
    const ThreadUse since{
        use.wakeups - (before == use_before.end() ? 0 : before->second.wakeups),
        use.cpu_seconds - (before == use_before.end() ? 0 : before->second.cpu_seconds)};
    // Names with blanks would break the report's fields.
    std::string field = thread;
    for (char& c : field) c = c == ' ' ? '_' : c;
    std::printf("wakeups %s %s %lld %.4f\n", phase.c_str(), field.c_str(),
                static_cast<long long>(since.wakeups), wall.count());
    std::printf("threadcpu %s %s %.4f %.4f\n", phase.c_str(), field.c_str(), since.cpu_seconds,
                wall.count());
  }
  std::printf("cpu %s %.4f %.4f\n", phase.c_str(), cpu, wall.count());
  std::printf("xserver %s %.4f %.4f\n", phase.c_str(), server, wall.count());
  std::printf("frames %s %lld %.4f\n", phase.c_str(),
              static_cast<long long>(probe.Frames() - frames_before), wall.count());
  std::fflush(stdout);
}

void ReportRefreshRate() {
  std::printf("refresh %.2f\n", QGuiApplication::primaryScreen()->refreshRate());
  std::fflush(stdout);
}

std::chrono::milliseconds MeasuredSpan(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0));
}

}  // namespace pelun3::bench
