#!/usr/bin/python3
"""Writes seeded random designs as settings files, with what each must show.

    random_designs.py SEED COUNT FOLDER

For design N: FOLDER/N.ini (the settings file the wizard would save) and the
expectations, one text per file: N.title, N.message (lines joined by LF, as a
screen reader reads the label), N.buttons (the buttons' accessible names, one
a line), N.press (the name of the button to press), N.code (its return code),
N.type (the type code the generated source assigns) and N.function (1 for the
function form). Texts are full of what a shell or a Basic literal could take
for something else.
"""

import random
import sys

SETS = {0: [1], 1: [1, 2], 2: [3, 4, 5], 3: [6, 7, 2], 4: [6, 7], 5: [4, 2]}
SET_NAMES = ["MB_OK", "MB_OKCancel", "MB_AbortRetryIgnore", "MB_YesNoCancel", "MB_YesNo",
             "MB_RetryCancel"]
KEYS = {1: "OK", 2: "Cancel", 3: "Abort", 4: "Retry", 5: "Ignore", 6: "Yes", 7: "No"}
ICONS = [(0, "MB_IconNone"), (16, "MB_IconStop"), (32, "MB_IconQuestion"),
         (48, "MB_IconExclamation"), (64, "MB_IconInformation")]
WORDS = ["Save", "it's", "$(touch ran)", "`id`", "a;b", "50%", "C:\\temp", "caf\u00e9",
         "\u20ac5", "x&y", "--help", "-platform", "'quoted'", "$HOME", "*", "!", "#no",
         "\u4e2d\u6587", "\u00fcber"]


def word(rng):
    w = rng.choice(WORDS)
    # A double quote only inside a word, so no piece between quotes is blank.
    if rng.random() < 0.2:
        w = w[:1] + '"' + w[1:] if len(w) > 1 else w
    return w


def text(rng, low, high):
    return " ".join(word(rng) for _ in range(rng.randint(low, high)))


def caption(rng, default):
    # "&&" is a literal ampersand, one "&" marks the access key.
    plain = rng.choice(["Keep", "Drop", "L\u00e4ngs", "It's", "$(x)", "A;B", "\u00c9crire"])
    return "&" + plain + str(rng.randint(1, 9)), plain + str(default)


def accessible(cap):
    out, i = "", 0
    while i < len(cap):
        if cap[i] == "&" and i + 1 < len(cap):
            out += cap[i + 1]
            i += 2
            continue
        out += cap[i]
        i += 1
    return out


def design(rng, folder, n):
    buttons = rng.randint(0, 5)
    icon_value, icon_name = rng.choice(ICONS)
    codes = SETS[buttons]
    default = rng.randrange(len(codes)) if len(codes) > 1 else 0
    function = rng.random() < 0.7
    captions = {}
    for code in codes:
        if rng.random() < 0.6:
            captions[code], _ = caption(rng, code)
    lines = [text(rng, 1, 5) for _ in range(rng.randint(1, 3))]
    title = text(rng, 1, 3)
    settings = {
        "QRV_Font3D": rng.choice(["SS_Font3D_None", "SS_Font3D_Raised_Light",
                                  "SS_Font3D_Raised_Heavy", "SS_Font3D_Inset_Light",
                                  "SS_Font3D_Inset_Heavy"]),
        "QRV_FontItalic": rng.choice(["True", "False"]),
        "QRV_BevelWidth": str(rng.randint(0, 6)),
        "QRV_NoSeparator": rng.choice(["True", "False"]),
        "QRV_Icon_Which": rng.choice(["QRV_Icon_", "QRV_Icon_Bulb", "QRV_Icon_Printer",
                                      "QRV_Icon_Smiley"]),
    }
    names = ["OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"]
    ini = ["[Saved Command Button Names]"]
    for code, key in KEYS.items():
        ini.append("QRV_UD_%s=%s" % (key, captions.get(code, "")))
    ini += ["[Saved Message Font Information]", "QRV_Font3D=" + settings["QRV_Font3D"],
            "QRV_FontItalic=" + settings["QRV_FontItalic"],
            "[Saved Miscellaneous Information]",
            "QRV_BevelWidth=" + settings["QRV_BevelWidth"],
            "QRV_NoSeparator=" + settings["QRV_NoSeparator"],
            "QRV_Icon_Which=" + settings["QRV_Icon_Which"],
            "[Saved Message and Title]",
            "QRV_Message=+++" + "||".join(lines) + "+++",
            "QRV_Title=+++" + title + "+++",
            "[Saved Wendrel Settings]",
            "WDL_Button=" + SET_NAMES[buttons],
            "WDL_Default=MB_DefButton%d" % (default + 1),
            "WDL_Icon=" + icon_name,
            "WDL_SubFun=" + ("Function" if function else "Subroutine")]
    shown = [accessible(captions[c]) if c in captions else names[c - 1] for c in codes]
    press = rng.randrange(len(codes))
    # The type the generated source assigns: the default button only where
    # the set has that many buttons, no Stop icon asked for in a system-modal box.
    type_code = buttons + icon_value + (256 * default if len(codes) > 1 else 0)
    files = {
        "ini": "\n".join(ini) + "\n",
        "title": title,
        "message": "\n".join(lines),
        "buttons": "\n".join(shown),
        "press": shown[press],
        "code": str(codes[press]),
        "type": str(type_code),
        "function": "1" if function else "0",
    }
    for ext, content in files.items():
        with open("%s/%d.%s" % (folder, n, ext), "w", encoding="utf-8", newline="\n") as f:
            f.write(content)


def main():
    seed, count, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = random.Random(seed)
    for n in range(count):
        design(rng, folder, n)


if __name__ == "__main__":
    main()
