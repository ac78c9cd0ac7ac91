<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Échec de la préparation du moteur ASR : %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Échec de la transcription ASR : %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>Le moteur ASR n’est pas prêt. Appelez prepare() avant transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Échec de la préparation du transcripteur de fichiers : %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Échec de la transcription du fichier : %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@ % · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× plus rapide que le temps réel · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Anglais uniquement</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Chinois, cantonais, anglais, japonais, coréen</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Peut inventer des mots pendant les silences ou sur des extraits très courts et faibles — un comportement connu de Whisper, plus marqué sur cette variante turbo compressée (moins de couches de décodeur).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Peut inventer des mots pendant les silences ou sur des extraits très courts et faibles — un comportement connu de Whisper, à prévoir avec toute variante compacte.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>L’éditeur annonce plus de 50 langues, mais le vocabulaire du modèle ne contient aucun caractère cyrillique, arabe ou indien — le russe est translittéré en alphabet latin. Choisissez Whisper pour ces langues.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Transcription terminée</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 fichier est prêt.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld fichiers sont prêts.</translation>
    </message>
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>Sur ce bureau, un raccourci ne peut être qu’une combinaison de touches : une touche de modification seule ou un bouton de la souris est proposé sous la forme de la combinaison la plus proche, que vous pouvez modifier dans les réglages de raccourcis du bureau.</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>Mivato ne peut pas détecter votre raccourci dans cette session de bureau.</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>un autre microphone</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>Votre microphone a changé — l’enregistrement se fait maintenant sur %@.</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>Le stockage des modèles n’est pas disponible.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>Mivato ne peut pas changer de modèle pendant un enregistrement.</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato n’a pas pu charger %@.</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@ est actuellement la version la plus récente.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Erreur de mise à jour !</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>Une nouvelle version de Mivato est disponible !</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Mivato %@ est disponible — vous avez %@. Voulez-vous ouvrir sa page de téléchargement ?</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — enregistrement</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — transcription</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — enregistrement d’un appel</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>Arrêter l’enregistrement de l’appel</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Ouvrir Mivato</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Quitter Mivato</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>Fichiers audio et vidéo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Bienvenue dans Mivato</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Mivato nécessite un processeur 64 bits Intel, AMD ou ARM (x86_64 ou aarch64) pour la reconnaissance vocale sur l’appareil. Cet ordinateur n’est pas pris en charge, l’app ne peut donc pas démarrer.</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato nécessite un bureau Linux avec une session X11. Choisissez une session X11 lors de la connexion, puis rouvrez Mivato.</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>L’adresse des informations de mise à jour n’est pas une adresse sécurisée (https) : %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>Les informations de mise à jour n’ont pas pu être téléchargées : %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mise à jour n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>Les informations de mise à jour sont illisibles : %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>La mise à jour proposée ne renvoie pas vers une page de téléchargement sécurisée (https).</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato va enregistrer cet appel sur votre ordinateur. Il vous appartient d’informer les autres participants qu’ils sont enregistrés — c’est souvent une obligation légale.</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato n’a pas pu démarrer l’enregistrement.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato n’entend pas le son du système. Si vous entendez bien l’appel, vérifiez dans les réglages du son que le périphérique de sortie est bien celui de l’appel.</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>Le disque est presque plein — l’enregistrement a été arrêté et sauvegardé.</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>Le son du système a disparu — Mivato continue d’enregistrer votre microphone.</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>Le microphone a disparu — Mivato continue d’enregistrer l’autre côté.</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>Mivato a été fermé pendant l’enregistrement de cet appel.</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>La transcription s’est arrêtée à la fermeture de Mivato. Relancez la transcription pour la terminer.</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>Aucune des deux pistes n’a pu être transcrite.</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>L’enregistrement a commencé %lld s après le raccourci — le périphérique audio a mis ce temps à s’ouvrir. Ce qui a été dit avant n’est pas enregistré.</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato n’a pas pu démarrer l’enregistrement depuis votre microphone.</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>Trop court pour être transcrit — maintenez le raccourci pendant que vous parlez.</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato n’a pas pu transcrire cet enregistrement.</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>Rien n’a été reconnu dans cet enregistrement.</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>Aucun champ de texte où coller. Votre texte est enregistré dans l’historique.</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato n’est pas autorisé à envoyer des frappes clavier et n’a donc pas pu coller. Votre texte est enregistré dans l’historique.</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>L’app n’a pas accepté le collage. Votre texte est enregistré dans l’historique.</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>le microphone par défaut du système</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>Le microphone choisi n’est pas disponible — enregistrement sur %@ à la place.</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>La traduction n’est pas configurée — ajoutez une clé OpenRouter, puis choisissez un modèle dans Traduction.</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato change de modèle — réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>Aucun modèle vocal n’est prêt. Choisissez-en un dans la bibliothèque de modèles.</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>Une app l’utilise.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>État inconnu « %@ » — cet enregistrement provient d’une version plus récente de Mivato.</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>Supprimer la règle de vocabulaire : %@.</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>Supprimer %lld règles de vocabulaire :</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>« %@ » — aucune règle ne correspond actuellement à ce mot</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>« %@ » — un terme : correction d’orthographe/de casse uniquement, sans substitution</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>Supprimer « %@ » du disque et libérer %@.</translation>
    </message>
    <message>
        <source>added</source>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>mis à jour</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>« %@ » (terme : orthographe/casse uniquement, sans substitution)</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>L’agent a %@ un remplacement de dictée : %@.</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>%lld ajoutés</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>%lld mis à jour</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>L’agent a modifié %@ remplacements de dictée : %@.</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Microphones</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>Périphériques virtuels</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>Par défaut du système (%@)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>Les deux sources audio ont disparu — l’enregistrement a été sauvegardé.</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato n’a pas pu suivre le changement de sortie audio — l’enregistrement a été sauvegardé.</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>Le périphérique d’entrée audio a changé et l’enregistrement n’a pas pu reprendre. Ce que vous avez dit jusqu’ici est conservé.</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>Le dossier surveillé « %@ » n’est pas disponible. Il a peut-être été déconnecté, supprimé ou déplacé.</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>Le fichier n’a pas de piste audio.</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>Le contenu protégé ne peut pas être transcrit.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Ce format de fichier n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>Le fichier semble endommagé.</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>Échec de la transcription.</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>Impossible d’enregistrer la transcription : %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>La transcription de liens n’est pas encore disponible.</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Erreur réseau : %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>Impossible de lire les informations de la vidéo : %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>Ceci ne ressemble pas à un lien YouTube</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>Vidéo indisponible</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>La vidéo est privée</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>La vidéo est soumise à une limite d’âge</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>Impossible de télécharger un direct</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>La vidéo est réservée aux membres</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>La vidéo n’est pas disponible dans votre région</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>Aucune piste audio téléchargeable pour cette vidéo</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>Le fichier audio téléchargé est endommagé</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>Pas de connexion Internet. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>Impossible de lire cette vidéo pour le moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>C’est un lien de playlist — collez plutôt le lien d’une vidéo précise</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>Collez le lien d’une vidéo YouTube</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Pour toujours</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>aucun modèle vocal n’est installé — installez-en un dans la bibliothèque de modèles</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>Ce programme d’installation ne prend pas en charge le modèle %@.</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>Le dossier des modèles vocaux n’est pas disponible.</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>Le téléchargement du modèle a été interrompu : %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>Le serveur du modèle est injoignable : %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>Le fichier de modèle %@ fait %lld octets au lieu de %lld.</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>La somme de contrôle du fichier de modèle %@ est incorrecte.</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>Les fichiers du modèle dans %@ sont manquants ou incomplets.</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>La liste des fichiers du dépôt du modèle est manquante.</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>Le téléchargement du modèle a été annulé.</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>Variante de Whisper inconnue : %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>L’encodage du fichier n’a pas pu être déterminé : le fichier ne se lit ni en UTF-8 ni en Windows-1251. Enregistrez le fichier en UTF-8 et importez-le à nouveau.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>Le fichier commence par une marque d’ordre des octets UTF-8, mais les octets suivants ne sont pas de l’UTF-8 valide. Enregistrez le fichier en UTF-8 et importez-le à nouveau.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>Le fichier commence par une marque d’ordre des octets UTF-16, mais les octets suivants ne sont pas de l’UTF-16 valide. Enregistrez le fichier en UTF-8 et importez-le à nouveau.</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>L’encodage du fichier n’a pas pu être déterminé : certains caractères seraient remplacés ou perdus. Enregistrez le fichier en UTF-8 et importez-le à nouveau.</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>Le fichier semble être du texte en %@, un encodage inattendu pour un dictionnaire. Enregistrez le fichier en UTF-8 et importez-le à nouveau.</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>encodage inconnu</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>Gratuit (OpenRouter choisit un modèle gratuit)</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — rapide, payant</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>Le quota de traduction gratuit du jour est épuisé — ajoutez 10 $ de crédits OpenRouter pour une limite quotidienne bien plus élevée, ou attendez la réinitialisation à minuit UTC. Le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>Le modèle « %@ » n’est pas disponible — choisissez-en un autre dans Traduction. Le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>Impossible de lire la clé OpenRouter dans le trousseau du système — réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>Votre clé OpenRouter a été refusée — vérifiez-la dans Intégrations. Le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>Votre solde OpenRouter est négatif — ajoutez des crédits dans Intégrations. Le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>Aucun fournisseur ne propose ce modèle sans collecter de données — choisissez un autre modèle. Le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>La modération d’OpenRouter a signalé ce texte — l’original a été inséré à la place.</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>Le modèle a refusé de traduire ce texte — le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>La traduction a été coupée par la limite de longueur du modèle — le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>Le modèle n’a rien renvoyé d’utilisable — le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter est surchargé en ce moment — le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>Aucune connexion réseau — le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>La demande de traduction a expiré — le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>OpenRouter a rencontré une erreur serveur — le texte original a été inséré à la place.</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>1 entrée ajoutée</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>%lld entrées ajoutées</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>1 entrée mise à jour</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>%lld entrées mises à jour</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 entrée inchangée</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>%lld entrées inchangées</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>1 ligne n’a pas pu être lue :</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>%lld lignes n’ont pas pu être lues :</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…et 1 ligne de plus.</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…et %lld lignes de plus.</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>Le champ entre guillemets n’est jamais fermé avant la fin du fichier.</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>2 colonnes attendues (mot, remplacement), %lld trouvées.</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>La colonne des mots est vide.</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>Le fichier n’est pas du texte : il contient des données binaires. Exportez le vocabulaire en CSV et importez-le à nouveau.</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>Le fichier est trop volumineux pour un vocabulaire : la limite est de %lld Mo. Importez un fichier plus petit.</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>Rien à importer : le fichier ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>Aucune entrée importée.</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>Ce n’est pas un fichier ordinaire, il ne peut donc pas être importé comme vocabulaire. Choisissez un fichier CSV ou texte enregistré sur le disque.</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>Le fichier n’a pas pu être lu (%@). Rien n’a été importé.</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>La colonne des mots ne contient aucun texte utilisable.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>Souris %lld</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>Maj</translation>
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
        <translation>Échap</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>Connexion à votre microphone…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>Ligne %lld : %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>Le serveur de modèles a répondu %lld pour %@.</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>Espace disque insuffisant pour le modèle : %lld octets nécessaires, %lld disponibles.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>Mivato ne peut pas changer de modèle pendant la transcription de fichiers ou de liens.</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato n’a pas pu démarrer la dictée.</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>Le microphone choisi n’est pas connecté. Branchez-le ou choisissez-en un autre dans les Réglages.</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>Le disque est presque plein — libérez de l’espace pour enregistrer un appel.</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>Seuls les fichiers ordinaires peuvent être transcrits.</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>Le fichier est trop volumineux pour être transcrit.</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>Le mot ou le remplacement dépasse %@ caractères.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Langue de reconnaissance</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Rechercher une langue</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>Aucune langue ne correspond à « %@ »</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulaire</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Intégrations</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>Bibliothèque de modèles</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>L’enregistrement des appels n’est pas disponible</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato n’a pas pu configurer l’enregistrement des appels sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>Impossible de supprimer cette dictée. Réessayez.</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>Aucune dictée pour l’instant</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>Tout ce que vous dictez s’affiche ici, y compris ce que Mivato n’a pas pu coller : vos mots ne sont jamais perdus.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>Non collé</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>Échec de la traduction — original inséré</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>Traduit avec %@</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Dictées</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Mots par jour</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>Aucune dictée sur cette période.</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>mot dicté</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>mots dictés</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>prise de parole</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>prises de parole</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>mots par minute</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>pas encore mesurée</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>%lld derniers jours</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>Rechercher des modèles</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>Aucun modèle ne correspond à « %@ »</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifiée</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>Vous avez trouvé un bug ou vous avez une idée ?</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>Écrivez-nous. Chaque e-mail est lu par la personne qui développe Mivato. Mivato n'envoie ni rapports de plantage ni données d'utilisation : un bug que vous ne signalez pas nous reste inconnu, et une idée que vous n'envoyez pas, nous ne l'entendrons jamais.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Écrivez-nous</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copier l'adresse</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato n'a pas pu ouvrir votre application de messagerie. Copiez l'adresse et écrivez-nous depuis l'endroit où vous lisez vos e-mails.</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>Ceci accompagne votre e-mail, pour que nous n'ayons pas à vous le demander :</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>aucun sélectionné</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>Alimente la dictée avec traduction. Votre propre clé, votre propre utilisation.</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Clé d'API OpenRouter</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato n'envoie rien de lui-même. Quand vous dictez avec traduction, le texte part vers OpenRouter et vers le fournisseur du modèle choisi. Vérifier envoie votre clé à %@ ; ouvrir Traduction y récupère la liste des modèles. L'audio ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>Lire la politique de confidentialité d'OpenRouter</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>Impossible de supprimer la clé. Réessayez.</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>Vérifiée. Aucun quota gratuit n'est indiqué pour cette clé.</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>%lld requêtes gratuites sur %lld restantes aujourd'hui</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>Ajoutez une fois 10 $ de crédits pour porter la limite quotidienne à 1000.</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>Cette clé a été refusée. Vérifiez-la et réessayez.</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>Impossible de joindre OpenRouter. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>Vérifiée, mais la clé n'a pas pu être enregistrée dans le trousseau du système.</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>Impossible de lire la clé enregistrée dans le trousseau du système.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>Modèle de traduction</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>Absent de la liste ? Collez ici n'importe quel identifiant de modèle OpenRouter</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir par défaut</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>Variables : {{source_language}}, {{target_language}}, {{text}}. Si votre prompt omet {{text}}, Mivato envoie la transcription dans un message séparé juste après.</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>Ajoutez votre clé OpenRouter dans Intégrations pour traduire</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>Gratuits uniquement</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>Le raccourci souris attend un bouton de souris, pas une touche du clavier.</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>Ce raccourci demande une touche du clavier, pas un bouton de la souris.</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>Les clics gauche et droit restent à votre ordinateur — choisissez un autre bouton de la souris.</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ est déjà attribué à %@.</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super droite</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super gauche</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt droite</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>Touche %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>Ce raccourci ne fonctionnera pas tant qu’un autre programme accapare le clavier, par exemple une demande de mot de passe.</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>La plupart des claviers ne signalent jamais Fn à l’ordinateur : ce raccourci risque de ne jamais fonctionner.</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>Mivato appuie lui-même sur Ctrl gauche pour coller. Cela fonctionne quand même, mais Ctrl droite laisse plus de marge d’erreur.</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>Lancer/arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Annuler l’enregistrement</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Appuyer pour parler</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>Raccourci souris</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>Enregistrement d’appel</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Appuyez sur des touches…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Effacer le raccourci</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>Chemin obsolète</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>Nom déjà utilisé</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Déjà installé</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>Mettre à jour le chemin</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>Une entrée nommée « %@ » est déjà enregistrée ici pour un autre serveur (%@). Mivato ne l’écrasera pas : vous devrez régler cela vous-même dans le fichier de configuration du client.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>En attente de confirmation</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>Refusé (%@)</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>outil désactivé</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>%lld outils, %lld destructifs</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Afficher la configuration</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>Proposer les outils aux agents</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>Copier la configuration</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>Confirmations en attente</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>Rien ne vous attend</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>Mivato affichera ici une demande chaque fois qu’un agent connecté voudra supprimer une règle de vocabulaire ou un modèle. Lire des fichiers ne demande aucune confirmation : un agent peut transcrire tout fichier que votre compte peut ouvrir.</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato n’a pas pu terminer cette action : </translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>Impossible de terminer cette action</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>Expirée — n’attend plus de réponse</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>Journal des appels</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>Aucun appel pour l’instant</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>Chaque appel d’outil d’un agent connecté s’affiche ici : quand il a eu lieu, quel agent l’a fait, quel outil et comment il s’est terminé. Jamais le texte de la transcription.</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>Lorsqu’il est activé, un client MCP connecté — un agent d’IA tiers — peut appeler les outils ci-dessous : transcrire des fichiers et des liens, lire et modifier votre vocabulaire, et gérer les modèles installés. Mivato lui-même n’envoie rien nulle part ; seuls les appels d’outils et leurs résultats sont échangés avec cet agent connecté.</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>Autoriser les agents à lire votre historique et vos enregistrements</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>Désactivé par défaut. Lorsqu’il est activé, un agent connecté peut lire ce que vous avez dicté, les transcriptions des fichiers et liens traités avec Mivato et celles des appels que vous avez enregistrés — par exemple pour repérer les mots que la reconnaissance comprend toujours mal et en tirer des règles de vocabulaire. Lecture seule : un agent ne peut rien modifier ni supprimer. Désactivez-le et les mêmes outils répondent par un refus.</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Clients connectés</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato n’envoie vos données nulle part de lui-même. Mais dès que vous activez ceci, les outils ci-dessus sont utilisés par un programme distinct — le client MCP — qui peut accéder au réseau de son propre chef. Ce que ce programme fait des résultats échappe au contrôle de Mivato.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>Destructif</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>L’outil du client a échoué sans en donner la raison.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivato entend</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>Vous obtenez</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>« %@ » ne sera plus écrit à votre façon dans les nouvelles transcriptions.</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>« %@ » ne sera plus remplacé par « %@ » dans les nouvelles transcriptions.</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivato ne garde aucune copie de l’audio ni du texte d’origine : cette action est définitive, et les transcriptions déjà corrigées restent telles quelles. Vous pouvez toujours saisir le mot à nouveau.</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Aucun mot pour l’instant</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Ajoutez un mot que Mivato écrit toujours mal — un nom, une marque, un terme — et il sera écrit à votre façon dans chaque transcription. Vous pouvez importer une liste à tout moment.</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>toute casse</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>Modifier ce mot</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>Supprimer ce mot de votre vocabulaire</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>Vous obtenez — laissez vide pour corriger seulement l’orthographe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Modifier « %@ »</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>Supprimer « %@ »</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>Essayer l’exemple « %@ »</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>Placer cet exemple dans le champ ci-dessus</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recharger le fichier</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>Certains mots n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>Les mots répétés ont été fusionnés</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>1 entrée de vocabulary.json n’a pas pu être lue ; elle manque donc dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>%lld entrées de vocabulary.json n’ont pas pu être lues ; elles manquent donc dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>Le fichier lui-même est intact — vous pouvez l’ouvrir dans un éditeur de texte pour les récupérer. Enregistrer quoi que ce soit ici réécrit le fichier et les supprime définitivement.</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>1 entrée de vocabulary.json répétait un mot déjà présent dans la liste ; elle a donc été fusionnée.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>%lld entrées de vocabulary.json répétaient des mots déjà présents dans la liste ; elles ont donc été fusionnées.</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivato garde la dernière version de chaque mot — celle qu’applique la dictée, fusionnée ou non. Le fichier reste intact jusqu’à l’enregistrement ; enregistrer le réécrit sans les répétitions.</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>Fichier d’exemple enregistré sous « %@ ».</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>Impossible d’enregistrer le fichier d’exemple : %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>Déposez un fichier de vocabulaire ici</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivato lit : %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>Fichier d’exemple</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>Impossible de détecter l’encodage du fichier</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Importer quand même</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>Fichiers de vocabulaire</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>Cela ne change encore rien — tapez le mot tel que vous voulez le voir écrit.</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>Les termes fixent l’orthographe et les majuscules de mots que Mivato entend déjà correctement — ils ne lui apprennent pas de nouveaux mots.</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>Remplacement de « %@ »</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>Écrivez-le tel que vous voulez le voir</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>Ajoutez un mot — un nom, une marque, un terme</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ enregistre la paire · Échap revient au mot</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ l’enregistre comme terme · Ctrl+⏎ permet de saisir un remplacement</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>Rien n’a été enregistré : Mivato ne peut toujours pas lire votre fichier de vocabulaire.</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>Rien n’a encore été enregistré. Enregistrer maintenant supprimerait les entrées que Mivato n’a pas pu lire. Récupérez-les dans un éditeur de texte puis choisissez Recharger le fichier, ou choisissez Enregistrer quand même pour continuer sans elles.</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>Impossible d’enregistrer votre vocabulaire : %@ Vos mots sur le disque sont inchangés.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>Le vocabulaire est indisponible</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivato n’a pas pu lire vocabulary.json. Votre fichier est resté exactement tel quel — rien n’a été écrasé — vous pouvez donc l’ouvrir dans un éditeur de texte et récupérer son contenu. L’ajout, la modification et l’importation restent désactivés jusqu’à ce que le fichier puisse être relu.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivato n’a pas pu ouvrir le dossier de votre vocabulaire : impossible de lire ou d’enregistrer des mots pour le moment. La dictée continue de fonctionner — simplement sans votre vocabulaire.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivato n’a pas pu ouvrir votre vocabulaire : %@ Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>Supprimer ce mot ?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>« %@ » n’a pas été importé. Mivato lit : %@.</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>%lld fichiers n’ont pas été importés (%@). Mivato lit : %@.</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>« %@ » a été ignoré</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>%lld fichiers ont été ignorés (%@)</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@ : Mivato importe un fichier à la fois.</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>Rien à importer. Déposez un fichier que Mivato lit : %@.</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>« %@ » ajouté.</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>« %@ » mis à jour.</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>« %@ » est déjà dans votre vocabulaire.</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>Tapez d’abord un mot.</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>Corriger l’orthographe</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivato entend déjà le mot — vous voulez juste qu’il soit écrit à votre façon.</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>Remplacer un mot</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivato entend tout autre chose — remplacez-le par le bon mot.</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>Déposez un fichier audio ou vidéo ici</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato ouvre : %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>Choisir des fichiers…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>Copier le lien de la vidéo</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>Retirer cette ligne de la liste. La transcription reste dans l’historique.</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>Transcription de %@</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld pour cent</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>Copier le lien de la vidéo : %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>Retirer %@ de la liste</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>Mivato ne peut pas transcrire pour le moment : sa file de transcription n’a pas pu être mise en place.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Effacer les terminés</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>Retirer de la liste toutes les lignes terminées, en échec ou annulées</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>Aucun modèle vocal installé</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>Les fichiers et les liens sont transcrits avec le modèle que vous avez choisi comme actif — celui qu’utilise aussi la dictée. Installez un modèle dans la bibliothèque de modèles, puis revenez ici pour mettre des fichiers et des liens en file d’attente.</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>Aller à la bibliothèque de modèles</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>Ou collez un lien YouTube</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>« %@ » n’est pas dans un format pris en charge. Mivato ouvre : %@.</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>%lld fichiers ne sont pas dans un format pris en charge (%@). Mivato ouvre : %@.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>Enregistrement d’appel — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Dossier surveillé</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>Les nouveaux fichiers déposés dans le dossier de votre choix sont mis en file d’attente automatiquement.</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>« %@ » n’est pas disponible. Il a peut-être été déconnecté, supprimé ou déplacé.</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texte brut (.txt)</translation>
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
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato ne prend en charge aucun des fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Zero MB</source>
        <translation>Zéro Mo</translation>
    </message>
    <message>
        <source>%@ GB</source>
        <translation>%@ Go</translation>
    </message>
    <message>
        <source>%@ MB</source>
        <translation>%@ Mo</translation>
    </message>
    <message>
        <source>Downloading — file %lld of %lld</source>
        <translation>Téléchargement — fichier %lld sur %lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>Recherche des fichiers du modèle…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>Préparation du modèle…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>Le modèle a besoin de %@, mais seuls %@ sont libres. Libérez de l’espace et réessayez.</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>Le téléchargement a été interrompu. Réessayer reprend là où il s’est arrêté — vous ne repartez pas de zéro.</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato ne parvient pas à joindre l’hôte des modèles. Cela signifie généralement qu’un filtre réseau ou un proxy d’entreprise le bloque. Réessayer n’aidera pas tant que cela ne change pas — vous pouvez aussi installer le modèle manuellement.</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>L’hôte des modèles a répondu par une erreur inattendue (%lld). Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>Le modèle téléchargé ne correspondait pas à sa somme de contrôle, Mivato l’a donc supprimé. Un modèle corrompu est pire que rien. Retéléchargez-le.</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>Le modèle installé est incomplet. Le télécharger à nouveau le réparera.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Dictée sur l’appareil pour Linux. %@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>Votre voix ne quitte jamais cet ordinateur. Votre texte reste ici aussi — sauf si vous activez vous-même la traduction.</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>Ce qui quitte cet ordinateur</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>Lire la %@</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>La reconnaissance vocale peut utiliser le modèle %@ de %@, sous licence %@.</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>Le chargement et l’inférence des modèles utilisent %@, sous licence %@.</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Les modèles Whisper s’exécutent avec %@, sous licence %@.</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>Téléchargez le modèle vocal</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ fonctionne entièrement sur cet ordinateur et devient votre modèle par défaut. Il pèse environ %@.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>Le modèle est installé et vérifié.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Commencer à utiliser Mivato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>Modèle vocal</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>Votre raccourci</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>Votre voix ne quitte jamais votre ordinateur.</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato transforme la parole en texte ici même, sur cet ordinateur. Pas de compte, pas d’envoi, pas de serveur — sauf si vous activez vous-même la traduction. La configuration prend environ une minute.</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>Téléchargement de modèles — une fois par modèle, uniquement quand vous choisissez de l’installer dans la bibliothèque de modèles. Télécharge les poids du modèle depuis %@, jamais depuis les sites des créateurs des modèles.</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Recherche de mises à jour — uniquement quand vous la demandez, auprès de %@. Télécharge la liste des versions publiées, sans rien envoyer vous concernant. Si une version plus récente existe, Mivato ouvre seulement sa page de téléchargement.</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Recherche de mises à jour — une fois par jour tant que la recherche automatique est activée, auprès de %@. Télécharge la liste des versions publiées, sans rien envoyer vous concernant. Si une version plus récente existe, Mivato ouvre seulement sa page de téléchargement.</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>Transcription de liens — uniquement quand vous collez vous-même un lien. Envoie l’adresse de la vidéo à YouTube et télécharge sa piste audio. Rien vous concernant n’est envoyé, et l’audio est transcrit sur cet ordinateur comme n’importe quel fichier.</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>Traduction — uniquement quand vous dictez avec le raccourci Traduire la dictée, et seulement après avoir ajouté votre propre clé OpenRouter dans Intégrations. Envoie le texte dicté à %@ et au fournisseur du modèle choisi. Ouvrir la section Traduction récupère la liste publique des modèles depuis %@ (sans texte, et sans clé sauf si vous en avez enregistré une) ; Vérifier dans Intégrations y envoie la clé. L’audio n’est jamais envoyé ; la dictée ordinaire n’effectue aucun appel réseau.</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>Ce qui ne quitte jamais cet ordinateur : votre audio et les fichiers que vous ouvrez, votre texte dicté (sauf si vous le traduisez), votre dictionnaire personnalisé et vos statistiques d’utilisation. Les identifiants matériels de votre ordinateur ne sont jamais envoyés.</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato n’envoie vos données nulle part de lui-même. Mais dès que vous activez MCP, ses outils sont utilisés par un programme distinct — le client MCP — qui peut accéder au réseau pour son propre compte. Ce que ce programme fait des résultats échappe au contrôle de Mivato.</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>Le dossier des modèles n’est pas disponible.</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>Préparation de ce modèle pour la première fois</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Chargement du modèle…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>Le premier chargement lit tout le modèle sur le disque — cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>%lld:%@ écoulées</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modèle actif</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>En automatique, le modèle détermine lui-même la langue. En choisir une l’empêche de glisser vers une langue proche — et épargne à Whisper une passe de détection.</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>Note de %@</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato prépare encore un autre modèle.</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 langue</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld langues</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>« %@ » sera supprimé de cet ordinateur.</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>Supprimer « %@ » arrête la dictée jusqu’à ce que vous choisissiez un autre modèle. Votre historique et vos réglages sont conservés.</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>La transcription de fichiers et de liens s’arrête aussi — y compris les dossiers surveillés et les fichiers ouverts avec Mivato.</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>« %@ » est déjà installé — activez-le pour continuer à dicter.</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>Impossible de supprimer « %@ » : %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>Aucun modèle installé</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>La dictée a besoin d’un modèle vocal. Téléchargez-en un pour utiliser à nouveau Mivato — rien d’autre de ce que vous avez configuré n’a été perdu.</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>%@ utilisés sur cet ordinateur</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>Supprimer ce modèle ?</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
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
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>Votre bureau n’a pas permis à Mivato de modifier ce réglage. Vérifiez que le dossier de démarrage automatique %@ existe et est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivato consulte %@ une fois par jour et demande toujours avant d’installer quoi que ce soit.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>Aucun microphone trouvé. Branchez un microphone ou vérifiez vos réglages audio.</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ouvrir les réglages audio</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Fenêtre d’enregistrement</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>Auto suit la langue de votre bureau. Les langues de reconnaissance se choisissent par modèle.</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>Mettre à jour l’application</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>Mivato attend dans la zone de notification dès l’ouverture de votre session.</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Conserver l’historique pendant</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>Les dictées et transcriptions de fichiers plus anciennes sont supprimées automatiquement.</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>Enregistrement depuis %@.</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>Démarre et arrête l’enregistrement</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>Abandonne l’enregistrement en cours</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>Maintenez pour enregistrer, relâchez pour terminer</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>Appuyez pour basculer, ou maintenez et relâchez pour terminer</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>Comme « Lancer/arrêter l’enregistrement », mais le texte est traduit avant d’être inséré</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>Enregistre le son du système et votre microphone</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Les raccourcis restent muets tant que Mivato ne peut pas observer le clavier — cette session de bureau ne lui laisse pas voir les frappes globales.</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>aucun affichage X11 ne répond, les touches ne peuvent donc être ni surveillées ni envoyées</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>il manque au serveur X l’extension RECORD ou XTEST</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>ce bureau Wayland n’offre pas de portail GlobalShortcuts, aucun programme ne peut donc surveiller les touches ici</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>ce bureau Wayland n’offre pas de portail RemoteDesktop, aucun programme ne peut donc envoyer ici les touches de collage</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>les touches ne peuvent ici être ni surveillées ni envoyées</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>Les raccourcis et le collage ne peuvent pas fonctionner dans cette session de bureau : %@. Vous pouvez tout de même continuer et transcrire des fichiers.</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>Le test est en pause tant que cette fenêtre est en arrière-plan — ramenez-la au premier plan et Mivato se remettra à écouter.</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato enregistre en ce moment — le test reprendra dans un instant.</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato prépare encore le micro — un instant.</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>Dites quelque chose — l’onde devrait bouger.</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato vous entend.</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>Aucun son n’arrive à Mivato — l’enregistrement n’a jamais démarré. C’est généralement le serveur de son : vérifiez que PulseAudio ou PipeWire tourne et propose une entrée, puis rouvrez cette étape.</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>Cet appareil n’envoie aucun son — pas même du silence. Vérifiez qu’il est branché et allumé, ou choisissez une autre entrée ci-dessous.</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>« %@ » n’envoie aucun son — pas même du silence. Vérifiez qu’il est branché et allumé, ou choisissez une autre entrée ci-dessous.</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>L’entrée du système signale un format inutilisable (%lld Hz, %lld canaux) : Mivato ne peut pas enregistrer avec. Choisissez une autre entrée dans les réglages de son du système.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Impossible d’utiliser « %@ » pour enregistrer. Choisissez une autre entrée dans les réglages de son du système.</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Impossible d’utiliser l’entrée choisie pour enregistrer. Choisissez une autre entrée dans les réglages de son du système.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato n’a pas pu commencer à écouter : %@. Vérifiez la connexion du micro et réessayez.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato n’a pas pu commencer à écouter : %@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Vérifiez votre micro</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>Dites quelques mots et vérifiez que Mivato vous entend.</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Périphérique d’entrée</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>Aucun micro trouvé. Branchez un micro ou vérifiez les réglages de son du système.</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Aucun périphérique d’entrée</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>Deux autorisations</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato doit vous entendre et taper pour vous. Rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Pour que Mivato entende ce que vous dictez.</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>Accès au clavier</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Pour que Mivato colle vos mots là où se trouve le curseur.</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>Je l’ai autorisé — vérifier à nouveau</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>Aucun serveur de son ne répond, ou il ne propose aucune entrée. Branchez un micro ou démarrez le serveur de son, puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>Autorisez d’abord le micro.</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>« Activer/désactiver l’enregistrement » n’est pas attribué. Ouvrez Configuration → Raccourcis clavier pour le définir.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Appuyez sur</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>une fois, dites quelque chose, puis appuyez de nouveau.</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>C’était trop court. Appuyez sur le raccourci, dites quelque chose, puis appuyez de nouveau.</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>Rien n’a été reconnu. Vérifiez que le bon micro est sélectionné et réessayez.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato n’a pas pu ouvrir le micro. Revenez d’une étape et vérifiez l’autorisation.</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>Le modèle vocal n’est pas encore prêt. Revenez d’une étape et terminez le téléchargement.</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>Essayez une fois</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>La dictée fonctionne. C’est terminé.</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>Vos mots apparaîtront ici.</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>Cette transcription n’a pas de minutage : elle ne peut être enregistrée qu’en texte brut.</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>Le stockage des transcriptions n’est pas disponible.</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>Impossible de lire les transcriptions enregistrées : %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>Aucune transcription enregistrée pour « %@ » pour l’instant.</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>Impossible d’enregistrer le fichier : %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Exporter %@</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>Enregistrer la transcription en TXT, SRT ou VTT — ou copier le texte</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>Transcrire à nouveau</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>Enregistrer ou copier la transcription, afficher l’audio dans le gestionnaire de fichiers ou transcrire à nouveau</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>Supprimer cet enregistrement — la transcription et les deux pistes audio sont effacées de cet ordinateur</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>Actions pour l’enregistrement du %@</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>Supprimer l’enregistrement du %@</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>Pour une transcription la plus nette possible, utilisez un casque. Avec des haut-parleurs, votre micro entend aussi l’autre côté, et Mivato doit retirer cet écho de votre propre piste.</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>Aucun enregistrement pour l’instant</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>Attribuez un raccourci dans Configuration › Raccourcis clavier, puis appuyez dessus pendant un appel. Mivato enregistre ce que vous entendez et ce que vous dites, et le transcrit ici.</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>L’audio de cet enregistrement n’est plus sur le disque.</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>Transcription… %lld %%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>Enregistrement d’appel %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcrire un fichier…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>Coller un lien…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>Exporter en %@</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>Annuler la transcription</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>Une clé OpenRouter compte de 1 à 512 lettres, chiffres et signes de ponctuation, sans espaces, sauts de ligne ni autres caractères.</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>La clé enregistrée est inutilisable : la traduction fonctionne comme si aucune clé n’était définie.</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>« %@ » ne peut pas être le dossier surveillé : il appartient au système ou contient les fichiers d’autres personnes. Choisissez un dossier à vous.</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato ne surveille que les %lld premiers dossiers de « %@ ». Les fichiers des autres dossiers ne sont pas transcrits.</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>Le Mivato en cours d’exécution n’a pas pris %@ des %@ fichiers ; ils ne sont pas dans sa file d’attente.</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>Impossible de lire l’historique des dictées</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato n’a pas pu ouvrir le fichier qui contient vos dictées. Elles restent où elles sont ; rouvrez cet écran pour réessayer.</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>Le fichier n’est plus là. Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato est occupé par trop de connexions. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>« %@ » l’utilise.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Une autre app a pris le clavier : les frappes n’atteignent plus que cette app. %@ Votre raccourci de dictée lance toujours un enregistrement, mais le texte ne sera collé qu’une fois le clavier libéré.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Une autre app a pris le clavier : les frappes n’atteignent plus que cette app. %@ La dictée démarre toujours avec votre raccourci de touche de modification, mais le texte ne sera collé qu’une fois le clavier libéré.</translation>
    </message>
</context>
</TS>
