#pragma once

#include <jni.h>

#include <optional>
#include <string>

// A Java string as UTF-8 text; "" for null.
std::string textOf(JNIEnv* env, jstring text);
// The text of a string the host must give (a folder): nothing, with a line on stderr that names what, for
// a null or empty one. For entries that run before there is an engine to log to.
std::optional<std::string> requiredTextOf(JNIEnv* env, jstring text, const char* what);
