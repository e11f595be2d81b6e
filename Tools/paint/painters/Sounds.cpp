// Soft instruments, noises, the cue that stands for a spoken line, and the music.
#include "drawing/Looks.h"
#include "sound/Track.h"

namespace paint {
namespace {

// One sine of a voice; its ratio multiplies the frequency of the key struck.
struct Partial {
  double ratio;
  double level;
  double damping;  // How much faster than the note it dies away.
};

struct Voice {
  std::vector<Partial> partials;
  double ring;  // Seconds until it is silent.
  // Seconds in which the note rises evenly to its full level.
  double attack;
};

// playSpeech and playMusic fetch "marimba" and "pluck" by name, so those two must stay even if no
// argument asks for them.
const std::map<std::string, Voice> kVoices = {
    {"bell", {{{1, 1, 1}, {2, 0.3, 1.6}, {3.01, 0.14, 2.5}, {4.2, 0.06, 4}}, 0.8, 0.002}},
    {"pluck", {{{1, 1, 1}, {2, 0.5, 1.5}, {3, 0.3, 2.2}, {4, 0.14, 3}, {5, 0.07, 4}}, 0.9, 0.003}},
    {"wood", {{{1, 1, 1}, {2.76, 0.3, 2}, {5.4, 0.08, 4}}, 0.12, 0.001}},
    {"marimba", {{{1, 1, 1}, {4, 0.18, 4}}, 0.4, 0.003}},
    {"flute", {{{1, 1, 0.8}, {2, 0.2, 1}, {3, 0.06, 1.2}}, 0.6, 0.05}},
    {"horn", {{{1, 0.8, 0.8}, {2, 0.5, 0.9}, {3, 0.3, 1}, {4, 0.15, 1.3}}, 0.6, 0.025}},
    {"gong", {{{1, 1, 1}, {1.48, 0.5, 1.2}, {2.09, 0.4, 1.5}, {2.92, 0.25, 2}, {4.1, 0.12, 3}}, 1.4, 0.006}},
    {"drum", {{{1, 1.5, 1}, {1.6, 0.5, 2}, {2.3, 0.25, 3}}, 0.3, 0.002}},
};

constexpr double kLevel = 0.22;
constexpr double kFade = 6;  // A note ends e^-6 as loud as it began.
constexpr int kMiddleC = 60;

// Key 69 is 440 Hz and 12 keys double it: key 81 is 880 Hz, key 60 about 261.6 Hz.
double frequency(double key) { return 440 * std::exp2((key - 69) / 12); }

// "C5", "F#4".
int keyOf(const std::string& note) {
  // The place of a letter in this string is its semitone above C: D is 2, F is 5, B is 11. The
  // spaces stand for the black keys.
  const auto semitone = std::string("C D EF G A B").find(note.front());
  if (semitone == std::string::npos || note.size() < 2) throw std::runtime_error("\"" + note + "\" is not a note");
  const bool sharp = note[1] == '#';
  // The octave is raised by one so that C4 is 60. "F#4" gives 12 * 5 + 5 + 1 = 66.
  return 12 * (toNumber(note.substr(sharp ? 2 : 1)) + 1) + semitone + sharp;
}

// Steps of the five-note scale, in semitones above its first note.
int pentatonic(int step) {
  constexpr std::array kScale = {0, 2, 4, 7, 9};
  // Step 7 is the third note one octave up, 12 + 4 = 16. Steps must not be negative, since they
  // index the scale.
  return 12 * (step / 5) + kScale[step % 5];
}

void strike(Track& track, const Voice& voice, double start, int key, double ring, double level = kLevel) {
  const double pitch = kFullTurn * frequency(key);
  track.add(start, ring, [&](double time) {
    double sum = 0;
    for (const auto& [ratio, share, damping] : voice.partials) {
      // Decay is measured against the ring, so a shorter ring fades faster and still ends equally
      // soft. A damping of 2 ends at e^-12.
      sum += share * std::sin(pitch * ratio * time) * std::exp(-kFade * damping * time / ring);
    }
    return level * sum * std::min(1.0, time / voice.attack);
  });
}

void playNotes(Track& track, const Arguments& arguments) {
  const Voice& voice = lookUp(kVoices, arguments.text("voice", "bell"), "voice");
  const double step = arguments.number("step", 0.09), ring = arguments.number("ring", voice.ring);
  const int shift = arguments.number("shift", 0);
  double start = 0;
  for (int round = arguments.number("repeat", 1); round > 0; --round) {
    // Spaces part the beats, "+" joins notes struck together and "-" is a rest. "C5+E5 - G5" with
    // a step of 0.09 strikes at 0 and 0.18; notes may ring on over later beats.
    for (const auto& beat : split(arguments.text("play"), ' ')) {
      for (const auto& note : split(beat, '+')) {
        if (note != "-") strike(track, voice, start, keyOf(note) + shift, ring);
      }
      start += step;
    }
  }
}

// Noise through a resonant filter whose pitch slides: a card, a whoosh, a blast.
void playNoise(Track& track, const Arguments& arguments) {
  const double seconds = arguments.number("seconds", 0.15), attack = arguments.number("attack", 0.1);
  const double from = arguments.number("from", 2000), to = arguments.number("to", from);
  // Rounds follow without a gap unless a step is given; a shorter one makes them overlap.
  const double step = arguments.number("step", seconds);
  // Outside the loop, so each round draws fresh noise.
  Dice dice(1);
  for (int round = 0; round < arguments.number("repeat", 1); ++round) {
    // The filter's memory from one sample to the next. It starts at rest each round and relies on
    // Track::add asking for the samples in order.
    double low = 0, band = 0;
    track.add(round * step, seconds, [&](double time) {
      const double progress = time / seconds;
      // The pitch slides by equal ratios: from 2000 to 500 it is 1000 halfway. The cap takes hold
      // above about 4580 Hz; without it the filter would become unstable, as at 8000 Hz, where the
      // value would be 1.57.
      const double tuning = std::min(0.9, kFullTurn * from * std::pow(to / from, progress) / Track::kSampleRate);
      low += tuning * band;
      band += tuning * (dice.between(-1, 1) - low - band);
      // Here the attack is a share of the whole length, not seconds as in a voice. Both branches
      // give 1 where they meet.
      const double swell = progress < attack ? progress / attack : std::pow((1 - progress) / (1 - attack), 2.5);
      // A low tuning lets less of the noise through, and the division makes up for that.
      return kLevel * band * swell / std::sqrt(tuning);
    });
  }
}

void playSlide(Track& track, const Arguments& arguments) {
  const double seconds = arguments.number("seconds", 0.2);
  const double from = arguments.number("from", 400), to = arguments.number("to", 800);
  double angle = 0;
  track.add(0, seconds, [&](double time) {
    // The angle is summed sample by sample, since the frequency changes all the time; multiplying
    // the current frequency by the time would bend the pitch wrongly.
    angle += kFullTurn * from * std::pow(to / from, time / seconds) / Track::kSampleRate;
    return kLevel * std::sin(angle) * (1 - time / seconds);
  });
}

// A short tune that belongs to these words alone.
void playSpeech(Track& track, const Arguments& arguments) {
  constexpr std::size_t kLongest = 5;
  constexpr double kSyllable = 0.1;
  const std::string words = arguments.text("text");
  // Keys 69 and 57, an octave apart.
  const int lowest = arguments.has("girl") ? kMiddleC + 9 : kMiddleC - 3;
  const Voice& voice = kVoices.at("marimba");
  // Seeded from the words, so the same words bring back the same notes.
  Dice dice(fingerprint(words));
  // One note a character, five at most.
  for (std::size_t syllable = 0; syllable < std::min(characters(words).size(), kLongest); ++syllable) {
    strike(track, voice, syllable * kSyllable, lowest + pentatonic(dice.between(0, 7)), voice.ring);
  }
}

// A plucked tune over a slow bass, written one character a beat: 1-9 and a are steps of the five-note scale.
void playMusic(Track& track, const Arguments& arguments) {
  const double beat = arguments.number("step", 0.4);
  const int key = keyOf(arguments.text("key", "D4"));
  // Lays one part on the track and returns its length in seconds, rests included.
  const auto part = [&](std::string tune, double step, int octave, double ring, double level) {
    std::erase_if(tune, [](char letter) { return letter == ' ' || letter == '\n'; });
    for (std::size_t index = 0; index < tune.size(); ++index) {
      if (tune[index] == '-') continue;
      // The place in the string is the step: "1" is 0, and "a" is 9, which is 21 semitones above
      // the key.
      const auto degree = std::string("123456789a").find(tune[index]);
      if (degree == std::string::npos) throw std::runtime_error("a tune is written with 1-9, a and -");
      strike(track, kVoices.at("pluck"), index * step, key + 12 * octave + pentatonic(degree), ring, level);
    }
    return tune.size() * step;
  };
  // The tune alone sets the length of the loop: 16 characters at 0.4 make 6.4 seconds. A bass
  // character lasts two beats, so 8 of them fill the same time.
  const double seconds = part(arguments.text("tune"), beat, 0, 1.8, 0.09);
  part(arguments.text("bass"), 2 * beat, -1, 2.4, 0.06);
  // Must come before the loop, so that echoes past the end are carried over to the start too.
  track.echo(0.75 * beat, 0.25);
  track.loop(seconds);
}

const SoundPainter notes("notes", playNotes);
const SoundPainter noise("noise", playNoise);
const SoundPainter slide("slide", playSlide);
const SoundPainter speech("speech", playSpeech);
const SoundPainter music("music", playMusic);

}  // namespace
}  // namespace paint
