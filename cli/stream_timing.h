#pragma once
// How `velora process` lines its output up with its input.

enum class StreamTiming {
    // The input's frames, enhanced: the engine's look-ahead makes its output 199 frames late, so
    // those first frames are dropped and the engine is flushed with 199 silent frames at the end.
    // Nothing is shifted and nothing is cut off.
    Aligned,
    // The engine's output as the plug-in in the player gives it: 199 frames late, starting with
    // silence, the input's last 199 frames not heard.
    AsPlayer,
};
