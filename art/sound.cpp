// Synthesised sound clips. Every clip is deterministic (constant noise seeds), peaks at -6 dBFS and is faded
// at both ends so it never pops.

#include <algorithm>
#include <cmath>
#include <random>

#include "art/art.h"

namespace chipstack::art {

namespace {

// Clips add their layers into s, so amplitudes within a clip are only relative to each other.
// finish must come last, because it fades and rescales the whole mix.
struct Synth {
    double rate;
    std::vector<double> s;
    std::mt19937 rng;

    Synth(int sampleRate, double seconds, unsigned seed)
        : rate(sampleRate), s(std::size_t(std::max(1.0, seconds * sampleRate))), rng(seed) {}

    // Every draw advances the one generator, so adding, removing or reordering draws changes all
    // the noise and random timing that follow in the clip.
    double noise() { return std::uniform_real_distribution<double>(-1, 1)(rng); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    // Turns seconds into a sample index clamped to 0..s.size(). The result can equal the size, so
    // use it as a loop bound and not to index directly.
    std::size_t at(double t) const { return std::min(s.size(), std::size_t(std::max(0.0, t * rate))); }

    // A percussive click: band-limited noise and two decaying partials starting at t0.
    void click(double t0, double amp, double f1, double f2, double tau) {
        double lp = 0, hp = 0, prev = 0;
        // The cutoff is 1.6 times the upper partial, capped below half the sample rate. With f2 =
        // 3900 that is 6240 Hz, but at a rate of 8000 the cap makes it 3600 Hz.
        const double a = std::exp(-2 * M_PI * std::min(f2 * 1.6, rate * 0.45) / rate);
        // After eight time constants the envelope is down to about 0.0003, so stopping there is
        // inaudible. A click near the end is cut at the buffer's edge by at().
        const std::size_t n0 = at(t0), n1 = at(t0 + tau * 8);
        for (std::size_t i = n0; i < n1; ++i) {
            const double t = double(i - n0) / rate;
            const double env = std::exp(-t / tau);
            const double x = noise();
            lp = a * lp + (1 - a) * x;     // low-pass
            hp = 0.85 * (hp + lp - prev);  // then high-pass: a band of noise
            prev = lp;
            const double tone = 0.6 * std::sin(2 * M_PI * f1 * t) + 0.35 * std::sin(2 * M_PI * f2 * t);
            // The tone carries a second decay on top of env, so it dies in under half of tau and
            // leaves the noise as the tail.
            s[i] += amp * env * (0.7 * hp * 2.2 + tone * std::exp(-t / (tau * 0.8)));
        }
    }

    // Fades first and measures afterwards, so the loudest sample that survives the fades is the
    // one scaled to peak. With 0.5 it lands at about 16384 of 32767.
    Sound finish(double peak = 0.5) {
        // The fades last 2 ms and 12 ms. Limiting them to a quarter and a third of the clip keeps
        // them from overlapping in a very short one.
        const std::size_t fadeIn = std::min(s.size() / 4, at(0.002)),
                          fadeOut = std::min(s.size() / 3, at(0.012));
        for (std::size_t i = 0; i < fadeIn; ++i) s[i] *= double(i) / double(fadeIn);
        for (std::size_t i = 0; i < fadeOut; ++i) s[s.size() - 1 - i] *= double(i) / double(fadeOut);
        // The tiny starting value keeps a silent buffer from dividing by zero.
        double m = 1e-9;
        for (double v : s) m = std::max(m, std::fabs(v));
        Sound out;
        out.sampleRate = int(rate);
        out.samples.reserve(s.size());
        for (double v : s)
            out.samples.push_back(std::int16_t(std::lround(std::clamp(v / m * peak, -1.0, 1.0) * 32767)));
        return out;
    }
};

Sound placeChips(int rate) {
    Synth x(rate, 0.12, 101);
    // This click runs for 8 * 5.5 ms and ends at 48 ms, just before the softer, higher second one
    // starts at 50 ms.
    x.click(0.004, 1.0, 2350, 3900, 0.0055);
    x.click(0.050, 0.75, 2650, 4300, 0.0045);
    return x.finish();
}

Sound cardFlip(int rate) {
    Synth x(rate, 0.15, 202);
    double lp = 0, lp2 = 0;
    for (std::size_t i = 0; i < x.s.size(); ++i) {
        const double t = double(i) / x.rate;
        // A swish that swells and falls, its colour brightening as the card turns.
        const double env = std::pow(std::sin(M_PI * std::min(1.0, t / 0.115)), 2) * (t < 0.115 ? 1 : 0);
        // The cutoff climbs from 1500 to 6500 Hz over the first 0.1 s, so the filter coefficient
        // has to be worked out again for each sample.
        const double cut = 1500 + 5000 * std::min(1.0, t / 0.1);
        const double a = std::exp(-2 * M_PI * cut / x.rate);
        lp = a * lp + (1 - a) * x.noise();
        // A slow average of lp; subtracting it below removes the low end and leaves a moving band
        // of noise.
        lp2 = 0.97 * lp2 + 0.03 * lp;
        x.s[i] += env * (lp - lp2) * 1.8;
    }
    x.click(0.108, 0.9, 1800, 3100, 0.004);
    return x.finish();
}

Sound uiClick(int rate) {
    Synth x(rate, 0.04, 303);
    for (std::size_t i = 0; i < x.s.size(); ++i) {
        const double t = double(i) / x.rate;
        x.s[i] +=
            std::exp(-t / 0.006) * (std::sin(2 * M_PI * 1500 * t) + 0.3 * std::sin(2 * M_PI * 3100 * t));
        x.s[i] += 0.25 * std::exp(-t / 0.0015) * x.noise();
    }
    // A little under the default peak of 0.5, so this click is quieter than the other clips.
    return x.finish(0.45);
}

Sound winChime(int rate) {
    Synth x(rate, 0.62, 404);
    const double notes[3] = {1046.5, 1318.5, 1568.0};  // C6, E6, G6
    for (int n = 0; n < 3; ++n) {
        // Notes start at 0, 0.11 and 0.22 s and each rings to the end of the buffer, so they
        // overlap into a chord.
        const double t0 = n * 0.11;
        const double tau = n == 2 ? 0.22 : 0.16;
        for (std::size_t i = x.at(t0); i < x.s.size(); ++i) {
            const double t = double(i) / x.rate - t0;
            const double attack = std::min(1.0, t / 0.004);
            const double f = notes[n];
            // The overtones decay faster than the fundamental, so each note starts bright and
            // turns pure. The factor 3.01 sets the third slightly out of tune.
            const double v = std::sin(2 * M_PI * f * t) +
                             0.35 * std::sin(2 * M_PI * f * 2 * t) * std::exp(-t / 0.08) +
                             0.12 * std::sin(2 * M_PI * f * 3.01 * t) * std::exp(-t / 0.05);
            x.s[i] += attack * std::exp(-t / tau) * v * (n == 2 ? 1.1 : 0.9);
        }
    }
    return x.finish();
}

Sound rouletteSpin(int rate) {
    const double length = 3.6;
    Synth x(rate, length, 505);
    double lp = 0, lp2 = 0, phase = 0, rot = 0;
    for (std::size_t i = 0; i < x.s.size(); ++i) {
        const double t = double(i) / x.rate;
        const double k = t / length;
        // The ball slows: the rotation rate and the rolling pitch fall, the rumble fades into the rattle.
        const double rps = 5.5 * (1 - k) + 1.2 * k;
        // Summing the rate step by step keeps the angle continuous while the speed changes; it
        // comes to about 12 turns over the clip.
        rot += rps / x.rate;
        // Besides the slow fall, the rumble ramps to nothing between 2.9 and 3.4 s, leaving the
        // end to the rattle.
        const double level = (1 - 0.75 * k * k) * (t < 2.9 ? 1 : std::max(0.0, 1 - (t - 2.9) / 0.5));
        const double cut = 500 - 300 * k;
        const double a = std::exp(-2 * M_PI * cut / x.rate);
        const double n = x.noise();
        lp = a * lp + (1 - a) * n;
        lp2 = 0.995 * lp2 + 0.005 * lp;
        // Loudness swings between 0.3 and 1 once per turn.
        const double wob = 0.65 + 0.35 * std::sin(2 * M_PI * rot);
        const double whirF = 140 - 70 * k;
        phase += 2 * M_PI * whirF / x.rate;
        x.s[i] += level * wob * ((lp - lp2) * 2.4 + 0.12 * std::sin(phase) + 0.05 * std::sin(phase * 2.02));
        // A faint continuous tick as the ball passes the deflectors.
        const double tickRate = rps * 8;
        // rot * 8 advances by tickRate / rate per sample, so this holds for about one sample in
        // each eighth of a turn: 44 ticks a second at the start, under 10 at the end.
        if (std::fmod(rot * 8, 1.0) < tickRate / x.rate) x.s[i] += 0.04 * level;
    }
    // Rattle: the ball bounces between frets, the gaps widening until it settles.
    double t = 2.55;
    double gap = 0.035;
    double amp = 0.95;
    while (t < length - 0.08) {
        x.click(t, amp * x.uniform(0.6, 1.0), x.uniform(2600, 3400), x.uniform(4200, 5200), 0.0035);
        t += gap * x.uniform(0.7, 1.3);
        gap *= 1.16;
        amp *= 0.95;
    }
    x.click(t - 0.02, 0.8, 1900, 3000, 0.006);
    return x.finish();
}

// Three dice rattling in a dish for the 2.4 s of a throw, then settling: bursts of hard clicks whose gaps
// widen at the end, over a faint roll.
Sound diceRattle(int rate) {
    const double length = 2.5;
    Synth x(rate, length, 606);
    double t = 0.01;
    while (t < 2.1) {
        x.click(t, x.uniform(0.35, 0.9), x.uniform(1700, 2600), x.uniform(3300, 4600),
                x.uniform(0.0025, 0.004));
        t += x.uniform(0.018, 0.06);
    }
    double gap = 0.05, amp = 0.8;
    // Each gap is 1.35 times the last, 50 ms then 67.5 ms, while each hit has 0.8 of the previous
    // strength.
    for (int i = 0; i < 6; ++i, gap *= 1.35, amp *= 0.8) {
        x.click(t, amp, x.uniform(1500, 2100), x.uniform(2900, 3600), 0.005);
        t += gap;
    }
    return x.finish();
}

}  // namespace

// Synthesises the clip anew on each call. The rate is clamped, so a request for 4000 yields a clip
// at 8000; read the rate from the returned Sound. An unknown key gives nullopt.
std::optional<Sound> ArtLibrary::sound(std::string_view key, int sampleRate) const {
    const int rate = std::clamp(sampleRate, 8000, 192000);
    if (key == "sound/place_chips") return placeChips(rate);
    if (key == "sound/card_flip") return cardFlip(rate);
    if (key == "sound/roulette") return rouletteSpin(rate);
    if (key == "sound/click") return uiClick(rate);
    if (key == "sound/win") return winChime(rate);
    if (key == "sound/dice") return diceRattle(rate);
    return std::nullopt;
}

}  // namespace chipstack::art
