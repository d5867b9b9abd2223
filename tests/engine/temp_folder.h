#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <csignal>

#include <stdlib.h>
#include <sys/resource.h>

// A fresh folder under the system's temporary directory, removed with everything in it
// when the object goes away. Path() ends in "/".
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ornivale-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        root_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return root_.string() + "/"; }
    std::string Path(const std::string& relative) const { return Path() + relative; }

    // Writes bytes to relative, creating the folders on the way.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    std::string MakeFolder(const std::string& relative) const {
        std::filesystem::create_directories(root_ / relative);
        return Path(relative) + "/";
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root_;
};

// The names in a folder, sorted: what a write left behind.
inline std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A text's bytes, as the file writers take them.
inline std::vector<uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// While alive, files this process writes may grow to limit bytes at most, as a full disk
// stops a write part-way; the size signal is ignored so that the write reports the failure.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit small = previous_;
        small.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            throw std::runtime_error("cannot limit file sizes");
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*previousSignal_)(int);
    rlimit previous_{};
};
