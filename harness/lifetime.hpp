// Nothing that a harness process starts or makes outlives it: the X servers
// and programs it starts, its temporary files and its private directory
// are ended and removed when it exits, when it is interrupted or terminated
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT, or SIGPIPE when its output goes to a
// pipe that was closed), and when its own parent dies (which it learns as a
// SIGTERM).
#pragma once

#include <string>

#include <sys/types.h>

namespace harness {

// In a child between fork and exec: the child is sent SIGTERM when this
// process ends, however it ends. Returns false if this process has already
// gone, in which case the child should leave at once.
bool endWithParent(pid_t parent);

// A child that is to be ended if this process is interrupted, and then
// forgotten once it has been waited for.
void adoptChild(pid_t child);
void forgetChild(pid_t child);

// Makes a new file from a mkstemp template (which it completes) that is
// removed if this process is interrupted before the file has been renamed
// into place and forgotten. Returns its descriptor (close-on-exec), or -1
// with errno set.
int makeTemporaryFile(std::string& pathTemplate);
void forgetFile(const std::string& path);

// A directory of this process's own, made on first use and removed with
// everything in it when the process ends.
const std::string& privateDirectory();

} // namespace harness
