"""Voice lines spoken by espeak-ng, effects and the music loop synthesised by sox, all encoded to MP3 by lame."""
import os
import subprocess
import tempfile

RATE = "44100"

# Synthesis recipes: each is a list of sox effect chains played one after the other
# (sox appends the output of chains separated by ":"), then shaped by the common tail.
EFFECTS = {
    "pop": [["synth", "0.09", "sine", "500-1400", "fade", "q", "0.005", "0.09", "0.06"]],
    "click": [["synth", "0.05", "square", "1800-900", "fade", "q", "0.002", "0.05", "0.04", "vol", "0.4"]],
    "tap": [["synth", "0.07", "triangle", "900-1300", "fade", "q", "0.003", "0.07", "0.05"]],
    "whoosh": [["synth", "0.45", "pinknoise", "band", "-n", "1200", "900", "fade", "h", "0.15", "0.45", "0.25"]],
    "whoosh_up": [["synth", "0.35", "pinknoise", "band", "-n", "2000", "1400", "fade", "h", "0.25", "0.35", "0.1"]],
    "chime": [["synth", "0.9", "pluck", "C6", "pluck", "E6", "pluck", "G6", "remix", "-", "fade", "0", "0.9", "0.6"]],
    "sparkle": [["synth", "0.08", "sine", "2093", "fade", "0", "0.08", "0.06"],
                ["synth", "0.08", "sine", "2637", "fade", "0", "0.08", "0.06"],
                ["synth", "0.08", "sine", "3136", "fade", "0", "0.08", "0.06"],
                ["synth", "0.4", "sine", "4186", "fade", "0", "0.4", "0.35"]],
    "fanfare": [["synth", "0.12", "square", "C5", "vol", "0.5"], ["synth", "0.12", "square", "E5", "vol", "0.5"],
                ["synth", "0.12", "square", "G5", "vol", "0.5"],
                ["synth", "0.6", "square", "C6", "vol", "0.5", "fade", "0", "0.6", "0.4"]],
    "celebrate": [["synth", "1.4", "pluck", "C5", "pluck", "G5", "pluck", "C6", "pluck", "E6", "remix", "-",
                   "tremolo", "9", "40", "fade", "0", "1.4", "0.9"]],
    "bubble": [["synth", "0.12", "sine", "300-700", "fade", "q", "0.01", "0.12", "0.05"],
               ["synth", "0.12", "sine", "400-900", "fade", "q", "0.01", "0.12", "0.05"],
               ["synth", "0.16", "sine", "500-1200", "fade", "q", "0.01", "0.16", "0.08"]],
    "thump": [["synth", "0.25", "sine", "160-50", "fade", "q", "0.002", "0.25", "0.2"],
              ["synth", "0.12", "brownnoise", "fade", "0", "0.12", "0.1", "vol", "0.5"]],
    "boing": [["synth", "0.7", "sine", "300-120", "tremolo", "14", "70", "fade", "0", "0.7", "0.5"]],
    "munch": [["synth", "0.11", "brownnoise", "band", "600", "400", "fade", "q", "0.01", "0.11", "0.06"],
              ["synth", "0.09", "sine", "0", "vol", "0"],
              ["synth", "0.11", "brownnoise", "band", "700", "400", "fade", "q", "0.01", "0.11", "0.06"],
              ["synth", "0.09", "sine", "0", "vol", "0"],
              ["synth", "0.11", "brownnoise", "band", "500", "400", "fade", "q", "0.01", "0.11", "0.06"]],
    "clap": [["synth", "0.06", "whitenoise", "band", "1500", "1200", "fade", "q", "0.001", "0.06", "0.05"],
             ["synth", "0.1", "sine", "0", "vol", "0"]],
    "giggle": [["synth", "0.09", "sine", "900-1300", "fade", "q", "0.01", "0.09", "0.04"],
               ["synth", "0.09", "sine", "1000-1400", "fade", "q", "0.01", "0.09", "0.04"],
               ["synth", "0.09", "sine", "1100-1500", "fade", "q", "0.01", "0.09", "0.04"],
               ["synth", "0.2", "sine", "1200-1700", "fade", "q", "0.01", "0.2", "0.1"]],
    "nope": [["synth", "0.18", "square", "330", "vol", "0.35", "fade", "0", "0.18", "0.05"],
             ["synth", "0.32", "square", "247", "vol", "0.35", "fade", "0", "0.32", "0.2"]],
    "slide": [["synth", "0.3", "sine", "600-300", "fade", "q", "0.01", "0.3", "0.1"]],
}

