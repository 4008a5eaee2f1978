/*
 * Copies the characters into a std::string, then releases the VM's buffer; a failed fetch gives
 * "".
 */
#include "jni/JniText.h"

std::string textOf(JNIEnv* env, jstring text) {
    if (!text)
        return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars ? chars : "";
    if (chars)
        env->ReleaseStringUTFChars(text, chars);
    return result;
}
