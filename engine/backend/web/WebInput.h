// What the page's script queues for the backend, one triple (kind, a, b) an event.
#pragma once

namespace engine::web {

enum InputKind {
    kTouchBegan = 1, // a, b: stage x and y
    kTouchMoved = 2,
    kTouchEnded = 3,
    kTouchCancelled = 4,
    kKey = 5,         // a: engine::Key, b: 1 down, 0 up
    kTilt = 6,        // a, b: turn about the device's x and y axes since the last reading, in degrees
    kSuspend = 7,     // the page was hidden
    kResume = 8,      // shown again
    kWindow = 9,      // full screen entered or left, or the page resized
    kExit = 10,       // the page is going away for good
};

} // namespace engine::web
