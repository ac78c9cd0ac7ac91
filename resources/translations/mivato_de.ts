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
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <source>Esc</source>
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
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>Anrufaufnahme beenden</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Mivato öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Mivato beenden</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — Aufnahme läuft</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — transkribiert</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — Anruf wird aufgenommen</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Willkommen bei Mivato</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>Eine neue Version von Mivato ist verfügbar!</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Mivato %@ ist jetzt verfügbar — du hast %@. Möchtest du die Download-Seite öffnen?</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>Du bist auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@ ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Fehler bei der Aktualisierung!</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>Die Adresse der Update-Informationen ist keine sichere (https-)Adresse: %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>Die Update-Informationen konnten nicht geladen werden: %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>Die Update-Informationen sind nicht lesbar: %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>Das angebotene Update verweist auf keine sichere (https-)Download-Seite.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laden</translation>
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
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>Auf diesem Desktop kann ein Kürzel nur eine Tastenkombination sein: Eine einzelne Sondertaste oder eine Maustaste wird als nächstliegende Kombination angeboten, die du in den Kurzbefehl-Einstellungen des Desktops ändern kannst.</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>Mivato kann in dieser Desktop-Sitzung nicht auf dein Kürzel reagieren.</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>ein anderes Mikrofon</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>Dein Mikrofon hat gewechselt — die Aufnahme läuft jetzt über %@.</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>Der Modellspeicher ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>Mivato kann das Modell nicht wechseln, während eine Aufnahme läuft.</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato konnte %@ nicht laden.</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>Audio- und Videodateien</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Mivato benötigt einen 64-Bit-Prozessor von Intel, AMD oder ARM (x86_64 oder aarch64) für die Spracherkennung auf dem Gerät. Dieser Computer wird nicht unterstützt, daher kann die App nicht starten.</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato benötigt einen Linux-Desktop mit einer X11-Sitzung. Wähle bei der Anmeldung eine X11-Sitzung und öffne Mivato dann erneut.</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato nimmt diesen Anruf auf deinem Computer auf. Die anderen Teilnehmer darüber zu informieren, liegt bei dir — vielerorts ist das gesetzlich vorgeschrieben.</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato konnte die Aufnahme nicht starten.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato hört keinen Systemton. Wenn du den Anruf gut hörst, prüfe in den Toneinstellungen, ob das Ausgabegerät dasjenige ist, über das der Anruf läuft.</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>Der Datenträger ist fast voll — die Aufnahme wurde beendet und gespeichert.</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>Der Systemton ist weg — Mivato nimmt dein Mikrofon weiter auf.</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>Das Mikrofon ist weg — Mivato nimmt die Gegenseite weiter auf.</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>Mivato wurde beendet, während dieser Anruf noch aufgenommen wurde.</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>Die Transkription wurde beim Beenden von Mivato abgebrochen. Transkribiere erneut, um sie abzuschließen.</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>Keine der beiden Spuren konnte transkribiert werden.</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>Die Aufnahme begann %lld s nach dem Kürzel — so lange brauchte das Audiogerät zum Öffnen. Was davor gesagt wurde, fehlt in der Aufnahme.</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato konnte die Aufnahme über dein Mikrofon nicht starten.</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>Das war zu kurz zum Transkribieren — halte das Kürzel gedrückt, während du sprichst.</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato konnte diese Aufnahme nicht transkribieren.</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>In dieser Aufnahme wurde nichts erkannt.</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>Es gab kein Textfeld zum Einfügen. Dein Text ist im Verlauf gespeichert.</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato darf keine Tastenanschläge senden und konnte daher nicht einfügen. Dein Text ist im Verlauf gespeichert.</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>Die App hat das Einfügen nicht angenommen. Dein Text ist im Verlauf gespeichert.</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>das Standardmikrofon des Systems</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>Dein gewähltes Mikrofon ist nicht verfügbar — die Aufnahme läuft stattdessen über %@.</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>Die Übersetzung ist nicht eingerichtet — füge einen OpenRouter-Schlüssel hinzu und wähle dann unter „Übersetzung“ ein Modell.</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato wechselt gerade das Modell — versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>Kein Sprachmodell ist bereit. Wähle eines in der Modellbibliothek.</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>Eine App belegt sie.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>Unbekannter Status „%@“ — diese Aufnahme stammt von einer neueren Version von Mivato.</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofone</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>Virtuelle Geräte</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>Systemstandard (%@)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>Beide Audioquellen sind weg — die Aufnahme wurde gespeichert.</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato konnte dem Wechsel der Audioausgabe nicht folgen — die Aufnahme wurde gespeichert.</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>Das Audioeingabegerät hat gewechselt, und die Aufnahme konnte nicht fortgesetzt werden. Das bisher Gesprochene bleibt erhalten.</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>Der überwachte Ordner „%@“ ist nicht verfügbar. Er wurde möglicherweise getrennt, gelöscht oder verschoben.</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>Die Datei hat keine Audiospur.</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>Geschützte Inhalte können nicht transkribiert werden.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>Die Datei scheint beschädigt zu sein.</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>Transkription fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>Das Transkript konnte nicht gespeichert werden: %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>Die Transkription von Links ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Netzwerkfehler: %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>Videoinformationen konnten nicht gelesen werden: %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>Das sieht nicht nach einem YouTube-Link aus</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>Video nicht verfügbar</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>Das Video ist privat</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>Das Video ist altersbeschränkt</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>Livestreams können nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>Das Video ist nur für Mitglieder</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>Das Video ist in deiner Region nicht verfügbar</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>Für dieses Video wurde keine herunterladbare Audiospur gefunden</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>Die heruntergeladene Audiodatei ist beschädigt</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>Keine Internetverbindung. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>Dieses Video konnte gerade nicht gelesen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>Das ist ein Playlist-Link — füge stattdessen den Link zu einem einzelnen Video ein</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>Füge einen Link zu einem YouTube-Video ein</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>kein Sprachmodell ist installiert — installiere eines in der Modellbibliothek</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>Dieses Installationsprogramm unterstützt das Modell %@ nicht.</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>Der Ordner für Sprachmodelle ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>Der Modell-Download wurde unterbrochen: %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>Der Modellserver ist nicht erreichbar: %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>Die Modelldatei %@ hat %lld Byte statt %lld.</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>Die Prüfsumme der Modelldatei %@ stimmt nicht.</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>Die Modelldateien in %@ fehlen oder sind unvollständig.</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>Die Dateiliste des Modell-Repositorys fehlt.</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>Der Modell-Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>Unbekannte Whisper-Variante: %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>Die Textkodierung der Datei konnte nicht bestimmt werden: Die Datei lässt sich weder als UTF-8 noch als Windows-1251 lesen. Speichere die Datei als UTF-8 und importiere sie erneut.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>Die Datei beginnt mit einer UTF-8-Bytereihenfolge-Markierung, doch die folgenden Bytes sind kein gültiges UTF-8. Speichere die Datei als UTF-8 und importiere sie erneut.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>Die Datei beginnt mit einer UTF-16-Bytereihenfolge-Markierung, doch die folgenden Bytes sind kein gültiges UTF-16. Speichere die Datei als UTF-8 und importiere sie erneut.</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>Die Textkodierung der Datei konnte nicht bestimmt werden: Einige Zeichen würden ersetzt oder gingen verloren. Speichere die Datei als UTF-8 und importiere sie erneut.</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>Die Datei scheint Text in %@ zu sein; diese Kodierung ist für ein Wörterbuch nicht zu erwarten. Speichere die Datei als UTF-8 und importiere sie erneut.</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>einer unbekannten Kodierung</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>Kostenlos (OpenRouter wählt ein kostenloses Modell)</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — schnell, kostenpflichtig</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>Das heutige kostenlose Übersetzungskontingent ist aufgebraucht — lade 10 $ OpenRouter-Guthaben auf, um ein deutlich höheres Tageslimit zu erhalten, oder warte auf das Zurücksetzen um Mitternacht UTC. Stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>Das Modell „%@“ ist nicht verfügbar — wähle unter „Übersetzung“ ein anderes. Stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>Der OpenRouter-Schlüssel konnte nicht aus dem Schlüsselbund des Systems gelesen werden — versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>Dein OpenRouter-Schlüssel wurde abgelehnt — prüfe ihn unter „Integrationen“. Stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>Dein OpenRouter-Guthaben ist negativ — lade unter „Integrationen“ Guthaben auf. Stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>Kein Anbieter stellt dieses Modell ohne Datenerfassung bereit — wähle ein anderes Modell. Stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>Die Moderation von OpenRouter hat diesen Text beanstandet — stattdessen wurde das Original eingefügt.</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>Das Modell hat die Übersetzung verweigert — stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>Die Übersetzung wurde durch das Längenlimit des Modells abgeschnitten — stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>Das Modell hat nichts Brauchbares geliefert — stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter ist gerade überlastet — stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>Es besteht keine Netzwerkverbindung — stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>Die Übersetzungsanfrage hat zu lange gedauert — stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>Bei OpenRouter ist ein Serverfehler aufgetreten — stattdessen wurde der Originaltext eingefügt.</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>1 Eintrag hinzugefügt</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>%lld Einträge hinzugefügt</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>1 Eintrag aktualisiert</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>%lld Einträge aktualisiert</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 Eintrag unverändert</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>%lld Einträge unverändert</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>1 Zeile konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>%lld Zeilen konnten nicht gelesen werden:</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>… und 1 weitere Zeile.</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>… und %lld weitere Zeilen.</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>Das Feld in Anführungszeichen wird vor dem Dateiende nicht geschlossen.</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>2 Spalten erwartet (Wort, Ersetzung), %lld gefunden.</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>Die Wortspalte ist leer.</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>Die Datei ist kein Text: Sie enthält Binärdaten. Exportiere das Vokabular als CSV und importiere es erneut.</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>Die Datei ist zu groß für ein Vokabular: Die Grenze liegt bei %lld MB. Importiere eine kleinere Datei.</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>Nichts zu importieren: Die Datei enthält keine Einträge.</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>Keine Einträge importiert.</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>Dies ist keine reguläre Datei und kann daher nicht als Vokabular importiert werden. Wähle eine CSV- oder Textdatei, die auf dem Datenträger gespeichert ist.</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>Die Datei konnte nicht gelesen werden (%@). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>Die Wortspalte enthält keinen verwertbaren Text.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>Zeile %lld: %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>Der Modellserver antwortete %lld für %@.</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>Nicht genug Speicherplatz für das Modell: %lld Bytes benötigt, %lld verfügbar.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>Mivato kann das Modell nicht wechseln, während Dateien oder Links transkribiert werden.</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato konnte das Diktat nicht starten.</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>Dein gewähltes Mikrofon ist nicht angeschlossen. Schließe es an oder wähle in den Einstellungen ein anderes.</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>Der Speicherplatz ist fast voll — gib etwas Platz frei, um einen Anruf aufzunehmen.</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>Nur normale Dateien können transkribiert werden.</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>Die Datei ist zu groß zum Transkribieren.</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>Das Wort oder die Ersetzung ist länger als %@ Zeichen.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Erkennungssprache</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Sprachen durchsuchen</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>Keine Sprache passt zu „%@“</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Wortschatz</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrationen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>Modellbibliothek</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>Anrufaufzeichnung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato konnte die Anrufaufzeichnung auf diesem Computer nicht einrichten.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>Dieses Diktat konnte nicht gelöscht werden. Versuche es erneut.</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>Noch nichts diktiert</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>Alles, was du diktierst, erscheint hier – auch alles, was Mivato nicht einfügen konnte. So gehen deine Worte nie verloren.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>Nicht eingefügt</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>Übersetzung fehlgeschlagen – Original eingefügt</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>Übersetzt mit %@</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Diktate</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Wörter pro Tag</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>In diesem Zeitraum wurde nichts diktiert.</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>Wort diktiert</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>Wörter diktiert</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>Mal gesprochen</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>Mal gesprochen</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>noch nicht gemessen</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>Letzte %lld Tage</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>Modelle durchsuchen</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>Kein Modell passt zu „%@“</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>Einen Fehler gefunden oder eine Idee?</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>Schreib uns. Jede E-Mail liest die Person, die Mivato baut. Mivato sendet keine Absturzberichte und keine Nutzungsdaten – ein Fehler, den du nicht meldest, bleibt uns unbekannt, und eine Idee, die du nicht schickst, hören wir nie.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Schreib uns</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>E-Mail-Adresse kopieren</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato konnte dein E-Mail-Programm nicht öffnen. Kopiere die Adresse und schreib uns von dort, wo du deine E-Mails liest.</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>Das geht mit deiner E-Mail mit, damit wir nicht nachfragen müssen:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>keins ausgewählt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>Für Diktieren mit Übersetzung. Dein eigener Schlüssel, deine eigene Nutzung.</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter-API-Schlüssel</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato sendet von sich aus nichts. Wenn du mit Übersetzung diktierst, geht der Text an OpenRouter und an den Anbieter des gewählten Modells. „Prüfen“ sendet deinen Schlüssel an %@; beim Öffnen von „Übersetzung“ wird die Modellliste von dort geladen. Audio verlässt diesen Computer nie.</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>Datenschutzerklärung von OpenRouter lesen</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>Der Schlüssel konnte nicht entfernt werden. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>Bestätigt. Für diesen Schlüssel wird kein kostenloses Kontingent gemeldet.</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>Heute noch %lld von %lld kostenlosen Anfragen</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>Lade einmalig 10 $ Guthaben auf, um das Tageslimit auf 1000 zu erhöhen.</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>Dieser Schlüssel wurde abgelehnt. Prüfe ihn und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>OpenRouter ist nicht erreichbar. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>Bestätigt, aber der Schlüssel konnte nicht im Schlüsselbund des Systems gespeichert werden.</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>Der gespeicherte Schlüssel konnte nicht aus dem Schlüsselbund des Systems gelesen werden.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>Übersetzungsmodell</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>Nicht in der Liste? Füge hier eine beliebige OpenRouter-Modell-ID ein</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>Platzhalter: {{source_language}}, {{target_language}}, {{text}}. Fehlt {{text}} in deinem Prompt, sendet Mivato das Transkript als eigene Nachricht direkt danach.</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>Füge deinen OpenRouter-Schlüssel unter „Integrationen“ hinzu, um zu übersetzen</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>Nur kostenlose</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>Der Mauskurzbefehl braucht eine Maustaste, keine Taste der Tastatur.</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>Dieses Kürzel braucht eine Taste der Tastatur, keine Maustaste.</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>Links- und Rechtsklick bleiben deinem Computer vorbehalten – wähle eine andere Maustaste.</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ ist bereits für „%@“ vergeben.</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super rechts</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super links</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt rechts</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>Taste %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>Dieses Kürzel reagiert nicht, solange ein anderes Programm die Tastatur belegt, zum Beispiel eine Passwortabfrage.</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>Die meisten Tastaturen melden Fn gar nicht an den Computer, daher reagiert dieses Kürzel womöglich nie.</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>Mivato drückt beim Einfügen selbst die linke Strg-Taste. Das funktioniert trotzdem, aber Strg rechts lässt mehr Spielraum für Fehler.</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>Aufnahme umschalten</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Aufnahme abbrechen</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Zum Sprechen halten</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>Maus-Kürzel</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>Anrufaufnahme</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Tasten drücken …</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Kürzel aufnehmen</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Kürzel entfernen</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>Pfad veraltet</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>Name bereits vergeben</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Bereits installiert</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>Pfad aktualisieren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>Hier ist bereits ein Eintrag namens „%@“ für einen anderen Server registriert (%@). Mivato überschreibt ihn nicht – bitte löse das selbst in der Konfigurationsdatei des Clients.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>Wartet auf Bestätigung</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>Abgelehnt (%@)</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>Werkzeug deaktiviert</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>%lld Werkzeuge, %lld destruktiv</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Konfiguration zeigen</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>Werkzeuge für Agenten freigeben</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>Konfiguration kopieren</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>Ausstehende Bestätigungen</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>Nichts wartet auf dich</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>Mivato zeigt hier eine Anfrage, sobald ein verbundener Agent eine Vokabelregel oder ein Modell entfernen möchte. Dateien zu lesen braucht keine Bestätigung: Ein Agent darf jede Datei transkribieren, die dein Benutzerkonto öffnen kann.</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato konnte diese Aktion nicht abschließen: </translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>Aktion konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>Abgelaufen – wartet nicht mehr auf eine Antwort</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>Aufrufprotokoll</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>Noch keine Aufrufe</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>Jeder Werkzeugaufruf eines verbundenen Agenten erscheint hier – wann er stattfand, welcher Agent aufrief, welches Werkzeug und wie er endete. Nie der Transkripttext selbst.</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>Wenn eingeschaltet, kann ein verbundener MCP-Client – ein KI-Agent eines Drittanbieters – die Werkzeuge unten aufrufen: Dateien und Links transkribieren, dein Vokabular lesen und bearbeiten und installierte Modelle verwalten. Mivato selbst sendet nichts irgendwohin; nur die Werkzeugaufrufe und ihre Ergebnisse werden mit diesem verbundenen Agenten ausgetauscht.</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>Agenten deinen Verlauf und deine Aufnahmen lesen lassen</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>Standardmäßig aus. Wenn eingeschaltet, kann ein verbundener Agent lesen, was du diktiert hast, die Transkripte der Dateien und Links, die du mit Mivato verarbeitet hast, und die Transkripte deiner aufgenommenen Anrufe – etwa um Wörter zu finden, die die Erkennung immer wieder falsch versteht, und daraus Vokabelregeln zu bauen. Nur lesen: Ein Agent kann nichts davon ändern oder löschen. Schaltest du es aus, antworten dieselben Werkzeuge mit einer Ablehnung.</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Verbundene Clients</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato sendet deine Daten nicht von sich aus irgendwohin. Sobald du dies aber einschaltest, nutzt ein eigenes Programm – der MCP-Client – die Werkzeuge oben, und dieses kann selbstständig aufs Netzwerk zugreifen. Was dieses Programm mit den Ergebnissen macht, liegt außerhalb von Mivatos Kontrolle.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>Destruktiv</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>Das Werkzeug des Clients ist ohne Angabe von Gründen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Aufnahme läuft …</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivato hört</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>Du bekommst</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>„%@“ wird in neuen Transkripten nicht mehr nach deiner Schreibweise geschrieben.</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>„%@“ wird in neuen Transkripten nicht mehr durch „%@“ ersetzt.</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivato bewahrt weder die Originalaufnahme noch den ursprünglichen Wortlaut auf. Das lässt sich also nicht rückgängig machen, und bereits korrigierte Transkripte bleiben, wie sie sind. Du kannst das Wort jederzeit wieder eingeben.</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Noch keine Wörter</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Füge ein Wort hinzu, das Mivato immer wieder falsch schreibt – einen Namen, eine Marke, einen Fachbegriff –, und es wird in jedem Transkript so geschrieben, wie du willst. Eine Liste kannst du jederzeit importieren.</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>jede Schreibung</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>Dieses Wort bearbeiten</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>Dieses Wort aus deinem Wortschatz löschen</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>Du bekommst – leer lassen, um nur die Schreibweise festzulegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>„%@“ bearbeiten</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>„%@“ löschen</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>Beispiel „%@“ ausprobieren</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>Dieses Beispiel in das Feld oben übernehmen</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Datei neu laden</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem sichern</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>Einige Wörter konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>Wiederholte Wörter wurden zusammengeführt</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>1 Eintrag in vocabulary.json konnte nicht gelesen werden und fehlt deshalb in der Liste unten.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>%lld Einträge in vocabulary.json konnten nicht gelesen werden und fehlen deshalb in der Liste unten.</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>Die Datei selbst ist unverändert – du kannst sie in einem Texteditor öffnen und die Einträge retten. Wenn du hier etwas sicherst, wird die Datei neu geschrieben und sie gehen endgültig verloren.</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>1 Eintrag in vocabulary.json wiederholte ein Wort, das schon in der Liste steht, und wurde deshalb zusammengeführt.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>%lld Einträge in vocabulary.json wiederholten Wörter, die schon in der Liste stehen, und wurden deshalb zusammengeführt.</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivato behält die letzte Fassung jedes Worts – die, die das Diktat ohnehin anwendet. Die Datei bleibt unverändert, bis du sicherst; beim Sichern wird sie ohne die Wiederholungen neu geschrieben.</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>Beispieldatei als „%@“ gesichert.</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>Die Beispieldatei konnte nicht gesichert werden: %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>Wortschatzdatei hier ablegen</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivato liest: %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>Beispieldatei</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>Die Zeichenkodierung der Datei wurde nicht erkannt</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Trotzdem importieren</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>Wortschatzdateien</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>Das ändert noch nichts – tippe das Wort so, wie du es geschrieben sehen willst.</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>Begriffe legen Schreibweise und Großschreibung von Wörtern fest, die Mivato schon richtig hört – neue Wörter lernt es dadurch nicht.</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>Ersatz für „%@“</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>Schreib es so, wie du es sehen willst</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>Wort hinzufügen – ein Name, eine Marke, ein Begriff</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ sichert das Paar · Esc geht zurück zum Wort</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ sichert es als Begriff · Strg+⏎ lässt dich stattdessen einen Ersatz eingeben</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>Nichts wurde gesichert: Mivato kann deine Wortschatzdatei noch immer nicht lesen.</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>Noch wurde nichts gesichert. Jetzt zu sichern würde die Einträge verwerfen, die Mivato nicht lesen konnte. Rette sie in einem Texteditor und wähle „Datei neu laden“, oder wähle „Trotzdem sichern“, um ohne sie weiterzumachen.</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>Dein Wortschatz konnte nicht gesichert werden: %@ Deine Wörter auf der Festplatte sind unverändert.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>Wortschatz ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivato konnte vocabulary.json nicht lesen. Deine Datei blieb genau so, wie sie ist – nichts wurde überschrieben –, du kannst sie also in einem Texteditor öffnen und ihren Inhalt retten. Hinzufügen, Bearbeiten und Importieren bleiben aus, bis die Datei wieder gelesen werden kann.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivato konnte den Ordner deines Wortschatzes nicht öffnen, daher können gerade keine Wörter gelesen oder gesichert werden. Das Diktat funktioniert weiter – nur ohne deinen Wortschatz.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivato konnte deinen Wortschatz nicht öffnen: %@ Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>Dieses Wort löschen?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>„%@“ wurde nicht importiert. Mivato liest: %@.</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>%lld Dateien wurden nicht importiert (%@). Mivato liest: %@.</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>„%@“ wurde übersprungen</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>%lld Dateien wurden übersprungen (%@)</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@: Mivato importiert eine Datei nach der anderen.</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>Nichts zu importieren. Lege eine Datei ab, die Mivato liest: %@.</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>„%@“ hinzugefügt.</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>„%@“ aktualisiert.</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>„%@“ ist schon in deinem Wortschatz.</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>Tippe zuerst ein Wort.</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>Schreibweise festlegen</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivato hört das Wort schon – du willst es nur auf deine Art geschrieben haben.</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>Ein Wort ersetzen</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivato hört etwas ganz anderes – tausche es gegen das richtige Wort.</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>Audio- oder Videodatei hier ablegen</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato öffnet: %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>Dateien auswählen …</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>Videolink kopieren</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>Diese Zeile aus der Liste entfernen. Das Transkript bleibt im Verlauf.</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>%@ wird transkribiert</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld Prozent</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>Videolink kopieren: %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>%@ aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>Mivato kann gerade nicht transkribieren: Die Transkriptionswarteschlange konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner auswählen …</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Abgeschlossene entfernen</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>Alle abgeschlossenen, fehlgeschlagenen und abgebrochenen Zeilen aus der Liste entfernen</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>Kein Sprachmodell installiert</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>Dateien und Links werden mit dem Modell transkribiert, das du als aktiv gewählt hast – demselben, das auch das Diktat verwendet. Installiere ein Modell in der Modellbibliothek und komm dann hierher zurück, um Dateien und Links einzureihen.</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>Zur Modellbibliothek</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>Oder einen YouTube-Link einfügen</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>„%@“ ist kein unterstütztes Format. Mivato öffnet: %@.</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>%lld Dateien haben kein unterstütztes Format (%@). Mivato öffnet: %@.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Wird transkribiert</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>Anrufaufnahme – %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Überwachter Ordner</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>Neue Dateien, die in einem von dir gewählten Ordner landen, werden automatisch eingereiht.</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>„%@“ ist nicht verfügbar. Der Ordner wurde vielleicht getrennt, gelöscht oder verschoben.</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Reiner Text (.txt)</translation>
    </message>
    <message>
        <source>SubRip (.srt)</source>
        <translation>SubRip (.srt)</translation>
    </message>
    <message>
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT (.vtt)</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato unterstützt keine der ausgewählten Dateien.</translation>
    </message>
    <message>
        <source>Zero MB</source>
        <translation>Null MB</translation>
    </message>
    <message>
        <source>%@ GB</source>
        <translation>%@ GB</translation>
    </message>
    <message>
        <source>%@ MB</source>
        <translation>%@ MB</translation>
    </message>
    <message>
        <source>Downloading — file %lld of %lld</source>
        <translation>Wird geladen — Datei %lld von %lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>Modelldateien werden gesucht …</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>Modell wird vorbereitet …</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>Das Modell braucht %@, aber nur %@ sind frei. Gib etwas Speicherplatz frei und versuche es erneut.</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>Der Download wurde unterbrochen. Ein neuer Versuch setzt dort fort, wo er aufgehört hat — du fängst nicht von vorn an.</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato erreicht den Modell-Host nicht. Meist blockiert ein Netzwerkfilter oder Firmen-Proxy die Verbindung. Ein neuer Versuch hilft erst, wenn sich das ändert — du kannst das Modell auch manuell installieren.</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>Der Modell-Host hat mit einem unerwarteten Fehler geantwortet (%lld). Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>Das geladene Modell passte nicht zu seiner Prüfsumme, daher hat Mivato es entfernt. Ein beschädigtes Modell ist schlimmer als keins. Lade es noch einmal.</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>Das installierte Modell ist unvollständig. Ein erneuter Download repariert es.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Diktieren auf dem Gerät für Linux. %@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>Deine Stimme verlässt diesen Computer nie. Dein Text bleibt auch hier — außer du schaltest selbst die Übersetzung ein.</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>Was diesen Computer verlässt</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>%@ lesen</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>Die Spracherkennung kann das Modell %@ von %@ verwenden, lizenziert unter %@.</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>Laden und Ausführen der Modelle übernimmt %@, lizenziert unter der %@.</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Whisper-Modelle laufen mit %@, lizenziert unter der %@.</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>Sprachmodell laden</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ läuft vollständig auf diesem Computer und wird dein Standardmodell. Es ist etwa %@ groß.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>Das Modell ist installiert und geprüft.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Mivato verwenden</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>Sprachmodell</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>Dein Kurzbefehl</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>Deine Stimme verlässt nie deinen Computer.</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato macht aus Sprache Text, direkt hier auf diesem Computer. Kein Konto, kein Upload, kein Server — außer du schaltest selbst die Übersetzung ein. Die Einrichtung dauert etwa eine Minute.</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>Modell-Download — einmal pro Modell, nur wenn du es in der Modellbibliothek installierst. Lädt die Modellgewichte von %@, nie von den eigenen Websites der Modellhersteller.</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Update-Prüfung — nur wenn du sie anforderst, bei %@. Lädt eine Liste der veröffentlichten Versionen; nichts über dich wird mitgeschickt. Gibt es eine neuere Version, öffnet Mivato nur ihre Download-Seite.</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Update-Prüfung — einmal am Tag, solange automatische Prüfungen eingeschaltet sind, bei %@. Lädt eine Liste der veröffentlichten Versionen; nichts über dich wird mitgeschickt. Gibt es eine neuere Version, öffnet Mivato nur ihre Download-Seite.</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>Link-Transkription — nur wenn du selbst einen Link einfügst. Sendet die Videoadresse an YouTube und lädt die Tonspur. Nichts über dich wird mitgeschickt, und der Ton wird wie jede andere Datei auf diesem Computer transkribiert.</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>Übersetzung — nur wenn du mit dem Kurzbefehl „Diktat übersetzen“ diktierst und erst nachdem du in „Integrationen“ deinen eigenen OpenRouter-Schlüssel hinzugefügt hast. Sendet den diktierten Text an %@ und an den Anbieter des gewählten Modells. Beim Öffnen des Bereichs „Übersetzung“ wird die öffentliche Modellliste von %@ geladen (kein Text und kein Schlüssel, außer du hast einen gespeichert); „Prüfen“ in „Integrationen“ sendet den Schlüssel dorthin. Ton wird nie gesendet; normales Diktieren baut keine Netzwerkverbindungen auf.</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>Was diesen Computer nie verlässt: deine Audioaufnahmen und die Dateien, die du öffnest, dein diktierter Text (außer du übersetzt ihn), dein eigenes Wörterbuch und deine Nutzungsstatistik. Die Hardwarekennungen deines Computers werden nie gesendet.</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato sendet deine Daten von sich aus nirgendwohin. Sobald du MCP einschaltest, nutzt jedoch ein separates Programm — der MCP-Client — dessen Werkzeuge, und es kann auf eigene Rechnung auf das Netzwerk zugreifen. Was dieses Programm mit den Ergebnissen macht, liegt außerhalb von Mivatos Kontrolle.</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>Der Modellordner ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>Dieses Modell wird zum ersten Mal vorbereitet</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Modell wird geladen …</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>Beim ersten Laden wird das ganze Modell von der Festplatte gelesen – das kann eine Weile dauern.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>%lld:%@ vergangen</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktives Modell</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>Mit „Automatisch“ erkennt das Modell die Sprache selbst. Eine feste Sprache verhindert, dass es in eine ähnliche Sprache abdriftet – und erspart Whisper einen Erkennungsdurchlauf.</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Modell wird heruntergeladen</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>Bewertung %@</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato bereitet noch ein anderes Modell vor.</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 Sprache</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld Sprachen</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>„%@“ wird von diesem Computer entfernt.</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>Wenn du „%@“ entfernst, funktioniert das Diktieren erst wieder, wenn du ein anderes Modell wählst. Verlauf und Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>Auch das Transkribieren von Dateien und Links hört auf – einschließlich überwachter Ordner und mit Mivato geöffneter Dateien.</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>„%@“ ist bereits installiert – aktiviere es, um weiter zu diktieren.</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>„%@“ konnte nicht entfernt werden: %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>Kein Modell installiert</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>Zum Diktieren braucht es ein Sprachmodell. Lade eines herunter, um Mivato wieder zu nutzen – alles andere, was du eingerichtet hast, ist noch da.</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>%@ auf diesem Computer belegt</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>Dieses Modell entfernen?</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Promo</source>
        <translation>Promo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>Dein Desktop hat Mivato diese Änderung nicht erlaubt. Prüfe, ob der Autostart-Ordner %@ existiert und beschreibbar ist, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivato fragt einmal täglich bei %@ nach und fragt immer, bevor etwas installiert wird.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastaturkurzbefehle</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>Keine Mikrofone gefunden. Schließe ein Mikrofon an oder prüfe deine Toneinstellungen.</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Toneinstellungen öffnen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Aufnahmefenster</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>„Automatisch“ folgt der Sprache deines Desktops. Erkennungssprachen werden pro Modell gewählt.</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>Programm aktualisieren</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>Mivato wartet ab der Anmeldung im Infobereich der Taskleiste.</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Verlauf behalten für</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>Ältere Diktate und Dateitranskripte werden automatisch gelöscht.</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>Aufnahme von %@.</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>Startet und beendet die Aufnahme</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>Verwirft die laufende Aufnahme</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>Zum Aufnehmen halten, zum Beenden loslassen</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>Tippen zum Umschalten oder halten und zum Beenden loslassen</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>Wie „Aufnahme umschalten“, aber der Text wird vor dem Einfügen übersetzt</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>Nimmt den Systemton und dein Mikrofon auf</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Kurzbefehle bleiben stumm, bis Mivato die Tastatur beobachten kann – diese Desktop-Sitzung lässt es keine globalen Tastendrücke sehen.</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>kein X11-Display antwortet, daher können Tasten weder beobachtet noch gesendet werden</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>dem X-Server fehlt die Erweiterung RECORD oder XTEST</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>dieser Wayland-Desktop bietet kein GlobalShortcuts-Portal, daher darf hier kein Programm Tasten beobachten</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>dieser Wayland-Desktop bietet kein RemoteDesktop-Portal, daher darf hier kein Programm die Einfügetasten senden</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>Tasten können hier weder beobachtet noch gesendet werden</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>Kurzbefehle und Einfügen funktionieren in dieser Desktop-Sitzung nicht: %@. Du kannst trotzdem weitermachen und Dateien transkribieren.</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>Die Prüfung pausiert, solange dieses Fenster im Hintergrund ist – hol es wieder nach vorn, dann hört Mivato wieder zu.</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato nimmt gerade auf – die Prüfung geht gleich weiter.</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato bereitet das Mikrofon noch vor – einen Moment.</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>Sag etwas – die Welle sollte sich bewegen.</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato hört dich.</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>Bei Mivato kommt überhaupt kein Ton an – die Aufnahme ist nie gestartet. Meist liegt es am Soundserver: Prüfe, ob PulseAudio oder PipeWire läuft und einen Eingang anbietet, und öffne diesen Schritt dann erneut.</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>Dieses Gerät sendet überhaupt keinen Ton – nicht einmal Stille. Prüfe, ob es angeschlossen und eingeschaltet ist, oder wähle unten einen anderen Eingang.</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>„%@“ sendet überhaupt keinen Ton – nicht einmal Stille. Prüfe, ob es angeschlossen und eingeschaltet ist, oder wähle unten einen anderen Eingang.</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>Dein Systemeingang meldet ein unbrauchbares Format (%lld Hz, %lld Kanäle), daher kann Mivato nicht davon aufnehmen. Wähle in den Toneinstellungen deines Systems einen anderen Eingang.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>„%@“ konnte nicht zur Aufnahme verwendet werden. Wähle in den Toneinstellungen deines Systems einen anderen Eingang.</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Der gewählte Eingang konnte nicht zur Aufnahme verwendet werden. Wähle in den Toneinstellungen deines Systems einen anderen Eingang.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato konnte nicht mit dem Zuhören beginnen: %@. Prüfe die Verbindung deines Mikrofons und versuche es erneut.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato konnte nicht mit dem Zuhören beginnen: %@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Prüfe dein Mikrofon</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>Sag ein paar Worte und prüfe, ob Mivato dich hört.</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>Keine Mikrofone gefunden. Schließe ein Mikrofon an oder prüfe die Toneinstellungen deines Systems.</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Kein Eingabegerät</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>Zwei Berechtigungen</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato muss dich hören und für dich tippen können. Nichts verlässt diesen Computer.</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Damit Mivato hört, was du diktierst.</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>Tastaturzugriff</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Damit Mivato deine Worte dort einfügt, wo der Cursor steht.</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>Ich habe es erlaubt – erneut prüfen</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>Kein Soundserver antwortet, oder er bietet keinen Eingang an. Schließe ein Mikrofon an oder starte den Soundserver und prüfe dann erneut.</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>Erlaube zuerst das Mikrofon.</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>„Aufnahme umschalten“ ist nicht belegt. Öffne Konfiguration → Tastaturkurzbefehle, um es festzulegen.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tippe</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>einmal, sag etwas und tippe dann erneut.</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>Das war zu kurz. Tippe den Kurzbefehl, sag etwas und tippe ihn dann erneut.</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>Es wurde nichts erkannt. Prüfe, ob das richtige Mikrofon gewählt ist, und versuche es erneut.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato konnte das Mikrofon nicht öffnen. Geh einen Schritt zurück und prüfe die Berechtigung.</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>Das Sprachmodell ist noch nicht bereit. Geh einen Schritt zurück und schließe den Download ab.</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>Probier es einmal aus</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>Das Diktieren funktioniert. Du bist fertig.</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>Deine Worte erscheinen hier.</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>Dieses Transkript hat keine Zeitangaben und kann daher nur als reiner Text gespeichert werden.</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>Der Transkriptspeicher ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>Gespeicherte Transkripte konnten nicht gelesen werden: %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>Für „%@“ wurde noch kein gespeichertes Transkript gefunden.</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>Die Datei konnte nicht gesichert werden: %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>%@ exportieren</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>Das Transkript als TXT, SRT oder VTT sichern – oder den Text kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>Erneut transkribieren</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>Das Transkript sichern oder kopieren, die Audiodateien im Dateimanager zeigen oder erneut transkribieren</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>Diese Aufnahme löschen – das Transkript und beide Tonspuren werden von diesem Computer entfernt</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>Aktionen für die Aufnahme vom %@</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>Die Aufnahme vom %@ löschen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>Für das sauberste Transkript nutze Kopfhörer. Über Lautsprecher hört dein Mikrofon auch die Gegenseite mit, und Mivato muss dieses Echo aus deiner eigenen Spur herausrechnen.</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>Noch keine Aufnahmen</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>Lege unter Einstellungen › Tastenkürzel ein Kürzel fest und drücke es während eines Anrufs. Mivato nimmt auf, was du hörst und was du sagst, und transkribiert es hier.</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>Die Audiodateien dieser Aufnahme sind nicht mehr auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>Transkribiert … %lld %%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>Anrufaufnahme %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Datei transkribieren …</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>Link einsetzen …</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>Als %@ exportieren</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>Transkription abbrechen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>Ein OpenRouter-Schlüssel besteht aus 1 bis 512 Buchstaben, Ziffern und Satzzeichen, ohne Leerzeichen, Zeilenumbrüche oder andere Zeichen.</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>Der gespeicherte Schlüssel ist nicht verwendbar, daher arbeitet die Übersetzung, als wäre kein Schlüssel festgelegt.</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>„%@“ kann nicht der überwachte Ordner sein: Er gehört zum System oder enthält Dateien anderer Personen. Wähle einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato überwacht nur die ersten %lld Ordner in „%@“. Dateien in den übrigen Ordnern werden nicht transkribiert.</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>Das laufende Mivato hat %@ von %@ Dateien nicht übernommen; sie stehen nicht in seiner Warteschlange.</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>Der Diktatverlauf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato konnte die Datei mit deinen Diktaten nicht öffnen. Sie bleiben, wo sie sind; öffne diese Ansicht erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>Die Datei ist nicht mehr da. Vielleicht wurde sie verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato ist mit zu vielen Verbindungen beschäftigt. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>„%@“ belegt sie.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Eine andere App hat die Tastatur übernommen, daher erreichen Tastendrücke nur diese App. %@ Dein Diktierkürzel startet weiterhin eine Aufnahme, aber der Text wird erst eingefügt, wenn sie die Tastatur wieder freigibt.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Eine andere App hat die Tastatur übernommen, daher erreichen Tastendrücke nur diese App. %@ Das Diktat startet weiterhin über dein Kürzel mit der Sondertaste, aber der Text wird erst eingefügt, wenn sie die Tastatur wieder freigibt.</translation>
    </message>
</context>
</TS>
