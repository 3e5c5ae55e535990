#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "screen_watch.h"

namespace bench {

// One run of a frame viewer on the benchmark's display; ended by the benchmark when done.
class Viewer {
 public:
  Viewer(const std::vector<std::string>& command, const std::string& display);
  ~Viewer();
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  pid_t pid() const { return pid_; }
  // Just before the viewer was started.
  Clock::time_point started() const { return started_; }
  bool running();

 private:
  pid_t pid_ = -1;
  Clock::time_point started_;
};

// From /proc: the peak resident memory in kB, and the processor time used so far in seconds.
long PeakResidentKb(pid_t pid);
double ProcessorSeconds(pid_t pid);

}  // namespace bench
