"""The localized-text table "MultiLanguage.plist": English key to one string per language number."""
import os
import plistlib

# Language codes in language-number order; the game reads entry 13, "en".
LANGUAGES = ["ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et",
             "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr",
             "nl", "no", "pa", "pl", "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr",
             "uk", "ur", "vi", "zh"]


def translations(entry):
    """One string per language: the entry's own translation where it has one, else the English."""
    english = entry["en"]
    return [entry.get(code, english) for code in LANGUAGES]


def build(item, out):
    table = {key: translations(entry) for key, entry in item["strings"].items()}
    with open(os.path.join(out, item["file"]), "wb") as stream:
        plistlib.dump(table, stream, fmt=plistlib.FMT_XML, sort_keys=True)
