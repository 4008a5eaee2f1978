#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/Durability.h"

namespace engine {

class EventHub;
class Log;

// The game's typed key-value store (bool, integer, string). Writes are visible at once and emit the
// event "store" {"key", "value"}; flush() puts the whole store on disk atomically, so a crash at any
// moment leaves the old file or the new one. The file is XML:
//   <settings><bool key="k">true</bool><integer key="n">3</integer><string key="s">text</string></settings>
// A key or a string that XML 1.0 cannot carry (a control character, broken UTF-8) is kept whole all the
// same: its entry has key and text in base64 and says encoding="base64".
// A missing file is an empty store. A file that fails to parse, or is larger than 1 MB, is set aside as
// "<file>.corrupt", in place of the one set aside before, and the store starts empty, with a log line. (Of
// the numbered copies earlier builds kept, the newest takes that place when the store opens.) A file
// that cannot be read at all (not a regular file, no permission, an I/O error) is logged with its cause and
// left as it is: the store starts empty and never writes over it. Main thread only.
class SettingsStore {
public:
    SettingsStore(std::string filePath, EventHub& events, Log& log);

    // The value stored under key, or fallback when there is none or it was stored with another type.
    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] int getInteger(const std::string& key, int fallback = 0) const;
    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback = "") const;
    [[nodiscard]] bool contains(const std::string& key) const { return m_values.contains(key); }
    // Every key held, in order.
    [[nodiscard]] std::vector<std::string> keys() const;

    // Each replaces whatever key held, of any type.
    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    // False, with a log line, when the file could not be replaced; false without one when it could not be
    // read at start. The old file then stays as it was. With writes deferred, flush() only marks the store
    // and answers true: see writePending().
    bool flush();
    // From here on a flush is written by the next writePending(), so a burst of flushes (a scene build
    // that caches its skeletons) costs one write. The engine defers its own store and writes it at the
    // end of every frame; a deferred flush never written is written by the destructor.
    void deferWrites() { m_deferred = true; }
    // Synced unless told.
    void setDurability(Durability durability) { m_durability = durability; }
    // Writes the store if a flush asked for it since the last write; true when nothing was due.
    bool writePending();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    [[nodiscard]] const std::string& filePath() const { return m_path; }

private:
    using Value = std::variant<bool, int, std::string>;

    template <typename T>
    [[nodiscard]] T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, Value value);
    bool write();
    void load();
    void parse(const std::string& bytes);
    void setAsideCorrupt(const std::string& reason);
    // what completes "Settings store <path> ...".
    void setAside(const std::string& what);
    void keepOffFile(const std::string& reason);

    std::string m_path;
    EventHub& m_events;
    Log& m_log;
    std::map<std::string, Value> m_values;
    bool m_deferred = false;
    Durability m_durability = Durability::Synced;
    bool m_pending = false;
    bool m_keepsOffFile = false;  // the file at the path was not read: writes leave it alone
};

}  // namespace engine
