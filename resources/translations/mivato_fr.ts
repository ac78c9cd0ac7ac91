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
        <source>That was too short. Hold the shortcut a little longer while you speak.</source>
        <translation>C’était trop court. Maintenez le raccourci un peu plus longtemps pendant que vous parlez.</translation>
    </message>
    <message>
        <source>Mivato heard only silence. Check your microphone and try again.</source>
        <translation>Mivato n’a entendu que du silence. Vérifiez votre microphone et réessayez.</translation>
    </message>
    <message>
        <source>The microphone is not available.</source>
        <translation>Le microphone n’est pas disponible.</translation>
    </message>
    <message>
        <source>The speech model is not ready yet.</source>
        <translation>Le modèle vocal n’est pas encore prêt.</translation>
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
        <source>The model folder is not available.</source>
        <translation>Le dossier des modèles n’est pas disponible.</translation>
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
        <source>Two steps and you can dictate into any application.</source>
        <translation>Deux étapes et vous pourrez dicter dans n’importe quelle application.</translation>
    </message>
    <message>
        <source>1. Download the speech model %@</source>
        <translation>1. Télécharger le modèle vocal %@</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>2. Try your shortcut</source>
        <translation>2. Essayer votre raccourci</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Installed.</source>
        <translation>Installé.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Press your shortcut and say a few words.</source>
        <translation>Appuyez sur votre raccourci et dites quelques mots.</translation>
    </message>
    <message>
        <source>Mivato heard: “%@”</source>
        <translation>Mivato a entendu : « %@ »</translation>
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
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>Le raccourci souris demande un bouton de la souris, pas une touche du clavier.</translation>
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
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>Impossible de supprimer cette dictée. Réessayez.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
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
        <source>Home</source>
        <translation>Accueil</translation>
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
        <source>Path is outdated</source>
        <translation>Chemin obsolète</translation>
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
        <source>Microphone</source>
        <translation>Microphone</translation>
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
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>Le raccourci souris attend un bouton de souris, pas une touche du clavier.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Enregistrement…</translation>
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
</context>
</TS>
