<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleOctet</name>
    <message>
        <source>Octet %1 of 4</source>
        <extracomment>Spoken name of one field of an IPv4 address editor; %1 is its place, 1 to 4</extracomment>
        <translation>Octeto %1 de 4</translation>
    </message>
    <message>
        <source>%1, octet %2 of 4</source>
        <extracomment>Spoken name of one field of an IPv4 address editor; %1 is the editor&apos;s name, such as &quot;Gateway&quot;, %2 the field&apos;s place, 1 to 4</extracomment>
        <translation>%1, octeto %2 de 4</translation>
    </message>
    <message>
        <source>Group %1 of 8</source>
        <extracomment>Spoken name of one field of an IPv6 address editor; %1 is its place, 1 to 8</extracomment>
        <translation>Grupo %1 de 8</translation>
    </message>
    <message>
        <source>%1, group %2 of 8</source>
        <extracomment>Spoken name of one field of an IPv6 address editor; %1 is the editor&apos;s name, such as &quot;Gateway&quot;, %2 the field&apos;s place, 1 to 8</extracomment>
        <translation>%1, grupo %2 de 8</translation>
    </message>
</context>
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
    <message>
        <source>Copy Address</source>
        <extracomment>Context menu entry that copies the whole address, such as 192.168.1.20</extracomment>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>%1 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255.</source>
        <extracomment>%1 is the refused octet of a netmask, such as 250</extracomment>
        <translation>%1 no es un octeto de máscara de red válido. Especifique 0, 128, 192, 224, 240, 248, 252, 254 o 255.</translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify a value between %2 and %3.</source>
        <extracomment>%1 is the refused octet value, such as 0; %2 and %3 are the lowest and highest allowed</extracomment>
        <translation>%1 no es válido. Especifique un valor entre %2 y %3.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the values of a list in a warning, such as &quot;128, 192, 224&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify %2.</source>
        <extracomment>%1 is the refused value, such as 7; %2 the one value the field takes, such as 5</extracomment>
        <translation>%1 no es válido. Especifique %2.</translation>
    </message>
    <message>
        <source>%1 is not valid. No netmask octet lies between %2 and %3.</source>
        <extracomment>%1 is the refused value; %2 and %3 are the bounds of a range that holds no netmask octet (0, 128, 192, 224, 240, 248, 252, 254 or 255), such as 1 and 127</extracomment>
        <translation>%1 no es válido. Ningún octeto de máscara de red está entre %2 y %3.</translation>
    </message>
    <message>
        <source>%1 is not a valid netmask octet. Please specify one of %2.</source>
        <extracomment>%1 is the refused octet of a netmask, such as 250; %2 the netmask octets the field takes, such as &quot;0, 128, 192&quot;</extracomment>
        <translation>%1 no es un octeto de máscara de red válido. Especifique uno de estos valores: %2.</translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify one of %2.</source>
        <extracomment>%1 is the refused octet of a netmask, a netmask octet outside the field&apos;s range, such as 255; %2 the netmask octets the field takes, such as &quot;0, 128, 192&quot;</extracomment>
        <translation>%1 no es válido. Especifique uno de estos valores: %2.</translation>
    </message>
    <message>
        <source>%1 is not a valid netmask. The ones must come first, as in 255.255.255.0.</source>
        <extracomment>%1 is a netmask whose ones do not all come first, such as 255.0.255.0</extracomment>
        <translation>%1 no es una máscara de red válida. Los unos deben ir primero, como en 255.255.255.0.</translation>
    </message>
    <message>
        <source>%1 is not a valid prefix length. Please specify a value between 0 and 32.</source>
        <extracomment>%1 is the refused prefix length of a pasted address, such as 33</extracomment>
        <translation>%1 no es una longitud de prefijo válida. Especifique un valor entre 0 y 32.</translation>
    </message>
    <message>
        <source>%1 is not a valid prefix length. Please specify a value between 0 and 128.</source>
        <extracomment>%1 is the refused prefix length of a pasted IPv6 address, such as 129</extracomment>
        <translation>%1 no es una longitud de prefijo válida. Especifique un valor entre 0 y 128.</translation>
    </message>
    <message>
        <source>%1 is not a valid IPv6 address.</source>
        <extracomment>%1 is a pasted text that is written like an IPv6 address but is none, such as 2001:db8:::1</extracomment>
        <translation>%1 no es una dirección IPv6 válida.</translation>
    </message>
</context>
</TS>
