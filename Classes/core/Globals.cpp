/*
 * Gives the process-wide variables the values they hold before the launch and the scenes change
 * them.
 */
#include "core/Globals.h"

int32_t LanguageID = 13;
bool isBackground_SoundOn = true;
bool isEffect_SoundOn = true;
bool isIphone5 = false;
int32_t I5_Width = 0;
int32_t Selected_Level = 0;
int32_t Selected_Char = 0;

int32_t Char1Dress = 0, Char1Cap = 0, Char1Gogal = 0;
int32_t Char2Dress = 0, Char2Cap = 0, Char2Gogal = 0;
int32_t Char3Dress = 0, Char3Cap = 0, Char3Gogal = 0;
int32_t Char4Dress = 0, Char4Cap = 0, Char4Gogal = 0;

// Null until the launch loads the table; QozMultiLanguageString answers "" until then.
engine::PlistValue* towerPositions = nullptr;

SettingPanel* Settingcard = nullptr;
SettingPanel* Settingpillow = nullptr;
SettingPanel* Settingeating = nullptr;
SettingPanel* settingDressup = nullptr;
ParticleSetup* Card_particle = nullptr;
ParticleSetup* View3_Particle = nullptr;
HintAnimation* storyHInt = nullptr;

// Starts all null, and a slot is filled when SkeletonLoader parses an atlas for it.
skeleton::SkeletonData* mydata[kSkeletonCacheSlots] = {};
