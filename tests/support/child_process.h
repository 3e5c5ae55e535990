#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A program the test starts and watches; killed when the test is done with it.
class ChildProcess {
 public:
  // Runs `path` with `arguments`, in this process's environment with `environment` added.
  ChildProcess(const std::string& path, const std::vector<std::string>& environment,
               const std::vector<std::string>& arguments = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The exit status once the process has ended within `timeout`; -signal when a signal ended it.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  bool running();
  void Signal(int signal);
  // Everything it wrote to standard error so far.
  std::string StandardError();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  int stderr_fd_ = -1;
  std::string stderr_;
};

}  // namespace testing_support
