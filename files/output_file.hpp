// A file that the tools write without ever losing what was there: the new
// contents go to a temporary file made exclusively beside the target (with
// no name at all until it is complete, where the file system allows) and
// are renamed over it only once they are complete, so the target holds
// either its old contents or the whole new ones, never a part.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace files {

class OutputFile {
public:
    // "-" stands for standard output. A symbolic link is written through to
    // the file it names. Anything that is not a regular file or a new path
    // (a directory, a device, a FIFO, a socket) is refused, and so is a
    // directory that cannot be written: the constructor checks all this and
    // makes the temporary file at once, so that a bad path is refused before
    // any work is done. Throws texts::Refusal (an std::invalid_argument)
    // naming the path.
    explicit OutputFile(const std::string& path);
    // Removes the temporary file unless commit() has put it in place.
    ~OutputFile();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Adds to the contents, which go to the temporary file at once, so that
    // a file of any size needs no memory. Throws texts::Failure (an
    // std::runtime_error) naming the path on failure.
    void write(const char* bytes, std::size_t size);
    // Puts the contents in place, in the directory where the target was
    // found even if it has been moved since. An existing file keeps its
    // permission bits (never its setuid, setgid or sticky bit). Throws
    // texts::Failure naming the path on failure, leaving the target as it
    // was.
    void commit();
    // Both at once.
    void commit(const std::string& contents);

private:
    std::string path_;       // as given, for messages
    std::string target_;     // the file that is replaced or made
    std::string name_;       // its name in the directory
    std::string temporary_;  // the temporary's name there, once it has one
    bool anonymous_ = false; // made with O_TMPFILE, named only when complete
    int directory_ = -1;     // the directory, held open
    int fd_ = -1;
    bool existing_ = false;
    mode_t mode_ = 0;
};

// Whether everything written to standard output and standard error got
// there: flushes and closes standard output, and if any write to either
// failed (a full disk, a file size limit, a closed pipe) says so on
// standard error, as "TOOL: cannot write the output: REASON", and returns
// false, for the tool to end with status 1 rather than report success.
// Called at the end, after the last write.
bool closeStandardOutput(const char* tool);

}  // namespace files
