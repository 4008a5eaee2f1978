#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
// What mkostemp puts in place of the six X after the mark.
constexpr size_t kRandomPart = 6;
constexpr size_t kTemporaryTail = kTemporaryMark.size() + kRandomPart;

// "<target>.tmp-" and six letters or digits.
bool isTemporary(std::string_view name) {
    if (name.size() <= kTemporaryTail)
        return false;
    const std::string_view tail = name.substr(name.size() - kTemporaryTail);
    return tail.starts_with(kTemporaryMark) &&
           std::all_of(tail.begin() + kTemporaryMark.size(), tail.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::filesystem::path folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

bool writeAll(int descriptor, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// Keeps the errno of the first step that failed.
bool fillAndClose(int descriptor, std::span<const uint8_t> bytes, Durability durability) {
    const bool filled = writeAll(descriptor, bytes) && ::fchmod(descriptor, 0644) == 0 &&
                        (durability == Durability::Unsynced || ::fsync(descriptor) == 0);
    const int reason = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!filled)
        errno = reason;
    return filled && closed;
}

// Makes the rename itself survive a power cut. Some file systems refuse to sync a folder; the new file
// is in place either way, so that is no failure.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool failed(std::string& error, const std::string& what) {
    error = what + ": " + std::strerror(errno);
    return false;
}

// Deletes the temporaries in folder of the files whose names ofTarget accepts.
void removeTemporaries(const std::filesystem::path& folder,
                       const std::function<bool(std::string_view)>& ofTarget) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (isTemporary(name) && ofTarget(std::string_view(name).substr(0, name.size() - kTemporaryTail)) &&
            entry->is_regular_file(ignored))
            std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace

bool AtomicFile::write(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                       Durability durability) {
    const std::filesystem::path folder = folderOf(path);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    std::string temporary = path + std::string(kTemporaryMark) + std::string(kRandomPart, 'X');
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return failed(error, "cannot create a temporary file beside " + path);
    if (!fillAndClose(descriptor, bytes, durability) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        failed(error, "cannot write " + path);
        ::unlink(temporary.c_str());
        return false;
    }
    if (durability == Durability::Synced)
        syncFolder(folder);
    return true;
}

void AtomicFile::removeLeftovers(const std::string& path) {
    const std::string target = std::filesystem::path(path).filename().string();
    removeTemporaries(folderOf(path), [&target](std::string_view name) { return name == target; });
}

void AtomicFile::removeAllLeftovers(const std::string& folder) {
    removeTemporaries(folder, [](std::string_view) { return true; });
}

}  // namespace engine
