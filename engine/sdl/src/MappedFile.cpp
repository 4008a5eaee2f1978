/*
 * Maps a whole file read-only and hands it out through a shared pointer, whose last owner unmaps
 * it in the destructor. An empty file gives null just as a missing one does, since mmap refuses a
 * length of zero.
 */
#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    struct stat status {};
    void* data = MAP_FAILED;
    if (fstat(file, &status) == 0 && status.st_size > 0)
        data = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    close(file);  // the mapping keeps what it needs
    if (data == MAP_FAILED)
        return nullptr;
    return std::shared_ptr<const MappedFile>(new MappedFile(data, static_cast<size_t>(status.st_size)));
}

MappedFile::~MappedFile() {
    munmap(m_data, m_size);
}

}  // namespace engine
