#include "AtlasParser.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace skeleton {

namespace {

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> splitValues(std::string_view text) {
    std::vector<std::string_view> values;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        values.push_back(trim(text.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return values;
        start = comma + 1;
    }
}

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(std::string(what));
}

int toInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        fail("not an integer");
    return value;
}

// The integers of a field that must hold exactly count of them.
std::vector<int> integers(const std::vector<std::string_view>& values, size_t count) {
    if (values.size() != count)
        fail("wrong number of values");
    std::vector<int> numbers;
    for (std::string_view value : values)
        numbers.push_back(toInt(value));
    return numbers;
}

bool toBool(std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    fail("not a boolean");
}

}  // namespace

AtlasParser::Contents AtlasParser::parse() {
    size_t start = 0;
    while (start <= m_text.size()) {
        size_t end = m_text.find('\n', start);
        if (end == std::string_view::npos)
            end = m_text.size();
        readLine(m_text.substr(start, end - start));
        start = end + 1;
    }
    finishRegion();
    if (m_contents.pages.empty())
        fail("no page");
    return std::move(m_contents);
}

void AtlasParser::readLine(std::string_view rawLine) {
    const std::string_view line = trim(rawLine);
    if (line.empty()) {
        finishRegion();
        m_expectPage = true;
        return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        if (m_expectPage) {
            openPage(line);
        } else {
            openRegion(line);
        }
        return;
    }
    if (m_contents.pages.empty() || m_expectPage)
        fail("field outside a page");
    const std::string_view key = trim(line.substr(0, colon));
    const std::vector<std::string_view> values = splitValues(line.substr(colon + 1));
    if (m_inRegion) {
        readRegionField(key, values);
    } else {
        readPageField(key, values);
    }
}

void AtlasParser::openPage(std::string_view name) {
    AtlasPage page;
    page.name = name;
    page.imageFile = m_folder + page.name;
    m_contents.pages.push_back(std::move(page));
    m_expectPage = false;
}

void AtlasParser::openRegion(std::string_view name) {
    finishRegion();
    AtlasRegion region;
    region.name = name;
    region.page = m_contents.pages.size() - 1;
    // Marks what the region's fields must give and what defaults to its size.
    region.width = -1;
    region.originalWidth = -1;
    m_contents.regions.push_back(std::move(region));
    m_inRegion = true;
}

void AtlasParser::readPageField(std::string_view key, const std::vector<std::string_view>& values) {
    AtlasPage& page = m_contents.pages.back();
    if (key == "size") {
        const std::vector<int> size = integers(values, 2);
        page.width = size[0];
        page.height = size[1];
    } else if (key == "format") {
        page.format = values.front();
    } else if (key == "filter") {
        if (values.size() != 2)
            fail("filter needs two values");
        page.minFilter = values[0];
        page.magFilter = values[1];
    } else if (key == "repeat") {
        page.repeatX = values.front().find('x') != std::string_view::npos;
        page.repeatY = values.front().find('y') != std::string_view::npos;
    } else if (key == "pma") {
        page.premultipliedAlpha = toBool(values.front());
    }
}

namespace {

// Fields of a region that hold a fixed number of integers.
struct IntegerField {
    std::string_view key;
    size_t count;
    void (*assign)(AtlasRegion& region, const std::vector<int>& values);
};

const IntegerField kRegionFields[] = {
    {"xy", 2, [](AtlasRegion& r, const std::vector<int>& v) { r.x = v[0], r.y = v[1]; }},
    {"size", 2, [](AtlasRegion& r, const std::vector<int>& v) { r.width = v[0], r.height = v[1]; }},
    {"bounds", 4,
     [](AtlasRegion& r, const std::vector<int>& v) {
         r.x = v[0], r.y = v[1], r.width = v[2], r.height = v[3];
     }},
    {"orig", 2,
     [](AtlasRegion& r, const std::vector<int>& v) { r.originalWidth = v[0], r.originalHeight = v[1]; }},
    {"offset", 2, [](AtlasRegion& r, const std::vector<int>& v) { r.offsetX = v[0], r.offsetY = v[1]; }},
    {"offsets", 4,
     [](AtlasRegion& r, const std::vector<int>& v) {
         r.offsetX = v[0], r.offsetY = v[1], r.originalWidth = v[2], r.originalHeight = v[3];
     }},
    {"index", 1, [](AtlasRegion& r, const std::vector<int>& v) { r.index = v[0]; }},
};

}  // namespace

void AtlasParser::readRegionField(std::string_view key, const std::vector<std::string_view>& values) {
    AtlasRegion& region = m_contents.regions.back();
    if (key == "rotate") {
        const std::string_view value = values.front();
        region.degrees = value == "true" ? 90 : value == "false" ? 0 : toInt(value);
        return;
    }
    for (const IntegerField& field : kRegionFields)
        if (key == field.key)
            field.assign(region, integers(values, field.count));
}

void AtlasParser::finishRegion() {
    if (!m_inRegion)
        return;
    m_inRegion = false;
    AtlasRegion& region = m_contents.regions.back();
    if (region.width < 0 || region.height < 0)
        fail("region without bounds");
    if (region.degrees != 0 && region.degrees != 90)
        fail("unsupported region rotation");
    if (region.originalWidth < 0) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
    }
    const AtlasPage& page = m_contents.pages[region.page];
    if (page.width <= 0 || page.height <= 0)
        fail("page without size");
    const bool turned = region.degrees == 90;
    // Widened, so that no sum of the file's numbers can overflow.
    const int64_t right = int64_t{region.x} + (turned ? region.height : region.width);
    const int64_t top = int64_t{region.y} + (turned ? region.width : region.height);
    if (region.x < 0 || region.y < 0 || right > page.width || top > page.height)
        fail("region outside its page");
    region.u = static_cast<float>(region.x) / static_cast<float>(page.width);
    region.v = static_cast<float>(region.y) / static_cast<float>(page.height);
    region.u2 = static_cast<float>(right) / static_cast<float>(page.width);
    region.v2 = static_cast<float>(top) / static_cast<float>(page.height);
}

}  // namespace skeleton
