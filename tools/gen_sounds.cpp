// Writes the game's sound assets: 16-bit mono 22050 Hz WAV files made from a
// few enveloped sine and triangle tones.
//
//   gen_sounds OUTDIR

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

double sine(double phase) { return std::sin(kTau * phase); }

double triangle(double phase) {
    const double t = phase - std::floor(phase);
    return 4.0 * std::abs(t - 0.5) - 1.0;
}

double noteFrequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A quick rise, then an exponential fall with the given half-life.
double envelope(double t, double attack, double halfLife) {
    if (t < attack) return t / attack;
    return std::exp2(-(t - attack) / halfLife);
}

struct Tone {
    double start;     // seconds
    double length;    // seconds
    double frequency; // Hz
    double volume;
    double attack;
    double halfLife;
    double (*wave)(double);
};

// Mixes a tone into the buffer. With `wrap`, sound running past the end comes
// back in at the start, which makes a loop seamless.
void addTone(Samples& out, const Tone& tone, bool wrap) {
    const auto first = static_cast<std::size_t>(tone.start * kRate);
    const auto count = static_cast<std::size_t>(tone.length * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        const double t = static_cast<double>(i) / kRate;
        const double fadeOut = std::min(1.0, (tone.length - t) / 0.02);
        out[at] += tone.volume * envelope(t, tone.attack, tone.halfLife) * fadeOut *
                   tone.wave(tone.frequency * t);
    }
}

// A short deterministic noise burst for the click.
void addNoise(Samples& out, double length, double volume, double halfLife) {
    std::uint32_t state = 0x12345678u;
    const auto count = std::min(out.size(), static_cast<std::size_t>(length * kRate));
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const double noise = static_cast<double>(state >> 8) / (1u << 24) * 2.0 - 1.0;
        out[i] += volume * envelope(static_cast<double>(i) / kRate, 0.0005, halfLife) * noise;
    }
}

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Eight seconds in four bars of C, A minor, F and G: a soft triangle bass, a
// sine pad chord and a plucked arpeggio, with tails wrapping round the loop.
Samples backgroundLoop() {
    constexpr double kBar = 2.0;
    constexpr int kChords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    constexpr int kBass[4] = {-33, -36, -28, -26};
    constexpr int kArpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    Samples out = silence(4 * kBar);
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * kBar;
        addTone(out, {start, kBar, noteFrequency(kBass[bar]), 0.22, 0.02, 0.9, triangle}, true);
        for (int note : kChords[bar])
            addTone(out, {start, kBar + 0.6, noteFrequency(note), 0.06, 0.3, 1.2, sine}, true);
        for (int step = 0; step < 8; ++step) {
            const int note = kChords[bar][kArpeggio[step]] + 12;
            addTone(out, {start + step * kBar / 8, 0.9, noteFrequency(note), 0.12, 0.005, 0.18, sine}, true);
        }
    }
    return out;
}

Samples buttonClick() {
    Samples out = silence(0.06);
    addNoise(out, 0.01, 0.35, 0.002);
    addTone(out, {0.0, 0.06, 1800.0, 0.45, 0.001, 0.008, sine}, false);
    return out;
}

// Two rising bell notes with a faint upper partial.
Samples pickUpChime() {
    Samples out = silence(0.9);
    const double notes[2][2] = {{0.0, noteFrequency(19)}, {0.09, noteFrequency(26)}};
    for (const auto& [start, frequency] : notes) {
        addTone(out, {start, 0.8, frequency, 0.35, 0.003, 0.15, sine}, false);
        addTone(out, {start, 0.4, frequency * 2.76, 0.08, 0.002, 0.05, sine}, false);
    }
    return out;
}

Samples tick() {
    Samples out = silence(0.07);
    addTone(out, {0.0, 0.07, 1250.0, 0.4, 0.002, 0.015, triangle}, false);
    return out;
}

// The gentle "no": two soft low notes falling a minor third, quiet and short.
Samples refusal() {
    Samples out = silence(0.3);
    addTone(out, {0.0, 0.14, noteFrequency(-9), 0.5, 0.012, 0.05, triangle}, false);
    addTone(out, {0.1, 0.2, noteFrequency(-12), 0.5, 0.012, 0.06, triangle}, false);
    return out;
}

// Scales the peak to `peak` of full scale and converts to 16-bit.
std::vector<std::int16_t> toPcm(const Samples& samples, double peak) {
    double loudest = 1e-9;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(s / loudest * peak * 32767.0)));
    return pcm;
}

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::filesystem::path& file, const Samples& samples, double peak) {
    const std::vector<std::int16_t> pcm = toPcm(samples, peak);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);        // format chunk size
    putLittleEndian(out, 1, 2);         // PCM
    putLittleEndian(out, 1, 2);         // mono
    putLittleEndian(out, kRate, 4);
    putLittleEndian(out, kRate * 2, 4); // bytes per second
    putLittleEndian(out, 2, 2);         // bytes per frame
    putLittleEndian(out, 16, 2);        // bits per sample
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : pcm) putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_sounds OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const struct {
        const char* name;
        Samples samples;
        double peak;
    } sounds[] = {
        {"bgSound", backgroundLoop(), 0.5},
        {"button", buttonClick(), 0.6},
        {"object", pickUpChime(), 0.6},
        {"numtext", tick(), 0.5},
        {"refuse", refusal(), 0.3},
    };
    for (const auto& sound : sounds) {
        const auto file = folder / (std::string(sound.name) + ".wav");
        if (!writeWav(file, sound.samples, sound.peak)) {
            std::cerr << "gen_sounds: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
