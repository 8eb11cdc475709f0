#include "scores/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

namespace corvallo {
namespace fs = std::filesystem;

namespace {

std::string reason(int error) { return std::strerror(error); }

// A file descriptor closed with its owner.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The folder's own entry is flushed so that a rename in it survives a power cut. Some file
// systems cannot flush a folder at all; the file itself is already on the disk then.
void flushFolder(const fs::path& dir)
{
    Fd fd(openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

std::string uniqueSuffix()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// A new file of a name nobody else has, next to `file`: created exclusively, so neither a link
// nor a FIFO planted under a guessed name is ever opened.
struct TempFile {
    fs::path path;
    Fd fd;
    std::string error;
};

void createTemp(const fs::path& file, TempFile& temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp.path = file;
        temp.path += ".new." + uniqueSuffix();
        const int fd = openRetrying(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temp.fd.reset(fd);
            return;
        }
        if (errno != EEXIST) {
            temp.error = reason(errno);
            return;
        }
    }
    temp.error = reason(EEXIST);
}

// Writes and flushes a temporary file beside `file`; the caller puts it in place.
std::optional<std::string> writeTemp(const fs::path& file, const std::string& bytes, TempFile& temp)
{
    createTemp(file, temp);
    if (!temp.error.empty()) return temp.error;
    if (!writeAll(temp.fd.get(), bytes) || ::fsync(temp.fd.get()) != 0 || ::close(temp.fd.release()) != 0) {
        const int error = errno;
        ::unlink(temp.path.c_str());
        return reason(error);
    }
    return std::nullopt;
}

}  // namespace

FileBytes readFileBytes(const fs::path& file)
{
    FileBytes result;
    // Non-blocking, so that a FIFO under the file's name cannot hang the game.
    Fd fd(openRetrying(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.exists = true;
        result.error = reason(errno);
        return result;
    }
    result.exists = true;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        result.error = reason(errno);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.error = reason(EISDIR);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = reason(errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    return result;
}

std::optional<std::string> replaceFile(const fs::path& file, const std::string& bytes)
{
    TempFile temp;
    if (auto error = writeTemp(file, bytes, temp)) return error;
    if (::rename(temp.path.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.path.c_str());
        return reason(error);
    }
    flushFolder(file.parent_path());
    return std::nullopt;
}

std::optional<std::string> createFileIfAbsent(const fs::path& file, const std::string& bytes)
{
    TempFile temp;
    if (auto error = writeTemp(file, bytes, temp)) return error;
    // A hard link never replaces what is there: the file appears whole or not at all.
    int linked = ::link(temp.path.c_str(), file.c_str());
    int error = linked == 0 ? 0 : errno;
    if (linked != 0 && error != EEXIST) {
        // A file system without hard links: a rename, after one more look, does nearly as well.
        struct stat st {};
        linked = ::lstat(file.c_str(), &st) == 0 ? -1 : ::rename(temp.path.c_str(), file.c_str());
        error = linked == 0 ? 0 : errno == ENOENT ? EEXIST : errno;
    }
    ::unlink(temp.path.c_str());
    if (linked != 0) return error == EEXIST ? std::nullopt : std::optional<std::string>(reason(error));
    flushFolder(file.parent_path());
    return std::nullopt;
}

bool canCreateFilesIn(const fs::path& dir)
{
    TempFile probe;
    createTemp(dir / ".corvallo-write-probe", probe);
    if (!probe.error.empty()) return false;
    ::unlink(probe.path.c_str());
    return true;
}

FolderLock::FolderLock(const fs::path& file)
{
    // Read-only is enough for the lock, so a lock file made by another player's game serves too.
    Fd fd(openRetrying(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        error_ = reason(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = file.filename().string() + " is not a regular file";
        return;
    }
    // Another game holds the lock for a few milliseconds while it saves; one that holds it for
    // seconds is not saving, and waiting on it would freeze this game.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
            error_ = errno == EWOULDBLOCK ? "another game keeps the table locked" : reason(errno);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    fd_ = fd.release();
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace corvallo
