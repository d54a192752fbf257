#!/usr/bin/env python3
"""The committed catalogues (translations/*.ts) against the sources and against themselves.

usage: check_catalogues.py LUPDATE SOURCE_DIR CATALOGUE.ts... -- LUPDATE_OPTION...

Fails when lupdate finds in the sources a message that a catalogue lacks (a new string that
no one translated) or a catalogue keeps a message the sources no longer have; when a
message is unfinished, vanished, obsolete or empty; when a translation loses or gains a
placeholder, an HTML tag, a line end at its end, a trailing "...", or changes the number of
mnemonic "&"; and when two captions of one context would share a mnemonic.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ARGS = sys.argv[1:]
SEP = ARGS.index('--')
LUPDATE, SOURCES, CATALOGUES, OPTIONS = ARGS[0], ARGS[1], ARGS[2:SEP], ARGS[SEP + 1:]


def text_of(element):
    """The whole text of a <source> or <translation>: lupdate writes the characters XML
    cannot carry (a carriage return) as <byte value="xd"/> inside it."""
    if element is None:
        return ''
    out = element.text or ''
    for child in element:
        if child.tag == 'byte':
            value = child.get('value', '0')
            out += chr(int(value[1:], 16) if value.startswith('x') else int(value))
        out += child.tail or ''
    return out


def messages(path):
    """(context, source) -> (translation text, type) for every message of a catalogue."""
    out = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name') or ''
        for m in context.iter('message'):
            t = m.find('translation')
            out[(name, text_of(m.find('source')))] = (text_of(t), t.get('type') if t is not None else 'unfinished')
    return out


PLACEHOLDER = re.compile(r'%(?:L?[1-9]|n)')
# Rich-text tags only: "<keys>" in a command's help is a word to translate.
TAG = re.compile(r'</?(a|b|i|u|p|br|em|strong|span|div|h[1-6]|ul|ol|li|table|tr|td|th|code|pre|tt|sub|sup|'
                 r'font|img|hr|html|body|head|qt|nobr|small|big)(?:\s[^>]*)?/?>', re.I)
ENTITY = re.compile(r'&(?:[A-Za-z]+|#[0-9]+);')


def mnemonics(text):
    """The letters after a single & (&& is a literal ampersand; entities are not mnemonics)."""
    plain = ENTITY.sub('', text).replace('&&', '')
    return [plain[i + 1].lower() for i, c in enumerate(plain) if c == '&' and i + 1 < len(plain)]


def problems_of(key, translation, kind):
    context, source = key
    where = '%s / %r' % (context, source[:70])
    if kind in ('unfinished', 'vanished', 'obsolete'):
        return ['%s: %s' % (where, kind)]
    if not translation.strip() and source.strip():
        return ['%s: empty translation' % where]
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        found.append('%s: placeholders %s become %s' % (where, sorted(PLACEHOLDER.findall(source)),
                                                        sorted(PLACEHOLDER.findall(translation))))
    if sorted(m.lower() for m in TAG.findall(source)) != sorted(m.lower() for m in TAG.findall(translation)):
        found.append('%s: HTML tags differ' % where)
    if len(mnemonics(source)) != len(mnemonics(translation)):
        found.append('%s: %d mnemonic(s) become %d' % (where, len(mnemonics(source)), len(mnemonics(translation))))
    if source.endswith('\n') != translation.endswith('\n'):
        found.append('%s: the line end at the end is not kept' % where)
    if source.endswith('...') != (translation.endswith('...') or translation.endswith('\u2026')):
        found.append('%s: the trailing "..." is not kept' % where)
    return found


def clashes(catalogue):
    """Captions of one context with a mnemonic (menus and dialogs are one context each) that
    share its letter."""
    by_context = collections.defaultdict(lambda: collections.defaultdict(list))
    for (context, source), (translation, kind) in catalogue.items():
        letters = mnemonics(translation)
        if len(letters) == 1 and len(mnemonics(source)) == 1:
            by_context[context][letters[0]].append(translation)
    return ['%s: "%s" share the mnemonic %s' % (context, '", "'.join(texts), letter)
            for context, letters in by_context.items() for letter, texts in letters.items() if len(texts) > 1]


class CataloguesTest(unittest.TestCase):
    def test_every_message_is_translated_and_keeps_its_form(self):
        for path in CATALOGUES:
            with self.subTest(catalogue=os.path.basename(path)):
                found = []
                for key, (translation, kind) in messages(path).items():
                    found += problems_of(key, translation, kind)
                self.assertEqual(found, [], '\n'.join(found[:40]))

    def test_no_two_captions_of_a_context_share_a_mnemonic(self):
        for path in CATALOGUES:
            with self.subTest(catalogue=os.path.basename(path)):
                found = clashes(messages(path))
                self.assertEqual(found, [], '\n'.join(found))

    def test_catalogues_hold_exactly_what_the_sources_mark(self):
        work = tempfile.mkdtemp()
        try:
            fresh = os.path.join(work, 'fresh_de.ts')
            subprocess.run([LUPDATE] + OPTIONS + [SOURCES, '-ts', fresh], check=True,
                           stdout=subprocess.DEVNULL)
            wanted = set(messages(fresh))
            self.assertGreater(len(wanted), 100, 'lupdate found almost nothing: wrong options?')
            for path in CATALOGUES:
                with self.subTest(catalogue=os.path.basename(path)):
                    held = set(messages(path))
                    new = sorted(wanted - held)
                    gone = sorted(held - wanted)
                    self.assertEqual(new, [], 'not in the catalogue (run the update_translations target): %s'
                                     % '\n'.join('%s / %r' % k for k in new[:40]))
                    self.assertEqual(gone, [], 'no longer in the sources: %s'
                                     % '\n'.join('%s / %r' % k for k in gone[:40]))
        finally:
            shutil.rmtree(work)


class CheckerTest(unittest.TestCase):
    """The checks themselves find what they are meant to find."""

    def test_form_problems_are_found(self):
        cases = [
            (('C', 'Save %1 of %2'), 'Speichern %1', 'placeholders'),
            (('C', '&File'), 'Datei', 'mnemonic'),
            (('C', '<b>Bold</b>'), 'Fett', 'HTML'),
            (('C', 'a <a href="#x">link</a>'), 'ein Verweis', 'HTML'),
            (('C', 'Usage:\n'), 'Aufruf:', 'line end'),
            (('C', 'Save as PDF...'), 'Als PDF speichern', '"..."'),
            (('C', 'Open'), '', 'empty'),
        ]
        for key, translation, expected in cases:
            with self.subTest(source=key[1]):
                found = problems_of(key, translation, None)
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])
        self.assertEqual(problems_of(('C', 'Fish && &Chips %1...'), 'Fisch && &Pommes %1\u2026', None), [])
        self.assertEqual(problems_of(('C', 'run,<keys>,<columns>'), 'run,<Schl\u00fcssel>,<Spalten>', None), [])
        self.assertEqual(problems_of(('C', 'x'), 'y', 'unfinished'), ['C / \'x\': unfinished'])

    def test_a_carriage_return_is_part_of_the_text(self):
        element = ET.fromstring('<source>one.<byte value="xd"/>\ntwo</source>')
        self.assertEqual(text_of(element), 'one.\r\ntwo')

    def test_clashes_are_found_within_a_context_only(self):
        catalogue = {('Menu', '&Open'): ('Ö&ffnen', None), ('Menu', '&File'): ('&Fichier', None),
                     ('Menu', '&Save'): ('&Sichern', None), ('Other', '&Find'): ('&Finden', None),
                     ('Menu', 'A && B'): ('F && G', None)}
        self.assertEqual(clashes(catalogue), ['Menu: "Ö&ffnen", "&Fichier" share the mnemonic f'])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'])
