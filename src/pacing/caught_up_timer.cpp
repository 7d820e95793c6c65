#include "pacing/caught_up_timer.h"

#include <algorithm>
#include <vector>

namespace pelun3 {

// What the timers that tick with one another share.
struct CaughtUpTimer::Ticking {
  Clock clock = [] { return std::chrono::steady_clock::now(); };
  TickQueue queue;
  // By their numbers in the queue; a timer gone is null.
  std::vector<CaughtUpTimer*> timers;
  // A test moves the clock and calls the batches itself.
  bool test_clock = false;
};

CaughtUpTimer::CaughtUpTimer(QObject* parent, std::chrono::milliseconds interval,
                             FramePeriod frame_period)
    : CaughtUpTimer(parent, interval, std::move(frame_period), nullptr) {}

CaughtUpTimer::CaughtUpTimer(QObject* parent, std::chrono::milliseconds interval,
                             FramePeriod frame_period, LastFrame last_frame)
    : QObject(parent),
      interval_(interval),
      frame_period_(std::move(frame_period)),
      last_frame_(std::move(last_frame)),
      schedule_(interval),
      ticking_(std::make_shared<Ticking>()) {
  number_ = ticking_->queue.Add(schedule_);
  ticking_->timers.push_back(this);
  wake_.setTimerType(Qt::PreciseTimer);
  if (last_frame_) {
    wake_.setSingleShot(true);
    connect(&wake_, &QTimer::timeout, this, &CaughtUpTimer::CatchUp);
  } else {
    connect(&wake_, &QTimer::timeout, this, &CaughtUpTimer::Frame);
  }
}

CaughtUpTimer::~CaughtUpTimer() {
  ticking_->queue.Remove(number_);
  ticking_->timers[number_] = nullptr;
}

void CaughtUpTimer::TickWith(CaughtUpTimer& other) {
  other.ticking_ = ticking_;
  other.number_ = ticking_->queue.Add(other.schedule_);
  ticking_->timers.push_back(&other);
}

void CaughtUpTimer::start() {
  if (schedule_.Running()) return;
  schedule_.Start(ticking_->clock());
  if (ticking_->test_clock) return;
  if (last_frame_) {
    ArmWake();
  } else {
    // Whole milliseconds, rounded up: a frame never comes before the display's.
    wake_.start(std::chrono::ceil<std::chrono::milliseconds>(frame_period_()));
  }
}

void CaughtUpTimer::stop() {
  schedule_.Stop();
  wake_.stop();
}

void CaughtUpTimer::SetClock(Clock clock) {
  ticking_->clock = std::move(clock);
  ticking_->test_clock = true;
  for (CaughtUpTimer* timer : ticking_->timers) {
    if (timer != nullptr) timer->wake_.stop();
  }
}

// The queue is asked afresh before every tick: a tick may switch a timer
// off, and a batch inside a box that a tick opened goes on from where the
// batch around it stands.
void CaughtUpTimer::CatchUp() {
  const std::shared_ptr<Ticking> ticking = ticking_;
  std::vector<bool> ticked(ticking->timers.size(), false);
  while (const std::optional<TickQueue::DueTick> tick =
             ticking->queue.TakeDueTick(ticking->clock())) {
    ticked[tick->timer] = true;
    if (ticking->timers[tick->timer]->RunTick(tick->due)) break;
  }
  for (size_t timer = 0; timer < ticked.size(); ++timer) {
    if (ticked[timer] && ticking->timers[timer] != nullptr) emit ticking->timers[timer]->caughtUp();
  }
  for (CaughtUpTimer* timer : ticking->timers) {
    if (timer != nullptr) timer->ArmWake();
  }
}

// A real timer's tick is sent while no tick of the same timer runs, and the
// ticks that fall due while it holds the thread merge into one: the tick
// held the thread from its due time on, however late in its batch it ran.
bool CaughtUpTimer::RunTick(TimePoint due) {
  Ticking& ticking = *ticking_;
  const TimePoint start = ticking.clock();
  last_due_ = due;
  last_ran_ = start;
  ticking.queue.SetTicking(number_, true);
  box_during_tick_ = false;
  emit timeout();
  ticking.queue.SetTicking(number_, false);
  on_time_ = false;
  const TimePoint end = ticking.clock();
  if (box_during_tick_) schedule_.SkippedUntil(end);
  if (!ticking.queue.HeldUntil(due + (end - start))) return false;
  for (CaughtUpTimer* timer : ticking.timers) {
    if (timer != nullptr) timer->on_time_ = true;
  }
  return true;
}

void CaughtUpTimer::HandlerEnded() {
  Ticking& ticking = *ticking_;
  ticking.queue.HeldUntil(ticking.clock());
  for (CaughtUpTimer* timer : ticking.timers) {
    if (timer == nullptr) continue;
    timer->on_time_ = true;
    timer->ArmWake();
  }
}

void CaughtUpTimer::BoxClosed() {
  for (CaughtUpTimer* timer : ticking_->timers) {
    if (timer != nullptr && ticking_->queue.Ticking(timer->number_)) timer->box_during_tick_ = true;
  }
  CatchUp();
}

void CaughtUpTimer::Frame() { CatchUp(); }

// The frames are counted on the ticks' own times, as a real timer's tick
// finds its frame due: a frame that this timer's last batch painted, or that
// is overdue and so is painted now after it, belongs to its last tick, and
// the next is due a period after that tick fell due, however long the batch
// and its paint took.
std::optional<CaughtUpTimer::TimePoint> CaughtUpTimer::NextWake() const {
  if (!last_frame_ || !schedule_.Running()) return std::nullopt;
  if (on_time_) return schedule_.NextDue();
  const TimePoint last_frame = last_frame_();
  const std::chrono::nanoseconds period = frame_period_();
  const bool frame_of_last_tick =
      last_frame >= last_ran_ || last_frame + period <= ticking_->clock();
  return schedule_.FirstDueFrom((frame_of_last_tick ? last_due_ : last_frame) + period);
}

void CaughtUpTimer::ArmWake() {
  if (!last_frame_ || ticking_->test_clock) return;
  const std::optional<TimePoint> at = NextWake();
  if (!at) {
    wake_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*at - ticking_->clock());
  wake_.start(std::max(std::chrono::milliseconds(0), wait));
}

}  // namespace pelun3
