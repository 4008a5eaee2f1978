/*
 * Asks the page to save when a file's inode number differs from the last one seen.
 */
#include "web/StoreSync.h"

#include <sys/stat.h>

#include "web/PageScript.h"

// The file found at construction counts as seen and triggers no copy.
StoreSync::StoreSync(std::string file) : m_file(std::move(file)), m_seen(currentFile()) {}

void StoreSync::check() {
    const ino_t file = currentFile();
    if (file == m_seen)
        return;
    m_seen = file;
    pp_page_save_store();
}

ino_t StoreSync::currentFile() const {
    struct stat status {};
    return ::stat(m_file.c_str(), &status) == 0 ? status.st_ino : 0;
}
