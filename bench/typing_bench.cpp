// The typing schedule of the real window: each message is typed by
// TForm1::ShowText while a filter on moji_l notes when every step reaches the
// screen. Step k is due k x 20 ms after the call, and the call returns
// (steps x 20 ms) + 400 ms after it. The floor of the stack is the same
// schedule on a bare label of moji_l's size and font in a bare window: what
// this machine's scheduler and X server make of 20 ms deadlines anyway.
//
// A shared machine now and then holds any process back by a few
// milliseconds, so each step's lateness is taken as its median over the
// repeats; the single worst step is reported beside it.
//
// Usage: pelun3_typing_bench [REPEATS]   (prints Markdown rows)
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/typing_schedule.h"
#include "sound/sound_mixer.h"
#include "state/sjis.h"
#include "window/Unit1.h"
#include "window/qt_text.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Paint {
  Clock::time_point when;
  QString text;
};

// Notes every paint of a label with the text it paints.
class PaintLog final : public QObject {
 public:
  explicit PaintLog(QLabel& label) : label_(label) { label_.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &label_ && event->type() == QEvent::Paint)
      paints.push_back({Clock::now(), label_.text()});
    return QObject::eventFilter(watched, event);
  }
  std::vector<Paint> paints;

 private:
  QLabel& label_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// How one message came out over the repeats: for every step that changes
// what is shown, its lateness at each repeat; and the end's error.
class Timings {
 public:
  explicit Timings(size_t steps) : late_ms_(steps) {}
  void Late(size_t step, double ms) { late_ms_[step].push_back(ms); }
  void End(double error_percent) { end_error_percent_.push_back(error_percent); }

  double LatestStepMs() const {
    double latest = 0;
    for (const auto& step : late_ms_) {
      if (!step.empty()) latest = std::max(latest, Median(step));
    }
    return latest;
  }
  double WorstSingleStepMs() const {
    double worst = 0;
    for (const auto& step : late_ms_) {
      for (const double ms : step) worst = std::max(worst, ms);
    }
    return worst;
  }
  double EndErrorPercent() const { return Median(end_error_percent_); }
  bool Met() const { return std::abs(EndErrorPercent()) <= 1.0 && LatestStepMs() <= 3.0; }
  std::string Text() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "end %+.2f %%, latest step %.2f ms late (worst single %.2f ms)",
                  EndErrorPercent(), LatestStepMs(), WorstSingleStepMs());
    return text;
  }

 private:
  std::vector<std::vector<double>> late_ms_;
  std::vector<double> end_error_percent_;
};

using Typist = std::function<void(const std::string&)>;

// Types the text once and matches the paints to the steps. A step that
// shows the same as the one before it (a prefix ending on the first byte of
// a two-byte character, which is not drawn) paints nothing new and has no
// moment to measure.
void TypeOnce(const Typist& type, PaintLog& log, const std::string& text, Timings& timings) {
  log.paints.clear();
  const Clock::time_point start = Clock::now();
  type(text);
  const Milliseconds took = Clock::now() - start;
  const Milliseconds due_end = pelun3::TypingEnd(text.size());
  timings.End(100.0 * (took - due_end) / due_end);

  QString before = QStringLiteral("\x01");  // differs from every step, so step 0 counts
  auto next_paint = log.paints.begin();
  for (size_t step = 0; step < pelun3::TypingStepCount(text.size()); ++step) {
    const QString shown =
        pelun3::ToQt(text.substr(0, pelun3::TypedPrefixLength(text.size(), step)));
    if (shown == before) continue;
    before = shown;
    next_paint = std::find_if(next_paint, log.paints.end(),
                              [&](const Paint& paint) { return paint.text == shown; });
    if (next_paint == log.paints.end()) {
      timings.Late(step, INFINITY);  // never painted
      next_paint = log.paints.begin();
      continue;
    }
    timings.Late(step,
                 Milliseconds(next_paint->when - (start + pelun3::TypingStepDue(step))).count());
  }
}

// The schedule itself on a plain label, as nothing but Qt would type it.
void TypeOnBareLabel(QLabel& label, const std::string& text) {
  const Clock::time_point start = Clock::now();
  for (size_t step = 0; step < pelun3::TypingStepCount(text.size()); ++step) {
    std::this_thread::sleep_until(start + pelun3::TypingStepDue(step));
    label.setText(pelun3::ToQt(text.substr(0, pelun3::TypedPrefixLength(text.size(), step))));
    label.repaint();
  }
  std::this_thread::sleep_until(start + pelun3::TypingEnd(text.size()));
}

// A bare window with a label made like moji_l.
class BareWindow {
 public:
  explicit BareWindow(const QLabel& model) {
    window_.setFixedSize(454, 348);
    label_.setParent(&window_);
    label_.setGeometry(model.geometry());
    label_.setFont(model.font());
    label_.setPalette(model.palette());
    label_.setAutoFillBackground(model.autoFillBackground());
    label_.setAlignment(model.alignment());
    label_.setWordWrap(model.wordWrap());
    label_.setTextFormat(Qt::PlainText);
    window_.show();
  }
  QWidget& window() { return window_; }
  QLabel& label() { return label_; }

 private:
  QWidget window_;
  QLabel label_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
  pelun3::SoundMixer mixer;
  pelun3::TForm1 form(PELUN3_BENCH_GAME_DIR, mixer);
  form.show();
  auto* moji_l = form.findChild<QLabel*>(QStringLiteral("moji_l"));
  BareWindow bare(*moji_l);
  if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(&bare.window())) {
    std::fprintf(stderr, "a window was never exposed\n");
    return 1;
  }
  PaintLog game_log(*moji_l);
  PaintLog bare_log(bare.label());
  const Typist game = [&](const std::string& text) { form.ShowText(text); };
  const Typist floor = [&](const std::string& text) { TypeOnBareLabel(bare.label(), text); };

  const std::vector<std::string> messages{
      "",
      "12345",
      pelun3::Sjis("あなたは死んだ!!\rGAMEOVER"),
      pelun3::Sjis("時は来た・・・・\r歳後のボス・イレイサーとの戦い!!\rあなたは勝利した!!\r"
                   "レベルが急上昇した!!\rあなたは寿命で死んだ"),
      pelun3::Sjis("ｽﾗｲﾑがあらわれた!!\rｽﾗｲﾑの攻撃!!\r3のダメージを受けた!!\rｽﾗｲﾑを倒した!!\r"
                   "経験値を2手に入れた!!\r10Gを手に入れた!!"),
  };
  for (const std::string& message : messages) {
    const size_t steps = pelun3::TypingStepCount(message.size());
    Timings game_timings(steps);
    Timings floor_timings(steps);
    for (int repeat = 0; repeat < repeats; ++repeat) {
      TypeOnce(game, game_log, message, game_timings);
      TypeOnce(floor, bare_log, message, floor_timings);
    }
    std::printf(
        "| Typing %zu bytes (%zu step%s, due %.0f ms), %d times | %s | — | end within 1 %%, no "
        "step over "
        "3 ms late | %s | bare label, same schedule: %s |\n",
        message.size(), steps, steps == 1 ? "" : "s",
        Milliseconds(pelun3::TypingEnd(message.size())).count(), repeats,
        game_timings.Text().c_str(), game_timings.Met() ? "met" : "**missed**",
        floor_timings.Text().c_str());
  }
  return 0;
}
