#pragma once

// What the page's script (page.js) does for the game; Emscripten links these calls to it.
extern "C" {
// Tells the page's test hook the running scene, named as the runner's trace names it, and the frame it
// was entered on.
void pp_page_scene_entered(const char* name, double frame);
// Tells the page's test hook the frames run so far and whether the game is paused.
void pp_page_turned(double frame, int paused);
// Offers the file at path as a download named name; 0 when the file cannot be read.
int pp_page_offer_download(const char* path, const char* name);
// Copies the writable folder to the browser's storage once the copies in flight are done.
void pp_page_save_store();
}
