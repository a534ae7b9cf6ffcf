#include "files/output_file.hpp"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lifetime/lifetime.hpp"

namespace files {

namespace {

// Why the last call failed; a write past the file size limit names it.
std::string reason()
{
    const int error = errno;
    std::string why = std::strerror(error);
    rlimit limit {};
    if (error == EFBIG && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        why += " (past the file size limit, ulimit -f, of " + std::to_string(limit.rlim_cur) + " bytes)";
    return why;
}

// What a path names that cannot be replaced by a file, as a person says it.
const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether this process may replace another user's file in a directory with
// the sticky bit (as /tmp has): only with the capability to act as any
// file's owner.
bool mayActAsAnyOwner()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return ::geteuid() == 0;
    char line[256];
    unsigned long long effective = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status))
        found = std::sscanf(line, "CapEff: %llx", &effective) == 1;
    std::fclose(status);
    constexpr int kFowner = 3;
    return found ? (effective >> kFowner & 1) != 0 : ::geteuid() == 0;
}

void writeAll(int fd, const char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            throw std::runtime_error(reason());
        done += static_cast<std::size_t>(wrote);
    }
}

} // namespace

OutputFile::OutputFile(const std::string& path) : path_(path), target_(path)
{
    const auto refuse = [&](const std::string& why) {
        throw std::invalid_argument("cannot write " + path_ + ": " + why);
    };
    if (path.empty())
        refuse("the path is empty");
    if (path == "-") {
        fd_ = STDOUT_FILENO;
        return;
    }

    // Follow symbolic links to the file they name, as writing through the
    // link would; a link to nowhere names a new file.
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target_.c_str(), &status) != 0) {
            if (errno != ENOENT)
                refuse(reason());
            break;
        }
        if (S_ISLNK(status.st_mode)) {
            if (links == 40)
                refuse("too many levels of symbolic links");
            char link[PATH_MAX];
            const ssize_t length = ::readlink(target_.c_str(), link, sizeof link - 1);
            if (length < 0)
                refuse(reason());
            const std::string next(link, static_cast<std::size_t>(length));
            target_ = next.front() == '/' ? next : directoryOf(target_) + "/" + next;
            continue;
        }
        if (!S_ISREG(status.st_mode))
            refuse(std::string("it is ") + kindOf(status.st_mode));
        // Renaming over another user's file in a sticky directory is not
        // permitted: said now, not after the work.
        struct stat place {};
        if (::stat(directoryOf(target_).c_str(), &place) == 0 && (place.st_mode & S_ISVTX) != 0
            && status.st_uid != ::geteuid() && place.st_uid != ::geteuid() && !mayActAsAnyOwner())
            refuse("it belongs to another user, in a directory with the sticky bit: "
                   + std::string(std::strerror(EPERM)));
        existing_ = true;
        // The permissions, but not the setuid, setgid and sticky bits: the
        // new file belongs to whoever writes it.
        mode_ = status.st_mode & 0777;
        break;
    }

    // A short name, so that any name the target may have still leaves room.
    directory_ = ::open(directoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_ < 0)
        refuse(reason());
    name_ = nameOf(target_);
    // A file with no name until it is complete, where the file system
    // allows: then even a process killed outright leaves nothing behind.
    fd_ = ::openat(directory_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        fd_ = lifetime::makeTemporaryFile(directory_, ".litcone-", temporary_);
    else
        anonymous_ = true;
    if (fd_ < 0) {
        const std::string why = reason();
        temporary_.clear();
        anonymous_ = false;
        ::close(directory_);
        directory_ = -1;
        refuse(why);
    }
}

OutputFile::~OutputFile()
{
    if (fd_ >= 0 && fd_ != STDOUT_FILENO)
        ::close(fd_);
    if (!temporary_.empty()) {
        ::unlinkat(directory_, temporary_.c_str(), 0);
        lifetime::forgetFile(directory_, temporary_);
    }
    if (directory_ >= 0)
        ::close(directory_);
}

void OutputFile::write(const char* bytes, std::size_t size)
{
    try {
        if (fd_ < 0)
            throw std::logic_error("the file is already in place");
        writeAll(fd_, bytes, size);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write " + path_ + ": " + error.what());
    }
}

void OutputFile::commit(const std::string& contents)
{
    write(contents.data(), contents.size());
    commit();
}

void OutputFile::commit()
{
    try {
        if (fd_ == STDOUT_FILENO) {
            fd_ = -1;
            return;
        }
        if (anonymous_ && !lifetime::nameTemporaryFile(directory_, fd_, ".litcone-", temporary_))
            throw std::runtime_error(reason());
        anonymous_ = false;
        mode_t mode = mode_;
        if (!existing_) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0)
            throw std::runtime_error(reason());
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            throw std::runtime_error(reason());
        // The target may have changed since it was checked; never rename
        // over anything but a regular file.
        struct stat status {};
        if (::fstatat(directory_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
            throw std::runtime_error(std::string("it is now ") + kindOf(status.st_mode));
        if (::renameat(directory_, temporary_.c_str(), directory_, name_.c_str()) != 0)
            throw std::runtime_error(reason());
        lifetime::forgetFile(directory_, temporary_);
        temporary_.clear();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write " + path_ + ": " + error.what());
    }
}

bool closeStandardOutput(const char* tool)
{
    // A write that failed earlier may have left nothing to flush: the
    // stream keeps its error, and errno why, unless a later call failed.
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || std::fclose(stdout) != 0;
    if (!failed && std::ferror(stderr) == 0)
        return true;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", tool,
                 errno != 0 ? reason().c_str() : "a write to it failed");
    return false;
}

}  // namespace files
