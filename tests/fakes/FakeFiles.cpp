/*
 * Keeps files and folders as maps keyed by normalised path, so every public call first folds its
 * path and then looks it up. Folders are recorded explicitly, while drive roots count as existing
 * only when listed in readyDrives. The fault flags are checked inside readFile and replaceFile,
 * whereas putFile and content bypass them for test setup and inspection.
 */
#include "fakes/FakeFiles.h"

#include <cctype>

namespace zelva::fakes {

std::string FakeFiles::normalised(const std::string& path) {
    std::string out;
    for (char c : path) {
        // "C:/Data//Log\" becomes "c:\data\log": slashes turn into backslashes, letters are
        // lowered, the doubled separator is dropped and the trailing one is stripped below.
        const char folded = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (folded == '\\' && !out.empty() && out.back() == '\\') {
            continue;
        }
        out += folded;
    }
    // A lone "\" is kept, and "C:\" becomes "c:", which is the form readyDrives uses.
    while (out.size() > 1 && out.back() == '\\') {
        out.pop_back();
    }
    return out;
}

std::string FakeFiles::parentOf(const std::string& normalisedPath) {
    const auto separator = normalisedPath.rfind('\\');
    // For c:\data\log this gives c:\data. A path with no separator, such as c:, has no parent and
    // gives the empty string.
    return separator == std::string::npos ? std::string() : normalisedPath.substr(0, separator);
}

bool FakeFiles::fileExists(const std::string& path) {
    return files_.count(normalised(path)) != 0;
}

bool FakeFiles::directoryExists(const std::string& path) {
    const std::string folder = normalised(path);
    return directories_.count(folder) != 0 || (folder.size() == 2 && folder[1] == ':' && readyDrives.count(folder));
}

void FakeFiles::createDirectories(const std::string& path) {
    std::string folder = normalised(path);
    if (files_.count(folder)) {
        throw platform::FileError("Cannot create the folder '" + path + "': a file has that name");
    }
    // The loop stops at a drive root or at the empty parent of a relative path, so drive roots
    // never enter directories_.
    while (!folder.empty() && !(folder.size() == 2 && folder[1] == ':')) {
        directories_.insert(folder);
        folder = parentOf(folder);
    }
}

std::optional<std::string> FakeFiles::readFile(const std::string& path) {
    const auto file = files_.find(normalised(path));
    // A missing file yields nullopt even while failReads is set.
    if (file == files_.end()) {
        return std::nullopt;
    }
    if (failReads) {
        throw platform::FileError("Cannot read '" + path + "'");
    }
    return file->second;
}

void FakeFiles::replaceFile(const std::string& path, const std::string& bytes) {
    const std::string target = normalised(path);
    const std::string folder = parentOf(target);
    if (!folder.empty() && !directoryExists(folder)) {
        throw platform::FileError("Cannot write '" + path + "': the folder does not exist");
    }
    if (failWrites) {
        throw platform::FileError("Cannot write '" + path + "': disk full");
    }
    // The counter rises on every write that gets this far, giving each temporary name a distinct
    // suffix such as .tmp1 or .tmp2.
    const std::string temporary = target + ".tmp" + std::to_string(++temporaryCounter_);
    if (cutPowerAfterBytes) {
        // Only the cut-short temporary is stored, and the target keeps its old bytes.
        files_[temporary] = bytes.substr(0, *cutPowerAfterBytes);
        cutPowerAfterBytes.reset();
        throw PowerCut();
    }
    files_[target] = bytes;
}

bool FakeFiles::removeFile(const std::string& path) {
    return files_.erase(normalised(path)) != 0;
}

bool FakeFiles::driveReady(const std::string& root) {
    return readyDrives.count(normalised(root)) != 0;
}

void FakeFiles::putFile(const std::string& path, const std::string& bytes) {
    const std::string target = normalised(path);
    createDirectories(parentOf(target));
    files_[target] = bytes;
}

std::optional<std::string> FakeFiles::content(const std::string& path) const {
    const auto file = files_.find(normalised(path));
    if (file == files_.end()) {
        return std::nullopt;
    }
    return file->second;
}

std::set<std::string> FakeFiles::filePaths() const {
    std::set<std::string> paths;
    for (const auto& [path, bytes] : files_) {
        paths.insert(path);
    }
    return paths;
}

}  // namespace zelva::fakes
