#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <vector>

#include "core/HostBridge.h"

// Calls the Android host's static Java methods through the Java VM the library was loaded into.
class JniHostBridge : public HostBridge {
public:
    explicit JniHostBridge(JavaVM* vm);
    ~JniHostBridge() override;

    // Looks the host classes up while a host thread with the application's class loader is calling in,
    // since threads attached later only see the system classes.
    void rememberClasses(JNIEnv* env, const std::vector<std::string>& classNames);

    bool callStatic(const std::string& hostClass, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override;
    std::string deviceLanguageCode() override;

private:
    [[nodiscard]] JNIEnv* env() const;
    // A local reference the caller deletes; null (exception cleared) when there is no such class.
    jclass findClass(JNIEnv* env, const std::string& name) const;

    JavaVM* m_vm;
    std::map<std::string, jclass> m_classes;  // global references
};
