#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pseudo-language from the template of the program's texts (a .ts
# file lupdate writes from the sources): each text becomes "[" + the text with
# accented letters + a filler of about 40 % of its length + "]". Whatever the
# program needs to read in a text stays as it is: %1 placeholders, the letter
# after an & (the keyboard accelerator; "&&" is a plain "&"), HTML tags and
# entities. A shown text without the brackets never went through the
# translation system; one cut short has no room for a longer language.
#   pseudo-translate.py template.ts pseudo.ts
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip("aceinorsuyzACEINORSUYZ", "áçéîñöŕšüýžÁÇÉÎÑÖŔŠÜÝŽ"))
FILLER = "ĺőńğ ŵőŕđ "
GROWTH = 0.4

# The pieces of a text that are kept: %1..%99 (also %L1), HTML tags, entities,
# an accelerator with its letter.
KEPT = re.compile(r"%L?\d{1,2}|</?[A-Za-z][^<>]*>|&[A-Za-z]+;|&#\d+;|&&|&.", re.S)


def pseudo(text: str) -> str:
    out = []
    pos = 0
    for m in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[pos:m.start()]))
        out.append(m.group(0))
        pos = m.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[pos:]))
    body = "".join(out)
    extra = max(1, round(len(text) * GROWTH))
    filler = (FILLER * (extra // len(FILLER) + 1))[:extra]
    # A text of several lines keeps its lines; the filler goes on the last.
    return "[" + body + filler + "]"


def main(source: str, target: str) -> None:
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "eo")  # any language code lrelease accepts; only the tests load it
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
