#include "engine/services/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Base64.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include "AtomicFile.h"

namespace engine {

namespace {

constexpr const char* kRoot = "settings";
// Whitespace-only strings are values too, and line ends stay exactly as they were written.
constexpr unsigned kParseOptions = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;

using StoredValue = std::variant<bool, int, std::string>;

// The element names of the three types.
constexpr const char* kBool = "bool";
constexpr const char* kInteger = "integer";
constexpr const char* kString = "string";

std::optional<int> integerOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<bool> boolOf(std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

template <typename T>
std::optional<StoredValue> stored(const std::optional<T>& value) {
    return value ? std::optional<StoredValue>(*value) : std::nullopt;
}

// An entry whose key or text XML cannot carry has both in base64, and says so.
constexpr const char* kEncoding = "encoding";
constexpr const char* kBase64 = "base64";

// XML 1.0 carries these characters and no others, not even as character references.
bool isXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           c >= 0x10000;
}

// False for a control character, a broken UTF-8 sequence, U+FFFE...
bool isXmlText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const Utf8::Decoded decoded = Utf8::decodeAt(text, at);
        if (!decoded.codePoint || !isXmlCharacter(*decoded.codePoint))
            return false;
        at += decoded.length;
    }
    return true;
}

std::string fromBase64(std::string_view text) {
    const std::vector<uint8_t> bytes = Base64::decode(text);
    return {bytes.begin(), bytes.end()};
}

struct Entry {
    std::string key;
    std::string text;
};

// Nothing without a key or with an encoding it does not know. Stores written before the base64 form
// carried control characters as references ("&#01;"), which the parser reads as the characters.
std::optional<Entry> entryOf(const pugi::xml_node& element) {
    const pugi::xml_attribute key = element.attribute("key");
    const pugi::xml_attribute encoding = element.attribute(kEncoding);
    if (!key)
        return std::nullopt;
    if (!encoding)
        return Entry{key.value(), element.child_value()};
    if (std::string_view(encoding.value()) == kBase64)
        return Entry{fromBase64(key.value()), fromBase64(element.child_value())};
    return std::nullopt;
}

// Nothing when the text is none of the three typed values.
std::optional<StoredValue> valueOf(std::string_view type, const std::string& text) {
    if (type == kString)
        return text;
    if (type == kInteger)
        return stored(integerOf(text));
    if (type == kBool)
        return stored(boolOf(text));
    return std::nullopt;
}

const char* typeNameOf(const StoredValue& value) {
    if (std::holds_alternative<bool>(value))
        return kBool;
    if (std::holds_alternative<int>(value))
        return kInteger;
    return kString;
}

std::string textOf(const StoredValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return std::get<std::string>(value);
}

EventValue eventValueOf(const StoredValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag;
    if (const int* number = std::get_if<int>(&value))
        return static_cast<long long>(*number);
    return std::get<std::string>(value);
}

// Every flush rewrites the whole file, so a store past this would slow every write of the game.
constexpr off_t kMaxFileBytes = 1 << 20;

// What opening the store file found. Only a file that was read and then fails to parse is corrupt.
struct StoreFile {
    enum class Outcome { Missing, Read, TooLarge, Unreadable };
    Outcome outcome = Outcome::Missing;
    std::string bytes;   // Read
    std::string reason;  // Unreadable
};

StoreFile unreadable(const std::string& reason) {
    return {StoreFile::Outcome::Unreadable, "", reason};
}

// Reads up to kMaxFileBytes + 1 bytes, so a file that grows while it is read is still caught as too large.
// The buffer starts a byte past the size the file has, where its end shows, and grows only with the file:
// a buffer of the largest store, zeroed at every launch for a file of some kilobytes, held the first frame
// back.
StoreFile readOpenFile(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return unreadable(std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return unreadable("it is a folder");
    if (!S_ISREG(info.st_mode))
        return unreadable("it is not a regular file");
    if (info.st_size > kMaxFileBytes)
        return {StoreFile::Outcome::TooLarge, "", ""};
    constexpr size_t kLongestRead = static_cast<size_t>(kMaxFileBytes) + 1;
    std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t filled = 0;
    while (filled < kLongestRead) {
        if (filled == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, kLongestRead));
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return unreadable(std::strerror(errno));
        if (count == 0)
            break;
        filled += static_cast<size_t>(count);
    }
    if (filled == kLongestRead)
        return {StoreFile::Outcome::TooLarge, "", ""};
    bytes.resize(filled);
    return {StoreFile::Outcome::Read, std::move(bytes), ""};
}

StoreFile readStoreFile(const std::string& path) {
    // Non-blocking, so that a pipe put at the path cannot hold the launch up; regular files ignore it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return errno == ENOENT || errno == ENOTDIR ? StoreFile{} : unreadable(std::strerror(errno));
    StoreFile file = readOpenFile(descriptor);
    ::close(descriptor);
    return file;
}

