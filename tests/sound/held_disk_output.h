// What SDL's disk driver writes, read through a FIFO that the test holds
// back or lets flow. The driver runs flat out, so a test cannot outrun it:
// while the output is held, the audio thread stops at its next write once
// the pipe is full, however fast it runs, and only mixes again when the test
// lets the output flow. Whatever it wrote is kept, in order, across every
// opening of the device.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelun3::testing {

class HeldDiskOutput {
 public:
  // Makes the FIFO `fifo` and points SDL's disk driver at it, with no delay
  // between its buffers; devices opened from now on write into it.
  explicit HeldDiskOutput(std::filesystem::path fifo, bool held);
  // Lets the output flow first: call once no device writes any more.
  ~HeldDiskOutput();
  HeldDiskOutput(const HeldDiskOutput&) = delete;
  HeldDiskOutput& operator=(const HeldDiskOutput&) = delete;

  // From now on the reader takes nothing: the device mixes at most what the
  // pipe and one read hold, a few thousand frames, before it waits.
  void Hold();
  void Flow();
  // Every sample written so far, once no device has the FIFO open any more:
  // reads to the end and stops reading.
  std::vector<int16_t> Finish();

 private:
  void Read();

  std::filesystem::path fifo_;
  int reader_ = -1;
  // The test's own writer keeps the FIFO from reading as ended while the
  // device is closed; Finish closes it.
  int writer_ = -1;
  std::mutex mutex_;
  std::condition_variable flow_changed_;
  bool flowing_ = false;
  std::string bytes_;
  std::thread thread_;
};

}  // namespace pelun3::testing
