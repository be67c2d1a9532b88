<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DotquadPart</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify a value between 0 and 255.</source>
        <extracomment>%1 is the refused octet value, such as 256</extracomment>
        <translation>%1 no es válido. Especifique un valor entre 0 y 255.</translation>
    </message>
</context>
</TS>
