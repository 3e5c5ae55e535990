/*
 * Starts a program with fork and execv, gathers its standard error through a pipe and follows its
 * end with waitpid. WaitForExit alone reaps the process, and it keeps the result in status_. The
 * destructor, running and Signal all ask it first, so a signal goes out only while the pid is
 * unreaped and cannot have passed to another process.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace testing_support {

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& environment,
                           const std::vector<std::string>& arguments) {
  // Built before the fork, so that the child only calls what is safe between fork and exec.
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int err[2];
  if (pipe(err) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    execv(path.c_str(), argv.data());
    // Reached only when execv fails; the test then sees exit status 127.
    _exit(127);
  }
  close(err[1]);
  stderr_fd_ = err[0];
  // Without this, StandardError would block in read while the program is alive but silent; now
  // read fails at once and its loop ends.
  fcntl(stderr_fd_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  if (running()) {
    kill(pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(5));
  }
  if (stderr_fd_ >= 0) close(stderr_fd_);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Exit code 3 is kept as 3, an end by SIGKILL as -9.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      break;
    }
    // Tested after waitpid, so a timeout of 0, as running uses, still looks once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

bool ChildProcess::running() {
  return !WaitForExit(std::chrono::milliseconds(0));
}

void ChildProcess::Signal(int signal) {
  if (running()) kill(pid_, signal);
}

std::string ChildProcess::StandardError() {
  char buffer[4096];
  ssize_t got;
  while ((got = read(stderr_fd_, buffer, sizeof buffer)) > 0) {
    stderr_.append(buffer, static_cast<std::size_t>(got));
  }
  return stderr_;
}

}  // namespace testing_support
