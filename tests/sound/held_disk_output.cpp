/*
 * Collects audio output from a FIFO on a thread of its own. The constructor opens both ends, sets
 * SDL's environment and starts Read, which appends to bytes_ while flowing_ is set; Finish ends
 * the thread and turns the bytes into samples. The mutex guards flowing_ and bytes_ while the
 * thread runs.
 */
#include "held_disk_output.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelun3::testing {

HeldDiskOutput::HeldDiskOutput(std::filesystem::path fifo, bool held)
    : fifo_(std::move(fifo)), flowing_(!held) {
  if (::mkfifo(fifo_.c_str(), 0600) != 0) ADD_FAILURE() << "cannot make the FIFO " << fifo_;
  // Opened without waiting for a writer, then made to wait for data again.
  reader_ = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // The reader must be open first: opening a FIFO for writing blocks until it has one.
  writer_ = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
  // Clearing the flags drops O_NONBLOCK; otherwise an empty pipe would fail the read and end the
  // thread.
  if (reader_ < 0 || writer_ < 0 || ::fcntl(reader_, F_SETFL, 0) != 0) {
    ADD_FAILURE() << "cannot open the FIFO " << fifo_;
    return;
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  setenv("SDL_DISKAUDIOFILE", fifo_.c_str(), 1);
  thread_ = std::thread(&HeldDiskOutput::Read, this);
}

HeldDiskOutput::~HeldDiskOutput() {
  Finish();
  if (reader_ >= 0) ::close(reader_);
}

void HeldDiskOutput::Hold() {
  const std::lock_guard guard(mutex_);
  flowing_ = false;
}

void HeldDiskOutput::Flow() {
  {
    const std::lock_guard guard(mutex_);
    flowing_ = true;
  }
  flow_changed_.notify_one();
}

// Flowing comes before the join, or a held reader would never end. The destructor's second call
// finds the writer closed and the thread joined.
std::vector<int16_t> HeldDiskOutput::Finish() {
  Flow();
  if (writer_ >= 0) {
    ::close(writer_);
    writer_ = -1;
  }
  if (thread_.joinable()) thread_.join();
  // A trailing odd byte is dropped: 7 bytes give 3 samples.
  std::vector<int16_t> samples(bytes_.size() / sizeof(int16_t));
  std::copy_n(bytes_.data(), samples.size() * sizeof(int16_t),
              reinterpret_cast<char*>(samples.data()));
  return samples;
}

// Reads until every writer has closed the FIFO, the test's own last.
void HeldDiskOutput::Read() {
  char chunk[4096];
  for (;;) {
    {
      std::unique_lock guard(mutex_);
      flow_changed_.wait(guard, [this] { return flowing_; });
    }
    // Read without the lock, so Hold and Flow never wait on an empty pipe.
    const ssize_t got = ::read(reader_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    const std::lock_guard guard(mutex_);
    bytes_.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace pelun3::testing
