// Runs the curbside executable as a player or a script would, in a folder of its own.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace cli_support {

struct Outcome {
    int status;          // the exit status; -1 when the run did not exit by itself
    std::string output;  // stdout and stderr together
};

// `prefix` goes before the executable ("env -u X ", "timeout 30 ").
inline Outcome curbside(const std::string& args, const std::string& prefix = "") {
    std::string command = prefix + std::string(CURBSIDE_BINARY) + " " + args + " 2>&1";
    Outcome run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A folder for one test's files, removed afterwards.
class RunFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("curbside-cli-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "save");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    std::string saveDir() const { return "--save-dir " + (dir / "save").string(); }
    std::filesystem::path dir;
};

}  // namespace cli_support
