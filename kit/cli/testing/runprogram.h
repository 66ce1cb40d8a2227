// For tests: runs a built program as a shell would, with arguments as bytes, a text on its
// standard input, and returns its exit code and what it wrote. POSIX only (posix_spawn).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace kit::cli::testing {

struct ProgramRun {
  // Stays -1 when the program could not be started or was ended by a signal.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Files stand in for the three standard streams, so the program cannot block on a full pipe while
// the caller waits for it.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& input = {}) {
  char folder[] = "/tmp/kit-cli-run-XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  const std::string in = std::string(folder) + "/in", out = std::string(folder) + "/out",
                    err = std::string(folder) + "/err";
  // The temporary stream is closed at the end of this statement, so the whole input is on disk
  // before the program starts.
  std::ofstream(in, std::ios::binary) << input;

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The array borrows the strings' own memory, which must stay unchanged until the spawn; it has
  // to end with a null pointer.
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  ProgramRun run;
  pid_t pid = 0;
  // The path is used as given, with no search through PATH.
  if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&files);
  const auto read = [](const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  };
  run.out = read(out);
  run.err = read(err);
  // The files go first, since rmdir removes only an empty directory.
  for (const std::string& path : {in, out, err}) std::remove(path.c_str());
  rmdir(folder);
  return run;
}

}  // namespace kit::cli::testing
