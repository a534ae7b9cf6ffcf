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
#include "texts/texts.hpp"

namespace files {

namespace {

// Why the last call failed, in the system's words; a write past the file
// size limit names it.
texts::Argument reason()
{
    const int error = errno;
    texts::Argument why = texts::Argument::whole(std::strerror(error));
    rlimit limit {};
    if (error == EFBIG && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return texts::Message("files.past-the-size-limit", {why, static_cast<unsigned long>(limit.rlim_cur)});
    return why;
}

// What a path names that cannot be replaced by a file, as a person says it.
texts::Message kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return texts::Message("files.a-directory");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return texts::Message("files.a-device");
    if (S_ISFIFO(mode))
        return texts::Message("files.a-fifo");
    if (S_ISSOCK(mode))
        return texts::Message("files.a-socket");
    return texts::Message("files.not-a-regular-file");
}

[[noreturn]] void cannotWrite(const std::string& path, const texts::Argument& why)
{
    throw texts::Failure(texts::Message("files.cannot-write", {texts::Argument::whole(path), why}));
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

// Whether all of it was written; if not, errno says why.
bool writeAll(int fd, const char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

OutputFile::OutputFile(const std::string& path) : path_(path), target_(path)
{
    const auto refuse = [&](const texts::Argument& why) {
        throw texts::Refusal(texts::Message("files.cannot-write", {texts::Argument::whole(path_), why}));
    };
    if (path.empty())
        refuse(texts::Message("files.path-empty"));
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
                refuse(texts::Message("files.too-many-links"));
            char link[PATH_MAX];
            const ssize_t length = ::readlink(target_.c_str(), link, sizeof link - 1);
            if (length < 0)
                refuse(reason());
            const std::string next(link, static_cast<std::size_t>(length));
            target_ = next.front() == '/' ? next : directoryOf(target_) + "/" + next;
            continue;
        }
        if (!S_ISREG(status.st_mode))
            refuse(texts::Message("files.it-is", {kindOf(status.st_mode)}));
        // Renaming over another user's file in a sticky directory is not
        // permitted: said now, not after the work.
        struct stat place {};
        if (::stat(directoryOf(target_).c_str(), &place) == 0 && (place.st_mode & S_ISVTX) != 0
            && status.st_uid != ::geteuid() && place.st_uid != ::geteuid() && !mayActAsAnyOwner())
            refuse(texts::Message("files.another-users", {texts::Argument::whole(std::strerror(EPERM))}));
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
        const texts::Argument why = reason();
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
    if (fd_ < 0)
        throw std::logic_error("the file is already in place");
    if (!writeAll(fd_, bytes, size))
        cannotWrite(path_, reason());
}

void OutputFile::commit(const std::string& contents)
{
    write(contents.data(), contents.size());
    commit();
}

void OutputFile::commit()
{
    if (fd_ == STDOUT_FILENO) {
        fd_ = -1;
        return;
    }
    if (anonymous_ && !lifetime::nameTemporaryFile(directory_, fd_, ".litcone-", temporary_))
        cannotWrite(path_, reason());
    anonymous_ = false;
    mode_t mode = mode_;
    if (!existing_) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0)
        cannotWrite(path_, reason());
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        cannotWrite(path_, reason());
    // The target may have changed since it was checked; never rename
    // over anything but a regular file.
    struct stat status {};
    if (::fstatat(directory_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
        cannotWrite(path_, texts::Message("files.it-is-now", {kindOf(status.st_mode)}));
    if (::renameat(directory_, temporary_.c_str(), directory_, name_.c_str()) != 0)
        cannotWrite(path_, reason());
    lifetime::forgetFile(directory_, temporary_);
    temporary_.clear();
}

bool closeStandardOutput(const char* tool)
{
    // A write that failed earlier may have left nothing to flush: the
    // stream keeps its error, and errno why, unless a later call failed.
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || std::fclose(stdout) != 0;
    if (!failed && std::ferror(stderr) == 0)
        return true;
    const texts::Message message("output.cannot-write",
                                 {errno != 0 ? reason() : texts::Argument(texts::Message("output.write-failed"))});
    std::fprintf(stderr, "%s: %s\n", tool, message.english().c_str());
    return false;
}

}  // namespace files
