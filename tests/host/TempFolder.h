/*
 * Gives a test its own directory on disk, with helpers that put text files into it and read files
 * back whole. The directory's lifetime is that of the object, so paths handed out are of use only
 * while it is in scope.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace runner::testing {

// A fresh folder under the system's temporary one, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        // Outside a running test GoogleTest has no current test info, hence the fallback name.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? test->name() : "suite";
        // Names of parameterised tests contain a slash: "GivesError/Empty" becomes
        // "GivesError_Empty", one folder and not two nested ones.
        std::replace(name.begin(), name.end(), '/', '_');
        m_path =
            std::filesystem::temp_directory_path() / ("pp-host-" + name + "-" + std::to_string(::getpid()));
        // Process ids get reused, so leftovers under the same name are cleared first.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] std::string path(const std::string& name) const { return (m_path / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(path(name)) << text;
        return path(name);
    }
    [[nodiscard]] static std::string read(const std::string& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_path;
};

}  // namespace runner::testing
