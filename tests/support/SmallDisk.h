#pragma once
// A small file system of its own (a tmpfs of a few hundred kilobytes) that
// a test fills to the last byte, to see what a program does on a full
// disk. Mounting needs the superuser (as on the test machines and CI);
// elsewhere available() is false and the test says it was skipped (the
// writer's byte-counting seam covers the same ground there).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace lunavex::testing {

class SmallDisk {
public:
    explicit SmallDisk(const std::string& name, const std::string& size = "512k")
    {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("lunavex-disk-" + name + "-" + std::to_string(::getpid()));
        std::error_code ec;
        fs::create_directories(root_, ec);
        const std::string options = "size=" + size + ",mode=0777";
        mounted_ = ::mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(root_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return mounted_; }
    const std::filesystem::path& root() const { return root_; }

    // Fills every free byte with a file named ".filler"; true when the disk
    // then refuses one more byte.
    bool fill() const
    {
        FILE* f = std::fopen((root_ / ".filler").c_str(), "ab");
        if (!f)
            return false;
        static const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        while (std::fwrite("f", 1, 1, f) == 1 && std::fflush(f) == 0) {
        }
        std::fclose(f);
        FILE* probe = std::fopen((root_ / ".probe").c_str(), "wb");
        bool full = true;
        if (probe) {
            full = std::fwrite("x", 1, 1, probe) != 1 || std::fflush(probe) != 0;
            std::fclose(probe);
            std::remove((root_ / ".probe").c_str());
        }
        return full;
    }

    // The names in the disk's root other than the filler.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root_)) {
            const std::string name = e.path().filename().string();
            if (name != ".filler")
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root_;
    bool mounted_ = false;
};

} // namespace lunavex::testing
