#pragma once

#include <string>

// The host's Java classes, by their JNI names. The native entry points exported for them follow from
// these names (Java_com_qoz_pyjamaparty_AndroidJNI_saveShareCallback, ...).
struct HostClasses {
    static inline const std::string appActivity = "com/qoz/pyjamaparty/AppActivity";
    static inline const std::string androidJni = "com/qoz/pyjamaparty/AndroidJNI";
    static inline const std::string asyncExtractor = "com/qoz/pyjamaparty/AsyncExtractor";
};
