/*
 * Holds an exclusive flock on a file in the folder for the object's lifetime; the system drops it
 * when the process dies, so a leftover file locks nobody out.
 */
#include "localserver/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace brumvale::localserver {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    _file = open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot write to " + folder.string());
    }
    if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(_file);
        throw std::runtime_error("Another server is using " + folder.string() +
                                 ". Is the game running already?");
    }
}

FolderLock::~FolderLock() {
    close(_file);
}

} // namespace brumvale::localserver
