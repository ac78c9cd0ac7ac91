<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Не удалось подготовить движок ASR: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Ошибка распознавания ASR: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>Движок ASR не подготовлен. Вызовите prepare() перед transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Не удалось подготовить расшифровку файлов: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Не удалось расшифровать файл: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>не измерено</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@ % · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× быстрее реального времени · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Только английский</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Китайский, кантонский, английский, японский, корейский</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Может придумывать слова в тишине или на очень коротких тихих записях — известная особенность Whisper, сильнее заметная в этом сжатом варианте turbo (меньше слоёв декодера).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Может придумывать слова в тишине или на очень коротких тихих записях — известная особенность Whisper, которую стоит ожидать от любого компактного варианта.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>Производитель заявляет более 50 языков, но в словаре модели вообще нет кириллических, арабских и индийских символов — русская речь выходит транслитерированной латиницей. Для этих языков выберите Whisper.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Расшифровка завершена</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 файл готов.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>Готово файлов: %lld.</translation>
    </message>
</context>
</TS>
