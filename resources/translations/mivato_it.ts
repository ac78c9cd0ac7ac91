<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Impossibile preparare il motore ASR: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Trascrizione ASR non riuscita: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>Il motore ASR non è pronto. Chiama prepare() prima di transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Impossibile preparare il trascrittore di file: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Trascrizione del file non riuscita: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× più veloce del tempo reale · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Solo inglese</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Cinese, cantonese, inglese, giapponese, coreano</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Può inventare parole durante il silenzio o in clip molto brevi e a basso volume — un comportamento noto di Whisper, più evidente in questa variante turbo compressa (meno livelli del decoder).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Può inventare parole durante il silenzio o in clip molto brevi e a basso volume — un comportamento noto di Whisper, da aspettarsi da qualsiasi variante compatta.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>Il fornitore dichiara oltre 50 lingue, ma il vocabolario del modello non contiene affatto caratteri cirillici, arabi o indiani — il parlato russo viene traslitterato in caratteri latini. Scegli Whisper per queste lingue.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Trascrizione completata</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 file è pronto.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld file sono pronti.</translation>
    </message>
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>Su questo desktop una scorciatoia può essere solo una combinazione di tasti: un singolo tasto modificatore o un pulsante del mouse viene proposto come la combinazione più vicina, che puoi cambiare nelle impostazioni delle scorciatoie del desktop.</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>Mivato non riesce a rilevare la tua scorciatoia in questa sessione desktop.</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>un altro microfono</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>Il microfono è cambiato — ora si registra con %@.</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>L’archivio dei modelli non è disponibile.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>Mivato non può cambiare modello durante una registrazione.</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato non è riuscito a caricare %@.</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>Sei aggiornato!</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@ è la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Errore di aggiornamento!</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>È disponibile una nuova versione di Mivato!</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Mivato %@ è ora disponibile — tu hai la %@. Vuoi aprire la pagina di download?</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — registrazione</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — trascrizione</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — registrazione di una chiamata</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>Interrompi registrazione chiamata</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Apri Mivato</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Esci da Mivato</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Trascrizione…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>File audio e video</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Benvenuto in Mivato</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Mivato richiede un processore Intel, AMD o ARM a 64 bit (x86_64 o aarch64) per il riconoscimento vocale sul dispositivo. Questo computer non è supportato, quindi l’app non può avviarsi.</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato richiede un desktop Linux con una sessione X11. Scegli una sessione X11 all’accesso, poi riapri Mivato.</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>L’indirizzo delle informazioni di aggiornamento non è sicuro (https): %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>Impossibile scaricare le informazioni di aggiornamento: %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Il server degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>Le informazioni di aggiornamento non sono leggibili: %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>L’aggiornamento proposto non rimanda a una pagina di download sicura (https).</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato registrerà questa chiamata sul tuo computer. Spetta a te avvisare gli altri partecipanti che vengono registrati — in molti luoghi è obbligatorio per legge.</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato non è riuscito ad avviare la registrazione.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato non sente l’audio di sistema. Se senti bene la chiamata, controlla nelle impostazioni audio che il dispositivo di uscita sia quello usato dalla chiamata.</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>Il disco è quasi pieno — la registrazione è stata interrotta e salvata.</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>L’audio di sistema è sparito — Mivato continua a registrare il tuo microfono.</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>Il microfono è sparito — Mivato continua a registrare l’altra parte.</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>Mivato si è chiuso mentre questa chiamata era ancora in registrazione.</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>La trascrizione si è interrotta alla chiusura di Mivato. Trascrivi di nuovo per completarla.</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>Non è stato possibile trascrivere nessuna delle due tracce.</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>La registrazione è iniziata %lld s dopo la scorciatoia — il dispositivo audio ha impiegato questo tempo ad aprirsi. Quanto detto prima non è nella registrazione.</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato non è riuscito ad avviare la registrazione dal microfono.</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>Troppo breve per la trascrizione — tieni premuta la scorciatoia mentre parli.</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato non è riuscito a trascrivere questa registrazione.</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>In questa registrazione non è stato riconosciuto nulla.</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>Non c’era nessun campo di testo in cui incollare. Il testo è salvato nella Cronologia.</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato non ha il permesso di inviare sequenze di tasti, quindi non ha potuto incollare. Il testo è salvato nella Cronologia.</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>L’app non ha accettato l’incolla. Il testo è salvato nella Cronologia.</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>il microfono predefinito di sistema</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>Il microfono scelto non è disponibile — si registra invece con %@.</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>La traduzione non è configurata — aggiungi una chiave OpenRouter, poi scegli un modello in Traduzione.</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato sta cambiando modello — riprova tra un momento.</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>Nessun modello vocale è pronto. Scegline uno nella libreria dei modelli.</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>Un’app la sta usando.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>Stato sconosciuto «%@» — questa registrazione è stata creata da una versione più recente di Mivato.</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>Rimuovi la regola di vocabolario: %@.</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>Rimuovi %lld regole di vocabolario:</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>«%@» — al momento nessuna regola corrisponde a questa parola</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>«%@» — un termine: solo correzione di ortografia/maiuscole, nessuna sostituzione</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>Rimuovi «%@» dal disco, liberando %@.</translation>
    </message>
    <message>
        <source>added</source>
        <translation>aggiunto</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>«%@» (termine: solo ortografia/maiuscole, nessuna sostituzione)</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>L’agente ha %@ una sostituzione di dettatura: %@.</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>%lld aggiunte</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>%lld aggiornate</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>L’agente ha modificato %@ sostituzioni di dettatura: %@.</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Microfoni</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>Dispositivi virtuali</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>Predefinito di sistema (%@)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>Entrambe le sorgenti audio sono sparite — la registrazione è stata salvata.</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato non è riuscito a seguire il cambio di uscita audio — la registrazione è stata salvata.</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>Il dispositivo di ingresso audio è cambiato e la registrazione non è potuta riprendere. Quanto detto finora è stato conservato.</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>La cartella monitorata «%@» non è disponibile. Potrebbe essere stata scollegata, eliminata o spostata.</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>Il file non ha una traccia audio.</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>I contenuti protetti non possono essere trascritti.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Questo formato di file non è supportato.</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>Il file sembra danneggiato.</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>Trascrizione non riuscita.</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>Impossibile salvare la trascrizione: %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>La trascrizione dei link non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Errore di rete: %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>Impossibile leggere le informazioni del video: %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>Questo non sembra un link di YouTube</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>Video non disponibile</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>Il video è privato</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>Il video ha limiti di età</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>Impossibile scaricare una diretta</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>Il video è riservato agli iscritti</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>Il video non è disponibile nella tua area geografica</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>Nessuna traccia audio scaricabile trovata per questo video</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>Il file audio scaricato è danneggiato</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>Nessuna connessione a Internet. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>Impossibile leggere questo video al momento. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>Questo è il link di una playlist — incolla invece il link di un singolo video</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>Incolla il link di un video di YouTube</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 settimane</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Per sempre</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>nessun modello vocale installato — installane uno dalla libreria dei modelli</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>Questo programma di installazione non gestisce il modello %@.</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>La cartella dei modelli vocali non è disponibile.</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>Il download del modello è stato interrotto: %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>Il server del modello non è raggiungibile: %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>Il file del modello %@ ha %lld byte invece di %lld.</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>Il file del modello %@ non ha superato la verifica del checksum.</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>I file del modello in %@ mancano o sono incompleti.</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>Manca l’elenco dei file del repository del modello.</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>Il download del modello è stato annullato.</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>Variante di Whisper non riconosciuta: %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>Impossibile determinare la codifica del file: non si legge come testo in UTF-8 né in Windows-1251. Salva il file in UTF-8 e importalo di nuovo.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>Il file inizia con un byte order mark UTF-8, ma i byte successivi non sono UTF-8 valido. Salva il file in UTF-8 e importalo di nuovo.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>Il file inizia con un byte order mark UTF-16, ma i byte successivi non sono UTF-16 valido. Salva il file in UTF-8 e importalo di nuovo.</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>Impossibile determinare la codifica del file: alcuni caratteri verrebbero sostituiti o persi. Salva il file in UTF-8 e importalo di nuovo.</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>Il file sembra testo in %@, una codifica non prevista per un dizionario. Salva il file in UTF-8 e importalo di nuovo.</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>una codifica sconosciuta</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>Gratuito (OpenRouter sceglie un modello gratuito)</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — veloce, a pagamento</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>La quota di traduzione gratuita di oggi è esaurita — aggiungi 10 $ di crediti OpenRouter per un limite giornaliero molto più alto, oppure attendi il ripristino a mezzanotte UTC. È stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>Il modello «%@» non è disponibile — scegline un altro in Traduzione. È stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>Impossibile leggere la chiave OpenRouter dal portachiavi di sistema — riprova tra un momento.</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>La tua chiave OpenRouter è stata rifiutata — controllala in Integrazioni. È stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>Il tuo saldo OpenRouter è negativo — aggiungi crediti in Integrazioni. È stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>Nessun fornitore offre questo modello senza raccogliere dati — scegli un altro modello. È stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>La moderazione di OpenRouter ha segnalato questo testo — è stato inserito l’originale.</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>Il modello si è rifiutato di tradurre — è stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>La traduzione è stata troncata dal limite di lunghezza del modello — è stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>Il modello non ha restituito nulla di utilizzabile — è stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter è sovraccarico in questo momento — è stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>Nessuna connessione di rete — è stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>La richiesta di traduzione è scaduta — è stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>OpenRouter ha avuto un errore del server — è stato inserito il testo originale.</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>1 voce aggiunta</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>%lld voci aggiunte</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>1 voce aggiornata</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>%lld voci aggiornate</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 voce invariata</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>%lld voci invariate</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>Impossibile leggere 1 riga:</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>Impossibile leggere %lld righe:</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…e 1 altra riga.</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…e altre %lld righe.</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>Il campo tra virgolette non viene mai chiuso prima della fine del file.</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>Previste 2 colonne (parola, sostituzione), trovate %lld.</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>La colonna delle parole è vuota.</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>Il file non è testo: contiene dati binari. Esporta il vocabolario in CSV e importalo di nuovo.</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>Il file è troppo grande per un vocabolario: il limite è %lld MB. Importa un file più piccolo.</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>Niente da importare: il file non contiene voci.</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>Nessuna voce importata.</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>Non è un file normale, quindi non può essere importato come vocabolario. Scegli un file CSV o di testo salvato sul disco.</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>Impossibile leggere il file (%@). Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>La colonna delle parole non contiene testo utilizzabile.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>Mouse %lld</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>Connessione al microfono…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>Riga %lld: %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>Il server dei modelli ha risposto %lld per %@.</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>Spazio su disco insufficiente per il modello: servono %lld byte, disponibili %lld.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>Mivato non può cambiare modello mentre trascrive file o link.</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato non è riuscito ad avviare la dettatura.</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>Il microfono scelto non è collegato. Collegalo o scegline un altro nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>Il disco è quasi pieno: libera un po’ di spazio per registrare una chiamata.</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>Si possono trascrivere solo file normali.</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>Il file è troppo grande per essere trascritto.</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>La parola o la sostituzione supera i %@ caratteri.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Lingua di riconoscimento</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Cerca lingue</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>Nessuna lingua corrisponde a “%@”</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabolario</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrazioni</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>Libreria dei modelli</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>La registrazione delle chiamate non è disponibile</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato non è riuscito a configurare la registrazione delle chiamate su questo computer.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>Impossibile eliminare questa dettatura. Riprova.</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>Ancora nessuna dettatura</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>Tutto ciò che detti compare qui, anche ciò che Mivato non è riuscito a incollare, così le tue parole non vanno mai perse.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Incollato</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>Non incollato</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>Traduzione non riuscita: inserito l’originale</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>Tradotto con %@</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Dettature</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Parole al giorno</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>Nessuna dettatura in questo periodo.</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>parola dettata</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>parole dettate</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>volta che hai parlato</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>volte che hai parlato</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>parole al minuto</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>non ancora misurata</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>Ultimi %lld giorni</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La settimana scorsa</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Il mese scorso</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>Cerca modelli</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>Nessun modello corrisponde a “%@”</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificata</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>Hai trovato un bug o hai un'idea?</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>Scrivici. Ogni email viene letta dalla persona che sviluppa Mivato. Mivato non invia rapporti sugli arresti anomali né dati di utilizzo, quindi un bug che non segnali è un bug che non conosciamo, e un'idea che non invii è un'idea che non sentiremo mai.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Scrivici</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copia email</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato non è riuscito ad aprire la tua app di posta. Copia l'indirizzo e scrivici da dove leggi la tua posta.</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>Questo viene inviato con la tua email, così non dobbiamo chiedertelo:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>nessuno selezionato</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>Alimenta la dettatura con traduzione. La tua chiave, il tuo utilizzo.</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Chiave API di OpenRouter</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Rimuovi chiave</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato non invia nulla di sua iniziativa. Quando detti con traduzione, il testo va a OpenRouter e al fornitore del modello scelto. Verifica invia la tua chiave a %@; aprendo Traduzione l'elenco dei modelli viene scaricato da lì. L'audio non lascia mai questo computer.</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>Leggi l'informativa sulla privacy di OpenRouter</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>Impossibile rimuovere la chiave. Riprova.</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>Verificata. Per questa chiave non viene indicata una quota gratuita.</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>Oggi restano %lld di %lld richieste gratuite</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>Aggiungi una volta 10 $ di crediti per portare il limite giornaliero a 1000.</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>Questa chiave è stata rifiutata. Controllala e riprova.</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>Impossibile raggiungere OpenRouter. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>Verificata, ma non è stato possibile salvare la chiave nel portachiavi di sistema.</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>Impossibile leggere la chiave salvata dal portachiavi di sistema.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>Modello di traduzione</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>Non è nell'elenco? Incolla qui qualsiasi id di modello OpenRouter</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>Segnaposto: {{source_language}}, {{target_language}}, {{text}}. Se il prompt omette {{text}}, Mivato invia la trascrizione come messaggio separato subito dopo.</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>Aggiungi la tua chiave OpenRouter in Integrazioni per tradurre</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>Solo gratuiti</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>La scorciatoia del mouse richiede un pulsante del mouse, non un tasto.</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>Questa scorciatoia richiede un tasto della tastiera, non un tasto del mouse.</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>Il clic sinistro e destro restano al computer: scegli un altro tasto del mouse.</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ è già assegnato a %@.</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super destro</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super sinistro</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maiusc sinistro</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maiusc destro</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt sinistro</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt destro</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl sinistro</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl destro</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>Tasto %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>Questa scorciatoia non funziona mentre un altro programma tiene la tastiera, per esempio una richiesta di password.</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>La maggior parte delle tastiere non comunica mai Fn al computer, quindi questa scorciatoia potrebbe non funzionare mai.</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>Mivato preme da solo Ctrl sinistro quando incolla. Funziona comunque, ma Ctrl destro lascia più margine di errore.</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>Avvia/interrompi registrazione</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Premi per parlare</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>Scorciatoia del mouse</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>Registrazione chiamate</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Premi i tasti…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Registra scorciatoia</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Cancella scorciatoia</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>Percorso non aggiornato</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>Nome già in uso</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Già installato</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>Aggiorna percorso</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>Qui è già registrata una voce chiamata “%@” per un altro server (%@). Mivato non la sovrascriverà: dovrai risolvere manualmente nel file di configurazione del client.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>In attesa di conferma</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>Negato (%@)</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>strumento disattivato</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>%lld strumenti, %lld distruttivi</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Mostra configurazione</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>Rendi disponibili gli strumenti agli agenti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>Copia configurazione</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>Conferme in sospeso</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>Nulla in attesa</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>Mivato mostrerà qui una richiesta ogni volta che un agente collegato chiede di rimuovere una regola del vocabolario o un modello. La lettura dei file non richiede conferma: un agente può trascrivere qualsiasi file che il tuo account può aprire.</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato non è riuscito a completare questa azione: </translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>Impossibile completare questa azione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>Scaduta: non attende più una risposta</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Nega</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>Registro delle chiamate</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>Ancora nessuna chiamata</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>Ogni chiamata a uno strumento fatta da un agente collegato compare qui: quando è avvenuta, quale agente l’ha fatta, quale strumento e come è finita. Mai il testo della trascrizione.</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>Se attivo, un client MCP collegato (un agente IA di terze parti) può chiamare gli strumenti qui sotto: trascrivere file e link, leggere e modificare il tuo vocabolario e gestire i modelli installati. Mivato di per sé non invia nulla da nessuna parte; con quell’agente vengono scambiate solo le chiamate agli strumenti e i loro risultati.</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>Consenti agli agenti di leggere cronologia e registrazioni</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>Disattivato per impostazione predefinita. Se attivo, un agente collegato può leggere ciò che hai dettato, le trascrizioni di file e link elaborati con Mivato e quelle delle chiamate che hai registrato, ad esempio per individuare le parole che il riconoscimento continua a sbagliare e creare regole del vocabolario. Sola lettura: un agente non può modificare né eliminare nulla. Se lo disattivi, gli stessi strumenti rispondono con un rifiuto.</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Client collegati</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato non invia i tuoi dati da nessuna parte di sua iniziativa. Ma una volta attivato, gli strumenti qui sopra vengono usati da un programma separato, il client MCP, che può accedere alla rete per conto proprio. Ciò che quel programma fa con i risultati è fuori dal controllo di Mivato.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>Distruttivo</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>Lo strumento del client non è riuscito senza indicarne il motivo.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Registrazione…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivato sente</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>Ottieni</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>“%@” non verrà più scritto a modo tuo nelle nuove trascrizioni.</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>“%@” non verrà più sostituito con “%@” nelle nuove trascrizioni.</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivato non conserva copie dell’audio o del testo originali, quindi non si può annullare, e le trascrizioni già corrette restano come sono. Puoi sempre digitare di nuovo la parola.</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Ancora nessuna parola</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Aggiungi una parola che Mivato continua a scrivere male — un nome, un marchio, un termine — e sarà scritta a modo tuo in ogni trascrizione. Puoi importare un elenco in qualsiasi momento.</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>qualsiasi maiuscola</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>Modifica questa parola</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>Elimina questa parola dal tuo vocabolario</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>Ottieni — lascia vuoto per correggere solo la grafia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Modifica “%@”</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>Elimina “%@”</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>Prova l’esempio “%@”</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>Inserisci questo esempio nel campo sopra</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Ricarica il file</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Salva comunque</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>Alcune parole non sono state lette</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>Le parole ripetute sono state unite</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>1 voce di vocabulary.json non è stata letta, quindi manca dall’elenco qui sotto.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>%lld voci di vocabulary.json non sono state lette, quindi mancano dall’elenco qui sotto.</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>Il file in sé è intatto: puoi aprirlo in un editor di testo e recuperarle. Salvare qualsiasi cosa qui riscrive il file e le elimina per sempre.</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>1 voce di vocabulary.json ripeteva una parola già nell’elenco, quindi è stata unita.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>%lld voci di vocabulary.json ripetevano parole già nell’elenco, quindi sono state unite.</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivato tiene l’ultima versione di ogni parola, quella che la dettatura applica, unita o no. Il file resta intatto finché non salvi; salvando viene riscritto senza le ripetizioni.</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>File di esempio salvato come “%@”.</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>Impossibile salvare il file di esempio: %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>Trascina qui un file di vocabolario</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivato legge: %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>File di esempio</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>Impossibile rilevare la codifica del file</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Importa comunque</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>File di vocabolario</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>Per ora non cambia nulla: digita la parola come vuoi vederla scritta.</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>I termini fissano grafia e maiuscole di parole che Mivato sente già correttamente: non gli insegnano parole nuove.</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>Sostituzione di “%@”</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>Scrivilo come vuoi vederlo</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>Aggiungi una parola: un nome, un marchio, un termine</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ salva la coppia · Esc torna alla parola</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ lo salva come termine · Ctrl+⏎ ti fa digitare una sostituzione</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>Non è stato salvato nulla: Mivato non riesce ancora a leggere il tuo file di vocabolario.</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>Non è stato ancora salvato nulla. Salvare ora eliminerebbe le voci che Mivato non è riuscito a leggere. Recuperale in un editor di testo e scegli Ricarica il file, oppure scegli Salva comunque per continuare senza.</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>Impossibile salvare il vocabolario: %@ Le tue parole sul disco sono invariate.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>Il vocabolario non è disponibile</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivato non è riuscito a leggere vocabulary.json. Il file è rimasto esattamente com’è — non è stato sovrascritto nulla — quindi puoi aprirlo in un editor di testo e recuperarne il contenuto. Aggiunta, modifica e importazione restano disattivate finché il file non sarà di nuovo leggibile.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivato non è riuscito ad aprire la cartella del tuo vocabolario, quindi al momento non è possibile leggere o salvare parole. La dettatura continua a funzionare, solo senza il tuo vocabolario.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivato non è riuscito ad aprire il tuo vocabolario: %@ Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>Eliminare questa parola?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>“%@” non è stato importato. Mivato legge: %@.</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>%lld file non sono stati importati (%@). Mivato legge: %@.</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>“%@” è stato saltato</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>%lld file sono stati saltati (%@)</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@: Mivato importa un file alla volta.</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>Niente da importare. Trascina un file che Mivato legge: %@.</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>“%@” aggiunta.</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>“%@” aggiornata.</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>“%@” è già nel tuo vocabolario.</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>Digita prima una parola.</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>Correggi la grafia</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivato sente già la parola: vuoi solo che sia scritta a modo tuo.</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>Sostituisci una parola</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivato sente tutt’altro: sostituiscilo con la parola giusta.</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>Trascina qui un file audio o video</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato apre: %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>Copia link del video</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>Rimuovi questa riga dall’elenco. La trascrizione resta nella cronologia.</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>Trascrizione di %@</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld percento</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>Copia il link del video: %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>Rimuovi %@ dall’elenco</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>Mivato non può trascrivere ora: non è stato possibile configurare la coda di trascrizione.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Cancella completati</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>Rimuovi dall’elenco tutte le righe completate, non riuscite e annullate</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>Nessun modello vocale installato</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>File e link vengono trascritti con il modello che hai scelto come attivo, lo stesso usato dalla dettatura. Installa un modello nella libreria dei modelli, poi torna qui per mettere in coda file e link.</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>Vai alla libreria dei modelli</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>Oppure incolla un link di YouTube</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>“%@” non è in un formato supportato. Mivato apre: %@.</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>%lld file non sono in un formato supportato (%@). Mivato apre: %@.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>Registrazione della chiamata — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Cartella monitorata</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>I nuovi file inseriti in una cartella a tua scelta vengono messi in coda automaticamente.</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>“%@” non è disponibile. Potrebbe essere stata scollegata, eliminata o spostata.</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Testo semplice (.txt)</translation>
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
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato non supporta nessuno dei file selezionati.</translation>
    </message>
    <message>
        <source>Zero MB</source>
        <translation>Zero MB</translation>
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
        <translation>Download in corso — file %lld di %lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>Ricerca dei file del modello…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>Preparazione del modello…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>Il modello richiede %@, ma sono liberi solo %@. Libera un po’ di spazio e riprova.</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>Il download è stato interrotto. Riprovando riprende da dove si era fermato: non ricominci da capo.</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato non riesce a raggiungere l’host dei modelli. Di solito significa che un filtro di rete o un proxy aziendale lo blocca. Riprovare non servirà finché la situazione non cambia: puoi anche installare il modello manualmente.</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>L’host dei modelli ha risposto con un errore imprevisto (%lld). Riprova tra un momento.</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>Il modello scaricato non corrispondeva al suo checksum, quindi Mivato lo ha rimosso. Un modello danneggiato è peggio di nessuno. Prova a scaricarlo di nuovo.</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>Il modello installato è incompleto. Scaricarlo di nuovo lo riparerà.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Il download è stato annullato.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versione %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Dettatura sul dispositivo per Linux. %@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>La tua voce non lascia mai questo computer. Anche il tuo testo resta qui, a meno che tu non attivi la traduzione.</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>Cosa lascia questo computer</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>Leggi la %@</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>Il riconoscimento vocale può usare il modello %@ di %@, con licenza %@.</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>Il caricamento e l’inferenza dei modelli usano %@, con licenza %@.</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>I modelli Whisper vengono eseguiti con %@, con licenza %@.</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>Scarica il modello vocale</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ funziona interamente su questo computer e diventa il tuo modello predefinito. Occupa circa %@.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>Il modello è installato e verificato.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Inizia a usare Mivato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>Modello vocale</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>La tua scorciatoia</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>La tua voce non lascia mai il tuo computer.</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato trasforma la voce in testo proprio qui, su questo computer. Nessun account, nessun caricamento, nessun server, a meno che tu non attivi la traduzione. La configurazione richiede circa un minuto.</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>Download dei modelli — una volta per modello, solo quando scegli di installarlo nella libreria dei modelli. Scarica i pesi del modello da %@, mai dai siti dei produttori dei modelli.</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Controllo aggiornamenti — solo quando lo richiedi, verso %@. Scarica un elenco delle versioni pubblicate e con la richiesta non viene inviato nulla su di te. Se c’è una versione più recente, Mivato apre solo la sua pagina di download.</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Controllo aggiornamenti — una volta al giorno finché i controlli automatici sono attivi, verso %@. Scarica un elenco delle versioni pubblicate e con la richiesta non viene inviato nulla su di te. Se c’è una versione più recente, Mivato apre solo la sua pagina di download.</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>Trascrizione di link — solo quando incolli tu un link. Invia l’indirizzo del video a YouTube e ne scarica la traccia audio. Con la richiesta non viene inviato nulla su di te e l’audio viene trascritto su questo computer come qualsiasi altro file.</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>Traduzione — solo quando detti con la scorciatoia Traduci dettatura e solo dopo aver aggiunto la tua chiave OpenRouter in Integrazioni. Invia il testo dettato a %@ e al fornitore del modello scelto. Aprendo la sezione Traduzione viene scaricato l’elenco pubblico dei modelli da %@ (nessun testo e nessuna chiave, salvo che tu ne abbia salvata una); Verifica in Integrazioni invia lì la chiave. L’audio non viene mai inviato; la dettatura normale non effettua chiamate di rete.</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>Cosa non lascia mai questo computer: il tuo audio e i file che apri, il testo dettato (a meno che tu non lo traduca), il tuo dizionario personalizzato e le statistiche di utilizzo. Gli identificativi hardware del tuo computer non vengono mai inviati.</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato non invia i tuoi dati da nessuna parte di sua iniziativa. Ma quando attivi MCP, i suoi strumenti vengono usati da un programma separato — il client MCP — che può accedere alla rete per conto proprio. Quello che quel programma fa con i risultati è fuori dal controllo di Mivato.</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>La cartella dei modelli non è disponibile.</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>Preparazione di questo modello per la prima volta</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Caricamento del modello…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>Il primo caricamento legge l’intero modello dal disco: può richiedere un po’ di tempo.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>%lld:%@ trascorsi</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modello attivo</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>Con Automatico il modello riconosce da solo la lingua. Sceglierne una gli evita di scivolare in una lingua simile e risparmia a Whisper un passaggio di rilevamento.</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Download del modello</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>Punteggio %@</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato sta ancora preparando un altro modello.</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 lingua</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld lingue</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>«%@» verrà rimosso da questo computer.</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>Rimuovendo «%@» la dettatura smette di funzionare finché non scegli un altro modello. Cronologia e impostazioni restano.</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>Si ferma anche la trascrizione di file e link, comprese le cartelle monitorate e i file aperti con Mivato.</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>«%@» è già installato: attivalo per continuare a dettare.</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>Impossibile rimuovere «%@»: %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>Nessun modello installato</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>La dettatura ha bisogno di un modello vocale. Scaricane uno per tornare a usare Mivato: nient’altro di ciò che hai configurato è andato perso.</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>%@ occupati su questo computer</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>Rimuovere questo modello?</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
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
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>Il desktop non ha permesso a Mivato di modificare questa impostazione. Verifica che la cartella di avvio automatico %@ esista e sia scrivibile, poi riprova.</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivato controlla %@ una volta al giorno e chiede sempre prima di installare qualcosa.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>Nessun microfono trovato. Collega un microfono o controlla le impostazioni audio.</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Apri impostazioni audio</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Finestra di registrazione</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>Automatico segue la lingua del desktop. Le lingue di riconoscimento si scelgono per ogni modello.</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>Aggiorna l’applicazione</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>Mivato resta in attesa nell’area di notifica fin dall’accesso.</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Conserva la cronologia per</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>Le dettature e le trascrizioni di file più vecchie vengono eliminate automaticamente.</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>Registrazione da %@.</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>Avvia e interrompe la registrazione</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>Scarta la registrazione in corso</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>Tieni premuto per registrare, rilascia per finire</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>Tocca per attivare o disattivare, oppure tieni premuto e rilascia per finire</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>Come «Avvia/interrompi registrazione», ma il testo viene tradotto prima di essere inserito</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>Registra l’audio di sistema e il tuo microfono</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Le scorciatoie restano mute finché Mivato non può osservare la tastiera: questa sessione desktop non gli permette di vedere i tasti premuti a livello globale.</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>nessun display X11 risponde, quindi i tasti non possono essere né osservati né inviati</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>al server X manca l’estensione RECORD o XTEST</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>questo desktop Wayland non offre il portale GlobalShortcuts, quindi nessun programma può osservare i tasti qui</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>questo desktop Wayland non offre il portale RemoteDesktop, quindi nessun programma può inviare qui i tasti per incollare</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>qui i tasti non possono essere né osservati né inviati</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>Scorciatoie e incolla non possono funzionare in questa sessione desktop: %@. Puoi comunque proseguire e trascrivere file.</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>Il controllo è in pausa mentre questa finestra è in secondo piano: riportala in primo piano e Mivato ricomincerà ad ascoltare.</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato sta registrando in questo momento: il controllo riprenderà tra poco.</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato sta ancora preparando il microfono, un momento.</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>Di’ qualcosa: l’onda dovrebbe muoversi.</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato ti sente.</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>A Mivato non arriva alcun audio: la registrazione non è mai partita. Di solito dipende dal server audio: verifica che PulseAudio o PipeWire sia in esecuzione e mostri un ingresso, poi riapri questo passaggio.</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>Questo dispositivo non invia alcun suono, nemmeno silenzio. Verifica che sia collegato e acceso, oppure scegli un altro ingresso qui sotto.</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>«%@» non invia alcun suono, nemmeno silenzio. Verifica che sia collegato e acceso, oppure scegli un altro ingresso qui sotto.</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>L’ingresso di sistema riporta un formato inutilizzabile (%lld Hz, %lld canali), quindi Mivato non può registrare da esso. Scegli un altro ingresso nelle impostazioni audio del sistema.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Non è stato possibile usare «%@» per registrare. Scegli un altro ingresso nelle impostazioni audio del sistema.</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Non è stato possibile usare l’ingresso selezionato per registrare. Scegli un altro ingresso nelle impostazioni audio del sistema.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato non è riuscito a iniziare l’ascolto: %@. Controlla il collegamento del microfono e riprova.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato non è riuscito a iniziare l’ascolto: %@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Controlla il microfono</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>Di’ qualche parola e verifica che Mivato ti senta.</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo di ingresso</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>Nessun microfono trovato. Collega un microfono o controlla le impostazioni audio del sistema.</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Nessun dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>Due autorizzazioni</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato deve sentirti e scrivere per te. Nulla lascia questo computer.</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Così Mivato può sentire ciò che detti.</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>Accesso alla tastiera</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Così Mivato può incollare le tue parole dove si trova il cursore.</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>L’ho consentito: controlla di nuovo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>Nessun server audio risponde, oppure non mostra alcun ingresso. Collega un microfono o avvia il server audio, poi controlla di nuovo.</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>Consenti prima il microfono.</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>«Attiva/disattiva registrazione» non è assegnato. Apri Configurazione → Scorciatoie da tastiera per impostarlo.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Premi</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>una volta, di’ qualcosa, poi premi di nuovo.</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>Era troppo breve. Premi la scorciatoia, di’ qualcosa, poi premila di nuovo.</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>Non è stato riconosciuto nulla. Verifica che sia selezionato il microfono giusto e riprova.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato non è riuscito ad aprire il microfono. Torna indietro di un passaggio e controlla l’autorizzazione.</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>Il modello vocale non è ancora pronto. Torna indietro di un passaggio e completa il download.</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>Prova una volta</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>La dettatura funziona. Hai finito.</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>Le tue parole appariranno qui.</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>Questa trascrizione non ha indicazioni temporali, quindi può essere salvata solo come testo semplice.</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>L’archivio delle trascrizioni non è disponibile.</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>Impossibile leggere le trascrizioni salvate: %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>Non c’è ancora nessuna trascrizione salvata per «%@».</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>Impossibile salvare il file: %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Esporta %@</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>Salva la trascrizione come TXT, SRT o VTT, oppure copia il testo</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>Trascrivi di nuovo</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>Salva o copia la trascrizione, mostra l’audio nel file manager o trascrivi di nuovo</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>Elimina questa registrazione: la trascrizione e le due tracce audio vengono rimosse da questo computer</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>Azioni per la registrazione del %@</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>Elimina la registrazione del %@</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>Per la trascrizione più pulita, usa le cuffie. Con gli altoparlanti il microfono sente anche l’altra parte e Mivato deve sottrarre quell’eco dalla tua traccia.</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>Ancora nessuna registrazione</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>Assegna una scorciatoia in Configurazione › Scorciatoie da tastiera, poi premila durante una chiamata. Mivato registra ciò che senti e ciò che dici e lo trascrive qui.</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>L’audio di questa registrazione non è più sul disco.</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>Trascrizione… %lld%%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>Registrazione chiamata %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Trascrivi file…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>Incolla link…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>Esporta come %@</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>Annulla trascrizione</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>Una chiave OpenRouter è composta da 1 a 512 lettere, cifre e segni di punteggiatura, senza spazi, a capo o altri caratteri.</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>La chiave salvata non è utilizzabile, quindi la traduzione funziona come se non fosse impostata alcuna chiave.</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>«%@» non può essere la cartella monitorata: appartiene al sistema o contiene file di altre persone. Scegli una cartella tua.</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato monitora solo le prime %lld cartelle in «%@». I file nelle altre cartelle non vengono trascritti.</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>Il Mivato in esecuzione non ha accettato %@ dei %@ file; non sono nella sua coda.</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>Impossibile leggere la cronologia delle dettature</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato non è riuscito ad aprire il file che contiene le tue dettature. Restano dove sono; riapri questa schermata per riprovare.</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>Il file non c’è più. Potrebbe essere stato spostato, rinominato o eliminato.</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato è occupato con troppe connessioni. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>«%@» la sta usando.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Un’altra app ha preso la tastiera, quindi i tasti premuti arrivano solo a quell’app. %@ La scorciatoia di dettatura avvia ancora una registrazione, ma il testo non verrà incollato finché non libera la tastiera.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Un’altra app ha preso la tastiera, quindi i tasti premuti arrivano solo a quell’app. %@ La dettatura si avvia ancora con la scorciatoia del tasto modificatore, ma il testo non verrà incollato finché non libera la tastiera.</translation>
    </message>
</context>
</TS>
