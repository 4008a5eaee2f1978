#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "skeleton/AtlasPage.h"
#include "skeleton/AtlasRegion.h"

namespace skeleton {

// Reads atlas text line by line. A name line after a blank line (or at the start) opens a page, other
// name lines open regions, "key: values" lines fill the page or region opened last.
class AtlasParser {
public:
    struct Contents {
        std::vector<AtlasPage> pages;
        std::vector<AtlasRegion> regions;
    };

    AtlasParser(std::string_view text, std::string folder) : m_text(text), m_folder(std::move(folder)) {}
    // Throws std::runtime_error on malformed input.
    Contents parse();

private:
    void readLine(std::string_view line);
    void openPage(std::string_view name);
    void openRegion(std::string_view name);
    void readPageField(std::string_view key, const std::vector<std::string_view>& values);
    void readRegionField(std::string_view key, const std::vector<std::string_view>& values);
    void finishRegion();

    std::string_view m_text;
    std::string m_folder;
    Contents m_contents;
    bool m_expectPage = true;
    bool m_inRegion = false;
};

}  // namespace skeleton
