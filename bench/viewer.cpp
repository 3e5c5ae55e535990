/*
 * Runs a frame viewer as a child process and reads its memory and processor use from /proc. The
 * constructor prepares arguments and environment, notes the time and spawns the child; the
 * destructor kills and reaps it. The two /proc readers take a bare process id and work apart from
 * the class.
 */
#include "viewer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bench {

// The command must hold at least the program's name, which is looked up along PATH.
Viewer::Viewer(const std::vector<std::string>& command, const std::string& display) {
  const std::string display_setting = "DISPLAY=" + display;
  std::vector<char*> environment;
  // An inherited DISPLAY is left out, since with two entries the viewer might pick the wrong one.
  for (char** setting = environ; *setting; ++setting) {
    if (std::strncmp(*setting, "DISPLAY=", 8) != 0) environment.push_back(*setting);
  }
  // The pointer borrows the string's storage, as the argument pointers borrow from the command;
  // both must stay unchanged until the spawn call returns.
  environment.push_back(const_cast<char*>(display_setting.c_str()));
  environment.push_back(nullptr);
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  // The viewers' chatter would garble the table.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // Taken before the spawn so that times measured from it include creating the process.
  started_ = Clock::now();
  const int failed =
      posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + command[0]);
}

Viewer::~Viewer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Waiting after the kill collects the exit status, so no zombie process is left behind.
  waitpid(pid_, nullptr, 0);
}

bool Viewer::running() {
  // With WNOHANG the call returns at once, giving 0 as long as the child has not changed state.
  return waitpid(pid_, nullptr, WNOHANG) == 0;
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // Conversion skips the blanks after the label and stops before the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

double ProcessorSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name may hold spaces; the fields counted here start after its parenthesis.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  // Counting starts at 3 because the process id and the name are fields 1 and 2.
  for (int index = 3; fields >> field && index <= 15; ++index) {
    if (index >= 14) ticks += std::stod(field);  // utime, stime
  }
  // With 100 ticks per second, 250 ticks come to 2.5 seconds.
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace bench
