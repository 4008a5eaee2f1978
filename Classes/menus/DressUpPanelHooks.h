#pragma once

// What the setting panel asks of the dress-up scene that owns it (level 4): save the current character's
// clothes before leaving, and hide and show the parts that stay out of a shared picture. The dress-up
// layer derives from it; the panel finds it through its parent.
class DressUpPanelHooks {
public:
    virtual ~DressUpPanelHooks() = default;
    virtual void SetClothman() = 0;
    virtual void hideall() = 0;
    virtual void showall() = 0;
};
