<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DotquadPart</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 is not valid. Please specify a value between 0 and 255.</source>
        <extracomment>%1 is the refused octet value, such as 256</extracomment>
        <translation>%1 无效。请指定一个介于 0 和 255 之间的值。</translation>
    </message>
</context>
</TS>
