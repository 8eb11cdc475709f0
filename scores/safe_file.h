// The few file-system moves the game's two files need, made so that nothing of the player's
// is lost and nothing a stranger plants in the folder is followed:
//
// - a file is read only when it is a regular file; one that exists but cannot be read says why;
// - a file is replaced through a temporary file of a unique name created exclusively in the
//   same folder (never a fixed name, never through a link, never a FIFO), flushed to the disk,
//   renamed over the old one, and the folder flushed after it;
// - games sharing a folder take turns through an advisory lock on a file beside the tables.
//
// Every failure comes back as the system's reason, in words the player can be shown.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvallo {

// The bytes of a file. Nothing when there is nothing of that name; `error` when something of
// that name exists but cannot be read (no permission, a directory, a FIFO...).
struct FileBytes {
    bool exists = false;
    std::string bytes;
    std::string error;  // empty when read
};
FileBytes readFileBytes(const std::filesystem::path& file);

// Replaces (or creates) `file` with `bytes`, durably. Returns the reason on failure, in which
// case the old file is untouched and no temporary file is left behind.
std::optional<std::string> replaceFile(const std::filesystem::path& file, const std::string& bytes);

// Creates `file` with `bytes` only if nothing of that name exists, durably; a file that
// appeared in the meantime is kept. Returns the reason on failure.
std::optional<std::string> createFileIfAbsent(const std::filesystem::path& file, const std::string& bytes);

// Whether a file can be created in `dir`: tried with a unique, exclusively created file that is
// removed at once.
bool canCreateFilesIn(const std::filesystem::path& dir);

// An exclusive advisory lock on `file` (created when missing, never through a link, never a
// FIFO), held while the object lives. Waits a few seconds at most for another game to finish.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& file);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace corvallo
