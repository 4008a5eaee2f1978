// The host's strings as the JNI entries take them (null, empty, any modified UTF-8): nativeInit's folders
// are refused when null or empty, and a mount path changes the search paths only when it is given, always
// keeping the pack's own folder behind it.
#include <jni.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "core/HostCallbacks.h"
#include "engine/Engine.h"
#include "engine/services/FileLookup.h"
#include "jni/JniText.h"

namespace {

// What the fake virtual machine hands out for a string: its modified UTF-8, which has no NUL byte
// inside (the JVM writes U+0000 as C0 80), or nothing, as when it is out of memory.
struct FakeString {
    std::string utf;
    bool outOfMemory = false;
};

const char* JNICALL getStringUtfChars(JNIEnv*, jstring text, jboolean* isCopy) {
    const auto* string = reinterpret_cast<const FakeString*>(text);
    if (isCopy)
        *isCopy = JNI_FALSE;
    return string->outOfMemory ? nullptr : string->utf.c_str();
}

void JNICALL releaseStringUtfChars(JNIEnv*, jstring, const char*) {}

JNIEnv& fakeEnvironment() {
    static JNINativeInterface_ functions = [] {
        JNINativeInterface_ table{};
        table.GetStringUTFChars = getStringUtfChars;
        table.ReleaseStringUTFChars = releaseStringUtfChars;
        return table;
    }();
    static JNIEnv environment{&functions};
    return environment;
}

// The first byte says null (bit 0) and out of memory (bit 1); the rest is the text.
FakeString stringOf(const uint8_t* data, size_t size, bool& isNull) {
    FakeString string;
    isNull = size > 0 && (data[0] & 1) != 0;
    string.outOfMemory = size > 0 && (data[0] & 2) != 0;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0)
            string.utf += "\xc0\x80";
        else
            string.utf.push_back(static_cast<char>(data[i]));
    }
    return string;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = FuzzEngine::get();
    bool isNull = false;
    FakeString string = stringOf(data, size, isNull);
    JNIEnv* env = &fakeEnvironment();
    const jstring handle = isNull ? nullptr : reinterpret_cast<jstring>(&string);

    const std::string text = textOf(env, handle);
    if ((isNull || string.outOfMemory) && !text.empty())
        std::abort();
    if (requiredTextOf(env, handle, "fuzz's folder").has_value() == text.empty())
        std::abort();

    engine::FileLookup& files = engine.files();
    files.setSearchPaths({files.resourcesDir()});
    HostCallbacks::getMountFilePath(text);
    const std::vector<std::string> expected =
        text.empty() ? std::vector<std::string>{files.resourcesDir()}
                     : std::vector<std::string>{text + "/QOZ", files.resourcesDir()};
    if (files.searchPaths() != expected)
        std::abort();
    return 0;
}
