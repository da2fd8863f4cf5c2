#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace quillby {

// Runs a program with arguments (no shell) and returns its exit status, or -1 when it could not
// be started or did not exit normally. The program gets this process's environment with the
// variables of `environment` set (over any of the same name).
inline int runProgram(const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment = {}) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** each = environ; *each != nullptr; ++each) {
    const char* equals = std::strchr(*each, '=');
    const std::string name(*each, equals ? static_cast<std::size_t>(equals - *each) : 0);
    if (!environment.contains(name)) variables.emplace_back(*each);
  }
  for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace quillby
