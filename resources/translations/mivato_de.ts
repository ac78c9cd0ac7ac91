<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>ASR-Engine konnte nicht vorbereitet werden: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>ASR-Transkription fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>Die ASR-Engine ist nicht vorbereitet. Rufe prepare() vor transcribe() auf.</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Dateitranskription konnte nicht vorbereitet werden: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Dateitranskription fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@ % · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× schneller als Echtzeit · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Nur Englisch</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Chinesisch, Kantonesisch, Englisch, Japanisch, Koreanisch</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Kann bei Stille oder sehr kurzen, leisen Aufnahmen Wörter erfinden — ein bekanntes Verhalten von Whisper, das bei dieser komprimierten Turbo-Variante (weniger Decoder-Schichten) stärker auffällt.</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Kann bei Stille oder sehr kurzen, leisen Aufnahmen Wörter erfinden — ein bekanntes Verhalten von Whisper, mit dem bei jeder kompakten Variante zu rechnen ist.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>Der Anbieter wirbt mit über 50 Sprachen, doch das Vokabular des Modells enthält überhaupt keine kyrillischen, arabischen oder indischen Schriftzeichen — russische Sprache wird in lateinische Schrift transliteriert. Wähle für diese Sprachen Whisper.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Transkription abgeschlossen</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 Datei ist fertig.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld Dateien sind fertig.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zeilenschalter</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>Maustaste %lld</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>Verbindung zum Mikrofon wird hergestellt …</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert …</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>"%@" (Begriff: nur Schreibweise/Groß- und Kleinschreibung, keine Ersetzung)</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>Agent hat eine Diktat-Ersetzung %@: %@.</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>%lld hinzugefügt</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>%lld aktualisiert</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>Agent hat %@ Diktat-Ersetzungen geändert: %@.</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>Vokabelregel entfernen: %@.</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>%lld Vokabelregeln entfernen:</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>"%@" — zu diesem Wort passt derzeit keine Regel</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>"%@" — ein Begriff: nur Korrektur von Schreibweise/Groß- und Kleinschreibung, keine Ersetzung</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>"%@" vom Datenträger entfernen und %@ freigeben.</translation>
    </message>
</context>
</TS>
