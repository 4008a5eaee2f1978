#pragma once

// What the setting panel asks of the level that carries it, beyond the level's layer (the panel's parent,
// which it draws into a shared picture and quiets before leaving for a neighbour). A level overrides what
// it has to do; the rest does nothing.
class SettingPanelHooks {
public:
    // Before the panel leaves for the level selection: what the level keeps of this visit.
    virtual void saveBeforeLeaving() {}
    // Around the drawing of a shared picture, the level's parts that stay out of it: hidden (false) just
    // before and shown again (true) just after. The panel hides itself.
    virtual void showInPicture(bool shown) { (void)shown; }

protected:
    ~SettingPanelHooks() = default;
};
