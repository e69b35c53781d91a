/*
 * Turns text, note phrases and call segments into encoded audio clips. Speech and instrument
 * phrases are rendered by an external program whose WAV output is parsed, while calls are computed
 * sample by sample in process. All three routes then meet in the same two steps, FinishClip on the
 * PCM and EncodeClip on the result, in that order. A failed render is reported as an exception,
 * whereas a failed version query becomes an ordinary string.
 */
#include "Sounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#include <unistd.h>

#include "Process.h"

namespace tumbalo::baker {

Bytes SpeakClip(const std::string& text, Lang lang, const VoiceSettings& voice,
                const std::string& variant) {
    if (text.empty()) throw std::runtime_error("nothing to say");
    // The same variant picks both voice and pitch, so they stay matched: with the default settings
    // "male" gives a +m3 voice at pitch 45, and other variants a +f5 voice at pitch 70. With
    // --stdout the WAV arrives in r.out, so no temporary file is needed.
    const ProcessResult r =
        RunProcess({voice.program, "-v", voice.VoiceFor(lang, variant), "-s",
                    std::to_string(voice.speed), "-p", std::to_string(voice.PitchFor(variant)),
                    "-g", std::to_string(voice.gap), "--stdout", text});
    if (r.exitCode != 0)
        throw std::runtime_error(voice.program + " failed (" + std::to_string(r.exitCode) +
                                 "): " + r.err);
    Pcm pcm = ParseWav(r.out);
    FinishClip(pcm, Finish{});
    return EncodeClip(pcm);
}

namespace {

// Writes a MIDI variable-length number: seven bits a byte, high bit set on all but the last. The
// groups are collected lowest first and emitted in reverse, so 480 becomes 0x83 0x60. Five bytes
// hold any 32-bit value.
void PutVarLen(Bytes& out, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7F;
    while (v >>= 7)
        tmp[n++] = uint8_t(0x80 | (v & 0x7F));
    while (n > 0)
        out.push_back(tmp[--n]);
}

// Writes the low `bytes` bytes of v, highest first, as MIDI requires: 600000 in three bytes is 09
// 27 C0.
void PutBE(Bytes& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(uint8_t(v >> (8 * i)));
}

std::filesystem::path UniqueTempPath(const std::string& suffix) {
    // The process id keeps parallel bakers apart; the atomic counter does the same for calls and
    // threads within one process.
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("tumbalo-bake-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + suffix);
}

// A file that can't be opened yields empty bytes, not an exception; InstrumentClip relies on this
// to detect a missing render.
Bytes ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

Bytes PhraseMidi(const InstrumentSound& sound) {
    const int ticks = 480;  // per quarter note
    // Drums win when both lists are filled. Channel 9, counted from zero, is General MIDI's
    // percussion channel, so no program change is sent for it.
    const bool drums = !sound.drums.empty();
    const uint8_t channel = drums ? 9 : 0;
    const std::vector<int>& notes = drums ? sound.drums : sound.notes;

    Bytes track;
    PutVarLen(track, 0);  // tempo: 100 beats a minute
    track.insert(track.end(), {0xFF, 0x51, 0x03});
    PutBE(track, 600000, 3);
    if (!drums) {
        PutVarLen(track, 0);
        track.insert(track.end(), {uint8_t(0xC0 | channel), uint8_t(sound.program & 0x7F)});
    }
    const int step = sound.step;
    uint32_t pending = 0;  // ticks of rest before the next note
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        // With a step of 240, a detached note sounds for 180 ticks and leaves a rest of 60, while
        // a legato note fills all 240. The last note rings for 960 whatever the step.
        const int length = last ? ticks * 2 : (sound.legato ? step : step * 3 / 4);
        const uint8_t note = uint8_t(notes[i] & 0x7F);
        PutVarLen(track, pending);
        track.insert(track.end(), {uint8_t(0x90 | channel), note, uint8_t(last ? 110 : 96)});
        PutVarLen(track, uint32_t(length));
        track.insert(track.end(), {uint8_t(0x80 | channel), note, 0});
        // The min keeps the subtraction from going below zero when the note outlasts the step,
        // which would wrap to a huge unsigned delay.
        pending = uint32_t(step - std::min(step, length));
    }
    PutVarLen(track, uint32_t(ticks));  // room for the release before the end of track
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    // The track is built first because its byte length must precede it. The header says format 0,
    // one track, and the ticks per quarter note.
    Bytes midi{'M', 'T', 'h', 'd'};
    PutBE(midi, 6, 4);
    PutBE(midi, 0, 2);
    PutBE(midi, 1, 2);
    PutBE(midi, uint32_t(ticks), 2);
    midi.insert(midi.end(), {'M', 'T', 'r', 'k'});
    PutBE(midi, uint32_t(track.size()), 4);
    midi.insert(midi.end(), track.begin(), track.end());
    return midi;
}

Bytes InstrumentClip(const InstrumentSound& sound, const SynthSettings& synth) {
    const auto midiPath = UniqueTempPath(".mid");
    const auto wavPath = UniqueTempPath(".wav");
    {
        // The inner block closes the stream, flushing the file to disk before the synthesiser
        // opens it.
        const Bytes midi = PhraseMidi(sound);
        std::ofstream out(midiPath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(midi.data()), std::streamsize(midi.size()));
    }
    // Reverb and chorus off, float output (no dither): the same phrase renders to the same
    // samples every time.
    const ProcessResult r = RunProcess({synth.program,
                                        "-ni",
                                        "-q",
                                        "-g",
                                        "0.8",
                                        "-r",
                                        "44100",
                                        "-o",
                                        "synth.reverb.active=0",
                                        "-o",
                                        "synth.chorus.active=0",
                                        "-o",
                                        "synth.cpu-cores=1",
                                        "-O",
                                        "float",
                                        "-T",
                                        "wav",
                                        "-F",
                                        wavPath.string(),
                                        synth.soundfont.string(),
                                        midiPath.string()});
    Bytes wav = ReadAll(wavPath);
    // Removal comes before the result check so that a failed render also deletes its files, and
    // the error code keeps a missing file from throwing.
    std::error_code ec;
    std::filesystem::remove(midiPath, ec);
    std::filesystem::remove(wavPath, ec);
    if (r.exitCode != 0 || wav.empty())
        throw std::runtime_error(synth.program + " failed (" + std::to_string(r.exitCode) +
                                 "): " + r.err);
    Pcm pcm = ParseWav(wav);
    Finish finish;
    finish.threshold = 0.01;
    finish.fadeOutSeconds = 0.25;
    finish.maxSeconds = 4.0;
    finish.tailSeconds = 0.05;
    FinishClip(pcm, finish);
    return EncodeClip(pcm);
}

namespace {

// Reads a curve of evenly spaced points at u from 0 to 1, interpolating linearly: {400, 800, 600}
// at 0.75 gives x = 1.5, halfway between 800 and 600, so 700.
double Along(const std::vector<double>& points, double u) {
    if (points.empty()) return 0;
    if (points.size() == 1) return points[0];
    const double x = u * double(points.size() - 1);
    // Capping the index keeps points[i + 1] in range when u reaches 1.
    const size_t i = std::min(points.size() - 2, size_t(x));
    const double f = x - double(i);
    return points[i] * (1 - f) + points[i + 1] * f;
}

// A two-pole resonator, the building block of the formant filter.
struct Resonator {
    // The last two outputs carry the ringing from sample to sample, so each formant of each
    // segment needs its own instance.
    double y1 = 0, y2 = 0;
    double Step(double x, double freq, double bandwidth, double rate) {
        // A positive bandwidth keeps r below 1, so the ringing dies away; a wider band dies
        // faster.
        const double r = std::exp(-M_PI * bandwidth / rate);
        const double c = 2 * r * std::cos(2 * M_PI * freq / rate);
        const double y = (1 - r) * x + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

Pcm SynthesiseCall(const std::vector<CallSegment>& segments, int rate) {
    double end = 0;
    for (const CallSegment& s : segments)
        end = std::max(end, s.at + s.dur);
    Pcm pcm;
    pcm.rate = rate;
    // Sized to the latest segment end; the extra sample means even an empty segment list gives one
    // silent sample.
    pcm.samples.assign(size_t(end * rate) + 1, 0.0f);
    // One generator serves all segments in turn, so changing a noisy segment also changes the
    // noise in those after it.
    std::mt19937 noiseSource(12345);  // fixed seed: the same call every bake
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    for (const CallSegment& s : segments) {
        const size_t start = size_t(s.at * rate), length = size_t(s.dur * rate);
        double phase = 0;
        Resonator res[3];
        const double attack = std::clamp(s.dur * 0.1, 0.005, 0.03),
                     release = std::max(0.01, s.dur * 0.25);
        for (size_t i = 0; i < length && start + i < pcm.samples.size(); ++i) {
            const double t = double(i) / rate, u = double(i) / double(length);
            double f0 = Along(s.f0, u);
            if (s.vibratoRate > 0)
                f0 *= 1 + s.vibratoDepth * std::sin(2 * M_PI * s.vibratoRate * t);
            // Accumulating phase keeps the wave continuous while the pitch glides; the wrap holds
            // it in 0 to 1, as the saw below needs.
            phase += f0 / rate;
            phase -= std::floor(phase);
            double x;
            if (s.source == "sine") {
                x = std::sin(2 * M_PI * phase);
            } else if (s.source == "noise") {
                x = white(noiseSource);
            } else {
                // A glottal-like pulse: a falling saw, rich in harmonics, with breath mixed in.
                x = (1 - 2 * phase) * (1 - s.noise) + white(noiseSource) * s.noise;
            }
            if (!s.formants.empty()) {
                double y = 0;
                const double gains[3] = {1.0, 0.6, 0.3};
                for (int k = 0; k < 3; ++k) {
                    // Each formant entry must hold at least three frequencies; this gathers the
                    // k-th of each into a curve over the segment.
                    std::vector<double> track;
                    for (const auto& f : s.formants)
                        track.push_back(f[k]);
                    // Stays below half the sample rate: at 22050 the cap is 9922.5 Hz.
                    const double freq = std::min(Along(track, u), rate * 0.45);
                    y += gains[k] * res[k].Step(x, freq, 80 + freq * 0.06, rate);
                }
                x = y * 4;
            }
            // For a 0.2 second segment the attack is 0.02 and the release 0.05, so the level is
            // one half at 0.01 and again at 0.175 seconds.
            double env = std::min(1.0, t / attack) * std::min(1.0, (s.dur - t) / release);
            // The factor swings between 1 and 1 - tremoloDepth, so tremolo only lowers the level.
            if (s.tremoloRate > 0)
                env *= 1 - s.tremoloDepth * 0.5 * (1 + std::sin(2 * M_PI * s.tremoloRate * t));
            // Adds instead of assigning, so overlapping segments mix.
            pcm.samples[start + i] += float(x * env * s.gain);
        }
    }
    return pcm;
}

Bytes CallClip(const std::vector<CallSegment>& segments) {
    Pcm pcm = SynthesiseCall(segments);
    Finish finish;
    finish.threshold = 0.01;
    FinishClip(pcm, finish);
    return EncodeClip(pcm);
}

// Returns the first line of output, or all of it when there is no newline. The exit code is not
// consulted; only an exception gives "missing".
std::string ProgramVersion(const std::string& program) {
    try {
        const ProcessResult r = RunProcess({program, "--version"});
        std::string line(r.out.begin(), r.out.end());
        return line.substr(0, line.find('\n'));
    } catch (const std::exception&) {
        return "missing";
    }
}

}  // namespace tumbalo::baker
