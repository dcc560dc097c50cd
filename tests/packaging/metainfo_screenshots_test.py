#!/usr/bin/env python3
"""The metainfo shows the README's screenshots: each picture the README embeds is listed
with the README's caption, and every picture listed is one the source tree holds."""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

source, metainfo, homepage = Path(sys.argv[1]), sys.argv[2], sys.argv[3].rstrip("/")

listed = {}
for shot in ET.parse(metainfo).getroot().iter("screenshot"):
    image = shot.findtext("image", "").strip()
    listed[image.removeprefix(homepage + "/")] = shot.findtext("caption", "").strip()

failures = []
for caption, path in re.findall(r"!\[([^\]]*)\]\(([^)]+)\)", (source / "README.md").read_text()):
    if path not in listed:
        failures.append(f"the README's {path} is not in the metainfo")
    elif listed[path] != caption:
        failures.append(f"{path}: caption '{listed[path]}' in the metainfo, '{caption}' in the README")
for path in listed:
    if not (source / path).is_file():
        failures.append(f"the metainfo lists {path}, which is not in the source tree")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
