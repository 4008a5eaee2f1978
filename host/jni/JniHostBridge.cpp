/*
 * Turns a class name, method name and signature into a JNI call from whichever thread asks. Each
 * call fetches that thread's environment, resolves the class from the remembered global references
 * or by a fresh lookup, and deletes the local references it made. Exceptions from Java are cleared
 * here and show up to the caller as a plain result at most.
 */
#include "jni/JniHostBridge.h"

#include "jni/JniText.h"

namespace {

bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm) : m_vm(vm) {}

JniHostBridge::~JniHostBridge() {
    if (JNIEnv* e = env())
        for (const auto& [name, cls] : m_classes)
            e->DeleteGlobalRef(cls);
}

// A JNIEnv is valid only on its own thread, so it is fetched for each call and not stored. A
// thread the VM does not know yet is attached first; null means that failed.
JNIEnv* JniHostBridge::env() const {
    JNIEnv* e = nullptr;
    if (m_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK)
        return e;
    if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK)
        return nullptr;
    return e;
}

void JniHostBridge::rememberClasses(JNIEnv* e, const std::vector<std::string>& classNames) {
    for (const std::string& name : classNames) {
        // Keeps the first reference when a name comes twice; overwriting it would leak a global
        // reference.
        if (m_classes.contains(name))
            continue;
        jclass local = e->FindClass(name.c_str());
        if (clearedException(e) || !local)
            continue;
        // The local reference ends with the native call that made it, while the global one stays
        // valid across calls and threads.
        m_classes[name] = static_cast<jclass>(e->NewGlobalRef(local));
        e->DeleteLocalRef(local);
    }
}

jclass JniHostBridge::findClass(JNIEnv* e, const std::string& name) const {
    const auto known = m_classes.find(name);
    if (known != m_classes.end())
        return static_cast<jclass>(e->NewLocalRef(known->second));
    jclass local = e->FindClass(name.c_str());
    return clearedException(e) ? nullptr : local;
}

bool JniHostBridge::callStatic(const std::string& hostClass, const std::string& method,
                               const std::string& signature, const std::optional<std::string>& argument) {
    JNIEnv* e = env();
    if (!e)
        return false;
    jclass cls = findClass(e, hostClass);
    if (!cls)
        return false;
    jmethodID id = e->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (clearedException(e) || !id) {
        e->DeleteLocalRef(cls);
        return false;
    }
    // No argument leaves text null and calls the method without parameters; an empty string is
    // still passed as one.
    jstring text = argument ? e->NewStringUTF(argument->c_str()) : nullptr;
    // The signature must return void or an object: "(Ljava/lang/String;)V" ends in ")V" and takes
    // the void call, and whatever else comes takes the object call.
    const bool returnsVoid = signature.ends_with(")V");
    if (returnsVoid) {
        text ? e->CallStaticVoidMethod(cls, id, text) : e->CallStaticVoidMethod(cls, id);
    } else {
        jobject result = text ? e->CallStaticObjectMethod(cls, id, text) : e->CallStaticObjectMethod(cls, id);
        if (result)
            e->DeleteLocalRef(result);
    }
    // A method that threw still counts as called, so the result stays true.
    clearedException(e);
    if (text)
        e->DeleteLocalRef(text);
    e->DeleteLocalRef(cls);
    return true;
}

std::string JniHostBridge::deviceLanguageCode() {
    JNIEnv* e = env();
    if (!e)
        return "";
    // A system class, so it is found from any attached thread without being remembered.
    jclass locale = findClass(e, "java/util/Locale");
    if (!locale)
        return "";
    std::string code;
    jmethodID getDefault = e->GetStaticMethodID(locale, "getDefault", "()Ljava/util/Locale;");
    jmethodID getLanguage = e->GetMethodID(locale, "getLanguage", "()Ljava/lang/String;");
    if (!clearedException(e) && getDefault && getLanguage) {
        jobject current = e->CallStaticObjectMethod(locale, getDefault);
        if (!clearedException(e) && current) {
            auto language = static_cast<jstring>(e->CallObjectMethod(current, getLanguage));
            if (!clearedException(e))
                code = textOf(e, language);
            if (language)
                e->DeleteLocalRef(language);
            e->DeleteLocalRef(current);
        }
    }
    e->DeleteLocalRef(locale);
    return code;
}
