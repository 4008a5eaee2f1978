#pragma once

#include <optional>

#include "core/HostBridge.h"
#include "game/PictureShelf.h"
#include "runner/GameEntry.h"

// The host as a desktop can be: the calls out show in the trace (the game emits them) and do what a desktop
// can do for them; the language comes from the user's locale.
class DesktopHostBridge : public HostBridge {
public:
    bool callStatic(const std::string& hostClass, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override;
    std::string deviceLanguageCode() override;

    // From now on a shared picture is also kept on shelf, and notice says so; until then it stays in the
    // writable folder alone.
    void keepSharedPictures(PictureShelf shelf, runner::Notice notice);

private:
    void keep(const std::string& picture);

    std::optional<PictureShelf> m_shelf;
    runner::Notice m_notice;
};
