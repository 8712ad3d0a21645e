/*
 * Runs a child with its output and errors on one pipe, and keeps its exit status once collected;
 * signalling, waiting and destruction all go by that status. The free functions poll in real time,
 * read a number from the environment and switch the calling thread's permission overrides.
 */
#include "support/process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/strings.h"
#include "engine/time.h"

namespace sprout {

Process::Process(const std::vector<std::string>& command) {
  std::vector<std::string> words = command;
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  // The pipe's own ends close at exec; the copies on the child's two streams stay open.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A read meets the end only once no write end is open, this one included.
  close(ends[1]);
  pipe_ = ends[0];
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
  signal(SIGKILL);
  wait();
  close(pipe_);
}

std::string Process::sprout() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("sprout");
}

void Process::signal(int number) {
  // Once collected, the id may belong to another process.
  if (!status_) kill(id_, number);
}

std::string Process::readLine() {
  std::string line;
  // Byte by byte, so that nothing after the line feed is taken from the next read. An empty result
  // means a blank line or the end.
  for (char byte = 0; read(pipe_, &byte, 1) == 1 && byte != '\n';) line += byte;
  return line;
}

std::string Process::output() {
  std::string text;
  for (char byte = 0; read(pipe_, &byte, 1) == 1;) text += byte;
  return text;
}

int Process::wait() {
  collect(0);
  return status_.value_or(-1);
}

bool Process::isRunning() {
  collect(WNOHANG);
  return !status_;
}

void Process::collect(int options) {
  if (int status = 0; !status_ && waitpid(id_, &status, options) == id_) {
    // An exit with 3 gives 3, a death by SIGKILL -1.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
}

int numberFromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? parseInt(value).value() : fallback;
}

bool eventually(const std::function<bool()>& condition, double mostSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + fromSeconds(mostSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void overridePermissions(bool may) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> capabilities{};
  syscall(SYS_capget, &header, capabilities.data());
  // Both bits lie below 32, so the first of the two structs holds them.
  const unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
  // Dropping clears only the effective set; the permitted one stays, which lets them be raised
  // again.
  if (may) capabilities[0].effective |= capabilities[0].permitted & overrides;
  if (!may) capabilities[0].effective &= ~overrides;
  syscall(SYS_capset, &header, capabilities.data());
}

}  // namespace sprout
