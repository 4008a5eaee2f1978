#pragma once

#include <jni.h>

#include <string>

// A Java string as UTF-8 text; "" for null.
std::string textOf(JNIEnv* env, jstring text);
