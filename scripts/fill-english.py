#!/usr/bin/env python3
"""Gives every unfinished message of the English .ts file its source text as
translation. Other languages are left alone: their new texts stay unfinished
until they are translated."""
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
tree = ET.parse(path)
language = tree.getroot().get('language', '')
if not language.startswith('en'):
    sys.exit('fill-english.py: %s is not the English file (language "%s")' % (path, language))
for message in tree.getroot().iter('message'):
    source = message.find('source')
    translation = message.find('translation')
    if source is None or translation is None:
        continue
    if translation.get('type') == 'unfinished':
        if message.get('numerus') == 'yes':
            continue
        translation.text = source.text
        del translation.attrib['type']
tree.write(path, encoding='utf-8', xml_declaration=True)
