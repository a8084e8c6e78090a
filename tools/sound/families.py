"""The families of sounds and the loudness each is mastered to.

A target is the integrated loudness (EBU R128, in LUFS) that a sound of the family has as it is heard
at the game's default volumes: effects 1, ambience 1, music 0.2. A file of the music is therefore made
14 dB louder than its target. The balance: the effects above the music, the music clearly above the
wind and the rain, the interface quiet.
"""

import math
import re

DEFAULT_VOLUME = {"effects": 1.0, "ambient": 1.0, "music": 0.2}
TOLERANCE = 1.0  # dB either side of a target that a made file may stand

# name, files, channel, target LUFS at the default volume
FAMILIES = [
    ("music", r"music_", "music", -30.0),
    ("stings", r"sting_", "effects", -24.0),
    ("logo", r"intro_logo$", "effects", -24.0),
    ("ambience", r"ambient_", "ambient", -36.0),
    ("death screams", r"death_", "effects", -22.0),
    ("silenced firearms", r"gun_.*_silenced$", "effects", -25.0),
    ("firearms", r"gun_", "effects", -20.0),
    ("explosions", r".*_explosion$", "effects", -19.0),
    ("melee", r"melee_|wood_chop$", "effects", -23.0),
    ("zombies", r"horde_|brute_|screamer_|puker_|zombies_", "effects", -22.0),
    ("dogs", r"dog_", "effects", -24.0),
    ("steps", r"step", "effects", -30.0),
    ("interface", r"ui_|item_|building_|out_of_ammo$|scrap_|mine_place$|electric_fence$|addiction$|camp_raze$",
     "effects", -30.0),
    ("eating and healing", r"eat_|drink$|pills$|medkit$|adrenaline$", "effects", -28.0),
    ("throws", r"grenade_throw$|molotov_throw$", "effects", -27.0),
    ("radio and alarms", r"radio_|alarm_", "effects", -25.0),
    ("car loops", r"car_engine$|car_engine_electric$|car_inside$", "effects", -31.0),
    ("vehicles", r"car_|plane_|chopper", "effects", -24.0),
]

# Members of a family set apart from its target on purpose, in dB: the rain grows with its strength.
OFFSETS = {"ambient_rain_light": -1.5, "ambient_rain_heavy": 1.5}

# Files that loop in the game: they must join end to start, and are not held to a decaying tail.
LOOPS = {"ambient_wind", "ambient_rain_light", "ambient_rain_medium", "ambient_rain_heavy", "car_engine",
         "car_engine_electric", "car_inside", "music_menu", "music_brute"}


def family_of(stem):
    for name, pattern, channel, target in FAMILIES:
        if re.match(pattern, stem):
            return name, channel, target
    raise KeyError("no family for the sound " + stem)


def heard_target(stem):
    """The loudness the sound should have as heard at its channel's default volume."""
    return family_of(stem)[2] + OFFSETS.get(stem, 0.0)


def file_target(stem):
    """The loudness of the file itself, before the channel's volume."""
    _, channel, _ = family_of(stem)
    return heard_target(stem) - 20 * math.log10(DEFAULT_VOLUME[channel])
