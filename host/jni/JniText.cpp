#include "jni/JniText.h"

#include <cstdio>

std::string textOf(JNIEnv* env, jstring text) {
    if (!text)
        return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars ? chars : "";
    if (chars)
        env->ReleaseStringUTFChars(text, chars);
    return result;
}

std::optional<std::string> requiredTextOf(JNIEnv* env, jstring text, const char* what) {
    std::string result = textOf(env, text);
    if (!result.empty())
        return result;
    std::fprintf(stderr, "pyjama-party: %s is %s; refused\n", what, text ? "empty" : "null");
    return std::nullopt;
}
