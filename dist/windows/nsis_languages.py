#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# nsis_languages.py WINDOW.desktop KIOSK.desktop: writes the installer's
# languages as NSIS script, in UTF-8: one MUI_LANGUAGE for each language
# of the translated desktop entries that NSIS has (English first, the one
# it falls back to), and in each the two Start-menu entries' names (the
# entries' Name[LL]=) and their description (the window's Comment[LL]=),
# so that the Start menu says what the Linux menus say.
import sys

# The catalogues' languages by NSIS's names for them.
NSIS_NAMES = {
    "": "English", "ar": "Arabic", "cs": "Czech", "da": "Danish", "de": "German",
    "el": "Greek", "es": "Spanish", "fi": "Finnish", "fr": "French", "it": "Italian",
    "nb": "Norwegian", "nl": "Dutch", "pl": "Polish", "pt_BR": "PortugueseBR",
    "ru": "Russian", "sv": "Swedish", "tr": "Turkish", "uk": "Ukrainian",
}
# Characters a Windows file name cannot hold, which a shortcut's name is.
NOT_IN_FILE_NAMES = '\\/:*?"<>|'


def entry_texts(path):
    """{key: {language: text}} of a desktop entry's [Desktop Entry] group."""
    texts = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            line = line.rstrip("\n")
            if line.startswith("#") or "=" not in line:
                continue
            key, text = line.split("=", 1)
            language = ""
            if key.endswith("]") and "[" in key:
                key, language = key[:-1].split("[", 1)
            texts.setdefault(key, {})[language] = text
    return texts


def nsis_string(text):
    """`text` as an NSIS string in double quotes."""
    return '"' + text.replace("$", "$$").replace('"', '$\\"') + '"'


def in_language(texts, language):
    return texts.get(language, texts[""])


def file_name(text):
    return "".join(c for c in text if c not in NOT_IN_FILE_NAMES and c >= " ").strip(" .")


def main():
    window, kiosk = entry_texts(sys.argv[1]), entry_texts(sys.argv[2])
    translated = set(window["Name"]) | set(kiosk["Name"]) | set(window["Comment"])
    for language in sorted(translated - set(NSIS_NAMES)):
        print(f"nsis_languages.py: {language} has no NSIS name here; its Start menu is English",
              file=sys.stderr)
    languages = sorted(translated & set(NSIS_NAMES), key=lambda l: (l != "", l))
    out = ["; Made by dist/windows/nsis_languages.py from the desktop entries."]
    for language in languages:
        out.append(f'!insertmacro MUI_LANGUAGE "{NSIS_NAMES[language]}"')
    for language in languages:
        nsis = "${LANG_" + NSIS_NAMES[language].upper() + "}"
        for name, text in (("WINDOW_NAME", file_name(in_language(window["Name"], language))),
                           ("KIOSK_NAME", file_name(in_language(kiosk["Name"], language))),
                           ("DESCRIPTION", in_language(window["Comment"], language))):
            out.append(f"LangString {name} {nsis} {nsis_string(text)}")
    sys.stdout.write("\n".join(out) + "\n")


main()
