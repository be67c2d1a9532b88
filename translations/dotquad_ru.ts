<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DotquadPart</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify a value between 0 and 255.</source>
        <extracomment>%1 is the refused octet value, such as 256</extracomment>
        <translation>Значение %1 недопустимо. Укажите значение от 0 до 255.</translation>
    </message>
</context>
</TS>
