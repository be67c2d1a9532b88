<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DotquadPart</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify a value between 0 and 255.</source>
        <extracomment>%1 is the refused octet value, such as 256</extracomment>
        <translation>%1 ist ungültig. Bitte geben Sie einen Wert zwischen 0 und 255 an.</translation>
    </message>
</context>
</TS>
