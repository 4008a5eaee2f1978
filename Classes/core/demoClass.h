#pragma once

// Every call the game makes into the host application. No state: all operations are static.
class demoClass {
public:
    static void getInstance();
    // The host always receives "13" (English), whatever the number.
    static void My_LanguageCodeIs(int languageNumber);
    // Hands "Image_Save.png" of the writable folder to the host's share sheet.
    static void Open_Share_Sheet();

    // The maker's cross-promotion: nothing on this platform.
    static void LoadQOZPromotion() {}
    static void QOZPromotion_ShowMoreButton() {}
    static void QOZPromotion_HideMoreButton() {}
    static bool QOZPromotion_ShowHomeScreenPopup(bool show) { return show; }
};
