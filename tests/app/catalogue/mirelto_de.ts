<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A stand-in German catalogue for the guide's language test, built only while the
     program has no catalogues of its own (translations/): the program speaks a language
     only when its catalogue loads. -->
<TS version="2.1" language="de_DE">
<context>
    <name>GuideLanguageTest</name>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
</TS>
