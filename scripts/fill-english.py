#!/usr/bin/env python3
"""Gives every unfinished message of a .ts file its source text as translation."""
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
tree = ET.parse(path)
for message in tree.getroot().iter('message'):
    source = message.find('source')
    translation = message.find('translation')
    if source is None or translation is None:
        continue
    if translation.get('type') == 'unfinished' and not (translation.text or '').strip():
        if message.get('numerus') == 'yes':
            continue
        translation.text = source.text
        del translation.attrib['type']
tree.write(path, encoding='utf-8', xml_declaration=True)