// Earlier builds kept every set-aside store, numbered in order: "<path>.corrupt", then "<path>.corrupt.1",
// "<path>.corrupt.2"... The newest becomes the one kept as "<path>.corrupt", and the others go.
void keepNewestNumberedAside(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".corrupt.";
    const std::filesystem::path parent = file.parent_path().empty() ? "." : file.parent_path();
    std::map<unsigned long long, std::filesystem::path> numbered;
    std::error_code error;
    std::filesystem::directory_iterator entry(parent, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        unsigned long long number = 0;
        const char* digits = name.data() + prefix.size();
        std::error_code ignored;
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            std::from_chars(digits, name.data() + name.size(), number).ptr == name.data() + name.size() &&
            entry->is_regular_file(ignored))
            numbered[number] = entry->path();
    }
    if (numbered.empty())
        return;
    std::error_code ignored;
    std::filesystem::rename(numbered.rbegin()->second, path + ".corrupt", ignored);
    numbered.erase(std::prev(numbered.end()));
    for (const auto& [number, older] : numbered)
        std::filesystem::remove(older, ignored);
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath, EventHub& events, Log& log)
    : m_path(std::move(filePath)), m_events(events), m_log(log) {
    AtomicFile::removeLeftovers(m_path);
    keepNewestNumberedAside(m_path);
    load();
}

template <typename T>
T SettingsStore::get(const std::string& key, const T& fallback) const {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

int SettingsStore::getInteger(const std::string& key, int fallback) const {
    return get(key, fallback);
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> held;
    held.reserve(m_values.size());
    for (const auto& entry : m_values)
        held.push_back(entry.first);
    return held;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void SettingsStore::setInteger(const std::string& key, int value) {
    set(key, value);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void SettingsStore::set(const std::string& key, Value value) {
    const EventValue shown = eventValueOf(value);
    m_values[key] = std::move(value);
    m_events.emit({"store", {{"key", key}, {"value", shown}}});
}

SettingsStore::~SettingsStore() {
    writePending();
}

bool SettingsStore::flush() {
    if (!m_deferred)
        return write();
    m_pending = true;
    return true;
}

bool SettingsStore::writePending() {
    if (!m_pending)
        return true;
    m_pending = false;
    return write();
}

bool SettingsStore::write() {
    // Said once, when the store was opened.
    if (m_keepsOffFile)
        return false;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    for (const auto& [key, value] : m_values) {
        pugi::xml_node element = root.append_child(typeNameOf(value));
        const std::string text = textOf(value);
        const bool plain = isXmlText(key) && isXmlText(text);
        element.append_attribute("key").set_value(plain ? key.c_str() : Base64::encode(key).c_str());
        if (!plain)
            element.append_attribute(kEncoding).set_value(kBase64);
        element.text().set(plain ? text.c_str() : Base64::encode(text).c_str());
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    const std::string bytes = text.str();
    std::string error;
    if (AtomicFile::write(m_path, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error,
                          m_durability))
        return true;
    m_log.warning("Settings store not saved: %s", error.c_str());
    return false;
}

void SettingsStore::load() {
    const StoreFile file = readStoreFile(m_path);
    switch (file.outcome) {
        case StoreFile::Outcome::Missing:
            return;
        case StoreFile::Outcome::Read:
            return parse(file.bytes);
        case StoreFile::Outcome::TooLarge:
            return setAside("is larger than a store may be (1 MB)");
        case StoreFile::Outcome::Unreadable:
            return keepOffFile(file.reason);
    }
}

void SettingsStore::parse(const std::string& bytes) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    if (!parsed)
        return setAsideCorrupt(parsed.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kRoot)
        return setAsideCorrupt("its root is not <settings>");
    std::map<std::string, Value> values;
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::optional<Entry> entry = entryOf(element);
        std::optional<Value> value = entry ? valueOf(element.name(), entry->text) : std::nullopt;
        if (!value)
            return setAsideCorrupt(std::string("unreadable <") + element.name() + "> entry");
        values[entry->key] = std::move(*value);
    }
    m_values = std::move(values);
}

void SettingsStore::setAsideCorrupt(const std::string& reason) {
    setAside("is corrupt (" + reason + ")");
}

void SettingsStore::setAside(const std::string& what) {
    // The newest only: a store damaged again and again must not fill the folder with its copies.
    const std::string aside = m_path + ".corrupt";
    std::error_code error;
    std::filesystem::rename(m_path, aside, error);
    if (!error)
        return m_log.warning("Settings store %s %s; set aside as %s, starting empty", m_path.c_str(),
                             what.c_str(), aside.c_str());
    // Saving over it would lose what it still holds.
    m_keepsOffFile = true;
    m_log.warning("Settings store %s %s and could not be set aside (%s); starting empty, leaving it as it is",
                  m_path.c_str(), what.c_str(), error.message().c_str());
}

void SettingsStore::keepOffFile(const std::string& reason) {
    m_keepsOffFile = true;
    m_log.warning("Settings store %s cannot be read (%s); starting empty, leaving it as it is",
                  m_path.c_str(), reason.c_str());
}

}  // namespace engine
