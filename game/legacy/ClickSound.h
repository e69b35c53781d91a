#pragma once

namespace engine {
class AudioSource;
}

namespace Tumbalo::OldClass {

// The click of the quiz's buttons that wait for it: with sounds on the click plays and its length
// in seconds is returned (the wait before the button acts); with sounds off nothing plays and the
// wait is 0, so the button acts at once.
float PlayClickAndTime(engine::AudioSource* click);

// The click of the buttons that act at once: it plays only while sounds are on.
void PlayClick(engine::AudioSource* click);

}  // namespace Tumbalo::OldClass
