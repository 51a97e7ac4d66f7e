#pragma once

#include <filesystem>

namespace brumvale::localserver {

/// Creates the server's folder and keeps every other server out of it, until this one ends in whatever way.
class FolderLock {
public:
    /// Throws when another server holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _file;
};

} // namespace brumvale::localserver
