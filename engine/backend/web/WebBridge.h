// The browser's side of the web backend: functions of the page's script (library_tamsel.js) that the
// backend calls. Stage coordinates throughout; the script maps them through the letter-box.
#pragma once

#include <cstdint>

extern "C" {
// Clock: milliseconds since the page started, standing still while the page is hidden.
double tw_clock();
bool tw_has_orientation();

// Pictures: fetched and decoded by the browser off the main thread; finished ones are taken in pairs of
// (serial, 1 decoded / 0 failed).
void tw_image_request(int serial, const char* url, int urgent);
void tw_image_release(int serial);
int tw_image_state(int serial); // 1 decoded, -1 failed, 0 not yet
int tw_image_has_pixels(int serial); // its bitmap is at hand (a closed one starts decoding again)
int tw_image_take_done(int* out, int maxPairs);
// The opacity (0..255) of one pixel of a decoded picture; -1 when it is not decoded.
int tw_image_alpha_at(int serial, int x, int y);
// The picture is touched by its drawn pixels: its opacities are read ahead, off the main thread.
void tw_image_keep_alpha(int serial, const char* url);

// Text in the packaged faces.
double tw_text_width(const char* utf8, int size, int bold);
double tw_line_height(int size, int bold);

// Drawing one frame of the stage.
void tw_frame_begin();
void tw_clip(int on, double x, double y, double w, double h);
void tw_draw_image(int serial, const double* m, double sx, double sy, double sw, double sh, double dx, double dy,
                   double dw, double dh, double alpha, int r, int g, int b, int opaque);
void tw_fill_poly(const double* m, const double* points, int count, int r, int g, int b, double alpha);
void tw_fill_ring(const double* m, const double* outer, const double* inner, int count, int r, int g, int b,
                  double alpha);
void tw_draw_text(const char* utf8, int size, int bold, const double* m, double x, double y, int r, int g, int b,
                  double alpha);
void tw_frame_end();

// Sound: clips on Web Audio in three volume groups, music streamed through a media element.
void tw_audio_play(int channel, const char* url, int stream, int loops, int group);
void tw_audio_stop(int channel);
void tw_audio_pause(int paused);
void tw_audio_volume(int group, double volume);

// Films: a <video> element over the stage. Events: 0 none, 1 ended, 2 error (message in the buffer).
void tw_video_play(const char* url);
void tw_video_stop();
int tw_video_take_event(char* message, int size);

// The alert dialog; the pressed button's index, or -1 while none is.
void tw_alert_show(const char* title, const char* message, const char* buttonsByLine);
int tw_alert_take();

// Input waiting since the last call, in triples (kind, a, b); see WebInput.h for the kinds.
int tw_input_take(double* out, int maxTriples);
void tw_set_full_screen(int on);
int tw_full_screen();

// The documents folder: written through to the browser's persistent store.
void tw_store_sync();
}
