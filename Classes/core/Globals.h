#pragma once

#include <cstdint>

namespace engine {
class PlistValue;
}
namespace skeleton {
class SkeletonData;
}
class HintAnimation;
class ParticleSetup;
class SettingPanel;

// The game's process-wide state: plain globals, main thread only, never saved. The scene pointers do not
// own their objects: the scene that made one owns it, and the pointer is valid only while that scene runs.

extern int32_t LanguageID;
extern bool isBackground_SoundOn;
extern bool isEffect_SoundOn;
extern bool isIphone5;
extern int32_t I5_Width;
extern int32_t Selected_Level;
extern int32_t Selected_Char;

extern int32_t Char1Dress, Char1Cap, Char1Gogal;
extern int32_t Char2Dress, Char2Cap, Char2Gogal;
extern int32_t Char3Dress, Char3Cap, Char3Gogal;
extern int32_t Char4Dress, Char4Cap, Char4Gogal;

// The localized-text table, held for the process.
extern engine::PlistValue* towerPositions;

extern SettingPanel* Settingcard;
extern SettingPanel* Settingpillow;
extern SettingPanel* Settingeating;
extern SettingPanel* settingDressup;
extern ParticleSetup* Card_particle;
extern ParticleSetup* View3_Particle;
extern HintAnimation* storyHInt;

// Slots of the skeleton-data cache; slot 0 is never used.
inline constexpr int kSkeletonCacheSlots = 200;
extern skeleton::SkeletonData* mydata[kSkeletonCacheSlots];
