<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DotquadPart</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify a value between 0 and 255.</source>
        <extracomment>%1 is the refused octet value, such as 256</extracomment>
        <translation>%1 não é válido. Especifique um valor entre 0 e 255.</translation>
    </message>
</context>
</TS>