# A cheerful eight-bar loop in C major: melody notes with lengths in beats, and one bass note a bar.
MELODY = [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 2),
          ("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1), ("G5", 2), ("E5", 2),
          ("E5", 1), ("G5", 1), ("C6", 1), ("D6", 1), ("E6", 1), ("D6", 1), ("C6", 2),
          ("A5", 1), ("G5", 1), ("F5", 1), ("D5", 1), ("C5", 2), ("G4", 2)]
BASS = ["C3", "F3", "C3", "G3", "C3", "F3", "G3", "C3"]
BEAT = 0.25
# One bar of percussion, a sound a beat: a soft kick on the first and third, a shaker between.
KICK = ["synth", str(BEAT), "sine", "120-45", "fade", "q", "0.002", str(BEAT), "0.2", "vol", "0.7"]
SHAKER = ["synth", str(BEAT), "whitenoise", "highpass", "6000", "fade", "q", "0.002", "0.05", "0.04", "vol", "0.25"]


def run(command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def encode(wav, item, out):
    run(["lame", "--quiet", "-V", "4", "--noreplaygain", wav, os.path.join(out, item["file"])])


def synthesise(chains, wav, tail=()):
    command = ["sox", "-R", "-n", "-r", RATE, "-c", "1", "-b", "16", wav]
    for index, chain in enumerate(chains):
        if index:
            command.append(":")
        command += chain
    run(command + list(tail))


def build_voice(item, out):
    with tempfile.TemporaryDirectory() as work:
        spoken = os.path.join(work, "spoken.wav")
        run(["espeak-ng", "-v", "en-us+f3", "-p", "72", "-s", "150", "-a", "170", "-w", spoken, item["text"]])
        bright = os.path.join(work, "bright.wav")
        run(["sox", "-R", spoken, "-r", RATE, bright, "pitch", "150", "treble", "3", "norm", "-1"])
        encode(bright, item, out)


def build_effect(item, out):
    with tempfile.TemporaryDirectory() as work:
        first = os.path.join(work, "raw.wav")
        synthesise(EFFECTS[item["sound"]], first)
        shaped = os.path.join(work, "effect.wav")
        repeats = str(item.get("repeat", 1) - 1)
        run(["sox", "-R", first, shaped, "repeat", repeats, "reverb", "20", "norm", "-2"])
        encode(shaped, item, out)


def build_music(item, out):
    with tempfile.TemporaryDirectory() as work:
        melody = os.path.join(work, "melody.wav")
        synthesise([["synth", str(beats * BEAT), "pluck", note, "fade", "0", str(beats * BEAT), "0.05"]
                    for note, beats in MELODY], melody)
        bass = os.path.join(work, "bass.wav")
        synthesise([["synth", str(4 * BEAT), "triangle", note, "vol", "0.6", "fade", "0", str(4 * BEAT), "0.1"]
                    for note in BASS], bass)
        drums = os.path.join(work, "drums.wav")
        synthesise([KICK, SHAKER, KICK, SHAKER] * len(BASS), drums)
        mixed = os.path.join(work, "music.wav")
        run(["sox", "-R", "-m", melody, bass, drums, mixed, "repeat", "1", "reverb", "30", "norm", "-3"])
        encode(mixed, item, out)
