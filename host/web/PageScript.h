#pragma once

// What the page's script (page.js) does for the game; Emscripten links these calls to it.
extern "C" {
// Tells the page's test hook the running scene, named as the runner's trace names it, and the frame it
// was entered on.
void pp_page_scene_entered(const char* name, double frame);
// Tells the page's test hook the frames run so far and whether the game is paused.
void pp_page_turned(double frame, int paused);
// Hands the PNG file at path, named name, to the browser's share sheet where it has one for files, and
// offers it as a download where not; 0 when the file cannot be read.
int pp_page_share_picture(const char* path, const char* name);
// Copies the writable folder to the browser's storage once the copies in flight are done.
void pp_page_save_store();
// Tells the page's test hook of a touch handed to the game (phase: engine::TouchPhase's number).
void pp_page_touched(int phase, int touchId);
// From now on, and at once, has the page call pp_page_upright with whether the device is held upright.
void pp_page_watch_upright();
}
