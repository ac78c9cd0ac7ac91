<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Falha ao preparar o motor de ASR: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Falha na transcrição de ASR: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>O motor de ASR não está preparado. Chame prepare() antes de transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Falha ao preparar o transcritor de arquivos: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Falha na transcrição do arquivo: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>não medido</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× mais rápido que o tempo real · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Apenas inglês</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Chinês, cantonês, inglês, japonês, coreano</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Pode inventar palavras durante silêncio ou em clipes muito curtos e baixos — um comportamento conhecido do Whisper, mais perceptível nesta variante turbo comprimida (menos camadas de decodificador).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Pode inventar palavras durante silêncio ou em clipes muito curtos e baixos — um comportamento conhecido do Whisper, esperado em qualquer variante compacta.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>O fornecedor anuncia mais de 50 idiomas, mas o vocabulário do modelo não tem caracteres cirílicos, árabes ou índicos — a fala em russo sai transliterada para o alfabeto latino. Escolha o Whisper para esses idiomas.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Transcrição concluída</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 arquivo está pronto.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld arquivos estão prontos.</translation>
    </message>
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>Neste ambiente de trabalho um atalho só pode ser uma combinação de teclas: uma tecla modificadora sozinha ou um botão do rato é oferecido como a combinação mais próxima, que pode alterar nas definições de atalhos do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>O Mivato não consegue detectar seu atalho nesta sessão da área de trabalho.</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>outro microfone</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>Seu microfone mudou — agora gravando com %@.</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>O armazenamento de modelos não está disponível.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>O Mivato não pode trocar de modelo durante uma gravação.</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>O Mivato não conseguiu carregar %@.</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>O Mivato %@ é a versão mais recente disponível.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Erro de atualização!</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>Uma nova versão do Mivato está disponível!</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>O Mivato %@ já está disponível — você tem a %@. Deseja abrir a página de download?</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — gravando</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — transcrevendo</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — gravando uma chamada</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>Parar gravação da chamada</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Abrir o Mivato</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Sair do Mivato</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>Arquivos de áudio e vídeo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Boas-vindas ao Mivato</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>O Mivato precisa de um processador Intel, AMD ou ARM de 64 bits (x86_64 ou aarch64) para o reconhecimento de fala no dispositivo. Este computador não é compatível, então o app não pode iniciar.</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>O Mivato precisa de uma área de trabalho Linux com sessão X11. Escolha uma sessão X11 ao fazer login e abra o Mivato novamente.</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>O endereço das informações de atualização não é seguro (https): %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>Não foi possível baixar as informações de atualização: %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>O servidor de atualizações não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>As informações de atualização não podem ser lidas: %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>A atualização oferecida não aponta para uma página de download segura (https).</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>O Mivato vai gravar esta chamada no seu computador. Avisar os outros participantes de que estão sendo gravados é responsabilidade sua — em muitos lugares isso é exigido por lei.</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>O Mivato não conseguiu iniciar a gravação.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>O Mivato não está ouvindo o áudio do sistema. Se você ouve bem a chamada, verifique nas configurações de som se o dispositivo de saída é o que a chamada usa.</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>O disco está quase cheio — a gravação foi parada e salva.</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>O áudio do sistema sumiu — o Mivato continua gravando seu microfone.</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>O microfone sumiu — o Mivato continua gravando o outro lado.</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>O Mivato foi fechado enquanto esta chamada ainda era gravada.</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>A transcrição parou quando o Mivato foi fechado. Transcreva novamente para concluí-la.</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>Nenhuma das duas faixas pôde ser transcrita.</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>A gravação começou %lld s após o atalho — o dispositivo de áudio demorou isso para abrir. O que foi dito antes não está na gravação.</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>O Mivato não conseguiu começar a gravar do seu microfone.</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>Curto demais para transcrever — mantenha o atalho pressionado enquanto fala.</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>O Mivato não conseguiu transcrever essa gravação.</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>Nada foi reconhecido nessa gravação.</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>Não havia campo de texto para colar. Seu texto está salvo no Histórico.</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>O Mivato não tem permissão para enviar teclas, então não conseguiu colar. Seu texto está salvo no Histórico.</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>O app não aceitou a colagem. Seu texto está salvo no Histórico.</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>o microfone padrão do sistema</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>O microfone escolhido não está disponível — gravando com %@ em vez disso.</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>A tradução não está configurada — adicione uma chave do OpenRouter e escolha um modelo em Tradução.</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>O Mivato está trocando de modelo — tente novamente em instantes.</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>Nenhum modelo de fala está pronto. Escolha um na biblioteca de modelos.</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>Um app está usando-o.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>Estado desconhecido “%@” — esta gravação foi feita por uma versão mais recente do Mivato.</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>Remover a regra de vocabulário: %@.</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>Remover %lld regras de vocabulário:</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>“%@” — nenhuma regra corresponde a esta palavra no momento</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>“%@” — um termo: apenas correção de grafia/maiúsculas, sem substituição</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>Remover “%@” do disco, liberando %@.</translation>
    </message>
    <message>
        <source>added</source>
        <translation>adicionou</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>atualizou</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>“%@” (termo: apenas grafia/maiúsculas, sem substituição)</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>O agente %@ uma substituição de ditado: %@.</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>%lld adicionadas</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>%lld atualizadas</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>O agente alterou %@ substituições de ditado: %@.</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Microfones</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>Dispositivos virtuais</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>Padrão do sistema (%@)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>As duas fontes de áudio sumiram — a gravação foi salva.</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>O Mivato não conseguiu acompanhar a mudança de saída de áudio — a gravação foi salva.</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>O dispositivo de entrada de áudio mudou e a gravação não pôde continuar. O que você disse até agora foi mantido.</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>A pasta monitorada “%@” não está disponível. Ela pode ter sido desconectada, excluída ou movida.</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>O arquivo não tem faixa de áudio.</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>Conteúdo protegido não pode ser transcrito.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Este formato de arquivo não é compatível.</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>O arquivo parece estar danificado.</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>A transcrição falhou.</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>Não foi possível salvar a transcrição: %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>A transcrição de links ainda não está disponível.</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Erro de rede: %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>Não foi possível ler as informações do vídeo: %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>Isto não parece um link do YouTube</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>Vídeo indisponível</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>O vídeo é privado</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>O vídeo tem restrição de idade</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>Não é possível baixar uma transmissão ao vivo</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>O vídeo é exclusivo para membros</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>O vídeo não está disponível na sua região</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>Nenhuma faixa de áudio baixável encontrada para este vídeo</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>O arquivo de áudio baixado está danificado</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>Sem conexão com a internet. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>Não foi possível ler este vídeo agora. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>Este é um link de playlist — cole o link de um vídeo específico</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>Cole um link de um vídeo do YouTube</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>nenhum modelo de fala está instalado — instale um na biblioteca de modelos</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>Este instalador não suporta o modelo %@.</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>A pasta dos modelos de fala não está disponível.</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>O download do modelo foi interrompido: %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>O servidor do modelo não pode ser acessado: %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>O arquivo de modelo %@ tem %lld bytes em vez de %lld.</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>O arquivo de modelo %@ falhou na soma de verificação.</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>Os arquivos do modelo em %@ estão ausentes ou incompletos.</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>A lista de arquivos do repositório do modelo está ausente.</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>O download do modelo foi cancelado.</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>Variante do Whisper não reconhecida: %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>Não foi possível determinar a codificação do arquivo: ele não pode ser lido como texto em UTF-8 nem em Windows-1251. Salve o arquivo como UTF-8 e importe-o novamente.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>O arquivo começa com uma marca de ordem de bytes UTF-8, mas os bytes seguintes não são UTF-8 válido. Salve o arquivo como UTF-8 e importe-o novamente.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>O arquivo começa com uma marca de ordem de bytes UTF-16, mas os bytes seguintes não são UTF-16 válido. Salve o arquivo como UTF-8 e importe-o novamente.</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>Não foi possível determinar a codificação do arquivo: alguns caracteres seriam substituídos ou perdidos. Salve o arquivo como UTF-8 e importe-o novamente.</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>O arquivo parece ser texto em %@, uma codificação inesperada para um dicionário. Salve o arquivo como UTF-8 e importe-o novamente.</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>uma codificação desconhecida</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>Grátis (o OpenRouter escolhe um modelo gratuito)</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — rápido, pago</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>A cota gratuita de tradução de hoje acabou — adicione US$ 10 em créditos do OpenRouter para um limite diário bem maior, ou aguarde a renovação à meia-noite UTC. O texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>O modelo “%@” não está disponível — escolha outro em Tradução. O texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>Não foi possível ler a chave do OpenRouter do chaveiro do sistema — tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>Sua chave do OpenRouter foi rejeitada — verifique-a em Integrações. O texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>Seu saldo no OpenRouter está negativo — adicione créditos em Integrações. O texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>Nenhum provedor oferece este modelo sem coletar dados — escolha outro modelo. O texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>A moderação do OpenRouter sinalizou este texto — o original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>O modelo se recusou a traduzir isto — o texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>A tradução foi cortada pelo limite de tamanho do modelo — o texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>O modelo não retornou nada utilizável — o texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>O OpenRouter está sobrecarregado agora — o texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>Não há conexão de rede — o texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>A solicitação de tradução expirou — o texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>O OpenRouter teve um erro no servidor — o texto original foi inserido no lugar.</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>1 entrada adicionada</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>%lld entradas adicionadas</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>1 entrada atualizada</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>%lld entradas atualizadas</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 entrada inalterada</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>%lld entradas inalteradas</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>1 linha não pôde ser lida:</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>%lld linhas não puderam ser lidas:</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…e mais 1 linha.</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…e mais %lld linhas.</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>O campo entre aspas não é fechado antes do fim do arquivo.</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>Eram esperadas 2 colunas (palavra, substituição), foram encontradas %lld.</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>A coluna de palavras está vazia.</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>O arquivo não é texto: ele contém dados binários. Exporte o vocabulário como CSV e importe-o novamente.</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>O arquivo é grande demais para um vocabulário: o limite é de %lld MB. Importe um arquivo menor.</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>Nada a importar: o arquivo não tem entradas.</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>Nenhuma entrada importada.</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>Este não é um arquivo comum, então não pode ser importado como vocabulário. Escolha um arquivo CSV ou de texto salvo no disco.</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>Não foi possível ler o arquivo (%@). Nada foi importado.</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>A coluna de palavras não tem texto utilizável.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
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
        <translation>Direita</translation>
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
        <translation>Shift</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>Conectando ao seu microfone…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>Linha %lld: %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>O servidor de modelos respondeu %lld para %@.</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>Espaço em disco insuficiente para o modelo: são necessários %lld bytes, há %lld disponíveis.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>O Mivato não pode trocar de modelo enquanto transcreve arquivos ou links.</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>O Mivato não conseguiu iniciar o ditado.</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>O microfone escolhido não está conectado. Conecte-o ou escolha outro em Configurações.</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>O disco está quase cheio — libere espaço para gravar uma chamada.</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>Só é possível transcrever arquivos comuns.</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>O arquivo é grande demais para ser transcrito.</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>A palavra ou a substituição tem mais de %@ caracteres.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Idioma de reconhecimento</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Pesquisar idiomas</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>Nenhum idioma corresponde a “%@”</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulário</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrações</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>Biblioteca de modelos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>A gravação de chamadas não está disponível</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>O Mivato não conseguiu configurar a gravação de chamadas neste computador.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>Não foi possível apagar este ditado. Tente novamente.</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>Nada ditado ainda</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>Tudo o que você dita aparece aqui — inclusive o que o Mivato não conseguiu colar, para que suas palavras nunca se percam.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Colado</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>Não colado</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>Falha na tradução — original inserido</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>Traduzido com %@</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Ditados</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Palavras por dia</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>Nada ditado neste período.</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>palavra ditada</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>palavras ditadas</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>vez que você falou</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>vezes que você falou</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>palavras por minuto</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>ainda não medida</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>Últimos %lld dias</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>Buscar modelos</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>Nenhum modelo corresponde a “%@”</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificada</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>Encontrou um erro ou tem uma ideia?</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>Escreva para nós. Cada e-mail é lido pela pessoa que desenvolve o Mivato. O Mivato não envia relatórios de falhas nem dados de uso, então um erro que você não relata é um erro que não conhecemos — e uma ideia que você não envia é uma ideia que nunca ouvimos.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Escreva para nós</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar e-mail</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>O Mivato não conseguiu abrir seu aplicativo de e-mail. Copie o endereço e escreva para nós de onde você lê seus e-mails.</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>Isto vai junto com seu e-mail, para não precisarmos perguntar:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>nenhum selecionado</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>Alimenta o ditado com tradução. Sua própria chave, seu próprio uso.</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Chave de API do OpenRouter</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Remover chave</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>O Mivato não envia nada por conta própria. Quando você dita com tradução, o texto vai para o OpenRouter e para o provedor do modelo escolhido. Verificar envia sua chave para %@; abrir Tradução busca a lista de modelos de lá. O áudio nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>Ler a política de privacidade do OpenRouter</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>Não foi possível remover a chave. Tente de novo.</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>Verificada. Nenhuma cota gratuita é informada para esta chave.</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>Restam %lld de %lld solicitações gratuitas hoje</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>Adicione US$ 10 de créditos uma vez para aumentar o limite diário para 1000.</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>Essa chave foi recusada. Confira e tente de novo.</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>Não foi possível acessar o OpenRouter. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>Verificada, mas não foi possível salvar a chave no chaveiro do sistema.</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>Não foi possível ler a chave salva no chaveiro do sistema.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>Modelo de tradução</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>Não está na lista? Cole aqui qualquer id de modelo do OpenRouter</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>Marcadores: {{source_language}}, {{target_language}}, {{text}}. Se o seu prompt omitir {{text}}, o Mivato envia a transcrição como uma mensagem separada logo depois.</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>Adicione sua chave do OpenRouter em Integrações para traduzir</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>Só gratuitos</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>O atalho do rato precisa de um botão do rato, não de uma tecla.</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>Este atalho usa uma tecla do teclado, não um botão do mouse.</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>Os cliques esquerdo e direito ficam com o computador — escolha outro botão do mouse.</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ já está definido para %@.</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super direito</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super esquerdo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift esquerdo</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift direito</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt esquerdo</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt direito</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl direito</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>Tecla %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>Este atalho não funciona enquanto outro programa segura o teclado, como um pedido de senha.</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>A maioria dos teclados nunca informa a tecla Fn ao computador, então este atalho pode nunca funcionar.</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>O Mivato pressiona o Ctrl esquerdo sozinho ao colar. Ainda funciona, mas o Ctrl direito deixa mais margem para erros.</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>Alternar gravação</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Cancelar gravação</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Pressionar para falar</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>Atalho do mouse</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>Gravação de chamadas</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Pressione as teclas…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Gravar atalho</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Limpar atalho</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>Caminho desatualizado</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>Nome já em uso</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Já instalado</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>Atualizar caminho</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>Já existe aqui uma entrada chamada “%@” registrada para outro servidor (%@). O Mivato não vai sobrescrevê-la — você precisará resolver isso manualmente no arquivo de configuração do cliente.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>Aguardando confirmação</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>Negado (%@)</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>ferramenta desativada</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>%lld ferramentas, %lld destrutivas</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Mostrar configuração</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>Disponibilizar ferramentas aos agentes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>Copiar configuração</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>Confirmações pendentes</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>Nada aguardando você</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>O Mivato mostrará aqui uma solicitação sempre que um agente conectado pedir para remover uma regra de vocabulário ou um modelo. Ler arquivos não exige confirmação: um agente pode transcrever qualquer arquivo que sua conta consiga abrir.</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>O Mivato não conseguiu concluir esta ação: </translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>Não foi possível concluir esta ação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>Expirada — não aguarda mais resposta</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Negar</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>Registro de chamadas</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>Nenhuma chamada ainda</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>Cada chamada de ferramenta feita por um agente conectado aparece aqui — quando aconteceu, qual agente chamou, qual ferramenta e como terminou. Nunca o texto da transcrição em si.</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>Quando ativado, um cliente MCP conectado — um agente de IA de terceiros — pode chamar as ferramentas abaixo: transcrever arquivos e links, ler e editar seu vocabulário e gerenciar os modelos instalados. O próprio Mivato não envia nada a lugar nenhum; apenas as chamadas de ferramentas e seus resultados são trocados com esse agente conectado.</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>Permitir que agentes leiam seu histórico e gravações</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>Desativado por padrão. Quando ativado, um agente conectado pode ler o que você ditou, as transcrições de arquivos e links que você processou com o Mivato e as transcrições das chamadas que você gravou — por exemplo, para identificar palavras que o reconhecimento continua errando e criar regras de vocabulário com elas. Somente leitura: um agente não pode alterar nem apagar nada. Desative e as mesmas ferramentas respondem com uma recusa.</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Clientes conectados</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>O Mivato não envia seus dados a lugar nenhum por conta própria. Mas, ao ativar isto, as ferramentas acima passam a ser usadas por um programa separado — o cliente MCP — que pode acessar a rede por conta própria. O que esse programa faz com os resultados está fora do controle do Mivato.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>Destrutiva</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>A ferramenta do cliente falhou sem informar o motivo.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Gravando…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>O Mivato ouve</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>Você recebe</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>“%@” não será mais escrito do seu jeito nas novas transcrições.</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>“%@” não será mais substituído por “%@” nas novas transcrições.</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>O Mivato não guarda cópia do áudio nem do texto originais, então não dá para desfazer, e as transcrições já corrigidas ficam como estão. Você sempre pode digitar a palavra de novo.</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Nenhuma palavra ainda</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Adicione uma palavra que o Mivato sempre erra — um nome, uma marca, um termo — e ela será escrita do seu jeito em todas as transcrições. Você pode importar uma lista quando quiser.</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>qualquer caixa</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>Editar esta palavra</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>Excluir esta palavra do seu vocabulário</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>Você recebe — deixe vazio para só corrigir a grafia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Editar “%@”</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>Excluir “%@”</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Experimentar</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>Experimentar o exemplo “%@”</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>Colocar este exemplo no campo acima</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Recarregar arquivo</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Salvar mesmo assim</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>Algumas palavras não puderam ser lidas</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>Palavras repetidas foram mescladas</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>1 entrada do vocabulary.json não pôde ser lida, por isso não aparece na lista abaixo.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>%lld entradas do vocabulary.json não puderam ser lidas, por isso não aparecem na lista abaixo.</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>O arquivo em si está intacto — você pode abri-lo em um editor de texto e recuperá-las. Salvar qualquer coisa aqui reescreve o arquivo e as descarta de vez.</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>1 entrada do vocabulary.json repetia uma palavra que já estava na lista, por isso foi mesclada.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>%lld entradas do vocabulary.json repetiam palavras que já estavam na lista, por isso foram mescladas.</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>O Mivato mantém a última versão de cada palavra — a que o ditado aplica, mesclada ou não. O arquivo fica intacto até você salvar; ao salvar, ele é reescrito sem as repetições.</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>Arquivo de exemplo salvo como “%@”.</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>Não foi possível salvar o arquivo de exemplo: %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>Solte um arquivo de vocabulário aqui</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>O Mivato lê: %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>Arquivo de exemplo</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>Não foi possível detectar a codificação do arquivo</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Importar mesmo assim</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>Arquivos de vocabulário</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>Isso ainda não muda nada — digite a palavra do jeito que quer vê-la escrita.</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>Os termos fixam a grafia e as maiúsculas de palavras que o Mivato já ouve corretamente — não ensinam palavras novas.</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>Substituição de “%@”</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>Escreva do jeito que quer ver</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>Adicione uma palavra — um nome, uma marca, um termo</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ salva o par · Esc volta para a palavra</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ salva como termo · Ctrl+⏎ permite digitar uma substituição</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>Nada foi salvo: o Mivato ainda não consegue ler seu arquivo de vocabulário.</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>Nada foi salvo ainda. Salvar agora descartaria as entradas que o Mivato não conseguiu ler. Recupere-as em um editor de texto e escolha Recarregar arquivo, ou escolha Salvar mesmo assim para continuar sem elas.</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>Não foi possível salvar seu vocabulário: %@ Suas palavras no disco não foram alteradas.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>O vocabulário não está disponível</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>O Mivato não conseguiu ler o vocabulary.json. Seu arquivo ficou exatamente como estava — nada foi sobrescrito —, então você pode abri-lo em um editor de texto e recuperar o conteúdo. Adicionar, editar e importar ficam desativados até que o arquivo possa ser lido de novo.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>O Mivato não conseguiu abrir a pasta do seu vocabulário, então no momento não há onde ler ou salvar palavras. O ditado continua funcionando — só que sem o seu vocabulário.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>O Mivato não conseguiu abrir seu vocabulário: %@ Nada foi alterado.</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>Excluir esta palavra?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>“%@” não foi importado. O Mivato lê: %@.</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>%lld arquivos não foram importados (%@). O Mivato lê: %@.</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>“%@” foi ignorado</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>%lld arquivos foram ignorados (%@)</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@: o Mivato importa um arquivo por vez.</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>Nada para importar. Solte um arquivo que o Mivato lê: %@.</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>“%@” adicionada.</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>“%@” atualizada.</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>“%@” já está no seu vocabulário.</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>Digite uma palavra primeiro.</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>Corrigir a grafia</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>O Mivato já ouve a palavra — você só quer que ela seja escrita do seu jeito.</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>Substituir uma palavra</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>O Mivato ouve algo totalmente diferente — troque pela palavra certa.</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>Solte um arquivo de áudio ou vídeo aqui</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>O Mivato abre: %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>Escolher arquivos…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>Copiar link do vídeo</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>Remover esta linha da lista. A transcrição continua no histórico.</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>Transcrevendo %@</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld por cento</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>Copiar o link do vídeo: %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>Remover %@ da lista</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>O Mivato não pode transcrever agora: não foi possível configurar a fila de transcrição.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Limpar concluídos</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>Remover da lista todas as linhas concluídas, com falha e canceladas</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>Nenhum modelo de fala instalado</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>Arquivos e links são transcritos com o modelo que você escolheu como ativo — o mesmo usado pelo ditado. Instale um modelo na biblioteca de modelos e volte aqui para colocar arquivos e links na fila.</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>Ir para a biblioteca de modelos</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>Ou cole um link do YouTube</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>“%@” não está em um formato compatível. O Mivato abre: %@.</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>%lld arquivos não estão em um formato compatível (%@). O Mivato abre: %@.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcrevendo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>Gravação de chamada — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Pasta monitorada</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>Novos arquivos colocados em uma pasta que você escolher entram na fila automaticamente.</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>“%@” não está disponível. Ela pode ter sido desconectada, apagada ou movida.</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texto simples (.txt)</translation>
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
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>O Mivato não é compatível com nenhum dos arquivos selecionados.</translation>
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
        <translation>Baixando — arquivo %lld de %lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>Procurando os arquivos do modelo…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>Preparando o modelo…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>O modelo precisa de %@, mas só há %@ livres. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>O download foi interrompido. Tentar novamente continua de onde parou — você não começa do zero.</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>O Mivato não consegue acessar o servidor de modelos. Geralmente isso significa que um filtro de rede ou proxy da empresa está bloqueando. Tentar novamente não vai ajudar até que isso mude — você também pode instalar o modelo manualmente.</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>O servidor de modelos respondeu com um erro inesperado (%lld). Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>O modelo baixado não correspondeu à sua soma de verificação, então o Mivato o removeu. Um modelo corrompido é pior que nenhum. Tente baixar novamente.</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>O modelo instalado está incompleto. Baixá-lo novamente vai repará-lo.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>O download foi cancelado.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Ditado no dispositivo para Linux. %@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>Sua voz nunca sai deste computador. Seu texto também fica aqui — a menos que você ative a tradução.</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>O que sai deste computador</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>Ler a %@</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>O reconhecimento de fala pode usar o modelo %@ da %@, licenciado sob %@.</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>O carregamento e a inferência dos modelos usam %@, licenciado sob a %@.</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Os modelos Whisper rodam com %@, licenciado sob a %@.</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>Baixe o modelo de fala</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ roda inteiramente neste computador e se torna seu modelo padrão. Tem cerca de %@.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>O modelo está instalado e verificado.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Começar a usar o Mivato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>Modelo de fala</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>Seu atalho</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>Sua voz nunca sai do seu computador.</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>O Mivato transforma fala em texto aqui mesmo, neste computador. Sem conta, sem upload, sem servidor — a menos que você ative a tradução. A configuração leva cerca de um minuto.</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>Download de modelos — uma vez por modelo, só quando você escolhe instalá-lo na biblioteca de modelos. Baixa os pesos do modelo de %@, nunca dos sites dos criadores dos modelos.</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Verificação de atualizações — só quando você pede, em %@. Baixa uma lista das versões lançadas e nada sobre você vai junto. Se houver uma versão mais nova, o Mivato apenas abre a página de download.</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Verificação de atualizações — uma vez por dia enquanto as verificações automáticas estiverem ativadas, em %@. Baixa uma lista das versões lançadas e nada sobre você vai junto. Se houver uma versão mais nova, o Mivato apenas abre a página de download.</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>Transcrição de links — só quando você mesmo cola um link. Envia o endereço do vídeo ao YouTube e baixa a faixa de áudio. Nada sobre você vai junto, e o áudio é transcrito neste computador como qualquer outro arquivo.</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>Tradução — só quando você dita com o atalho Traduzir ditado, e só depois de adicionar sua própria chave do OpenRouter em Integrações. Envia o texto ditado para %@ e para o provedor do modelo escolhido. Abrir a seção Tradução busca a lista pública de modelos em %@ (sem texto, e sem chave a menos que você tenha salvo uma); Verificar em Integrações envia a chave para lá. O áudio nunca é enviado; o ditado comum não faz nenhuma conexão de rede.</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>O que nunca sai deste computador: seu áudio e os arquivos que você abre, seu texto ditado (a menos que você o traduza), seu dicionário personalizado e suas estatísticas de uso. Os identificadores de hardware do seu computador nunca são enviados.</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>O Mivato não envia seus dados a lugar nenhum por conta própria. Mas quando você ativa o MCP, as ferramentas dele são usadas por um programa separado — o cliente MCP — que pode acessar a rede por conta própria. O que esse programa faz com os resultados está fora do controle do Mivato.</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>A pasta de modelos não está disponível.</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>Preparando este modelo pela primeira vez</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Carregando o modelo…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>O primeiro carregamento lê o modelo inteiro do disco — isso pode levar um tempo.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>%lld:%@ decorridos</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modelo ativo</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>No modo automático, o modelo descobre o idioma sozinho. Escolher um evita que ele derive para um idioma parecido — e poupa ao Whisper uma etapa de detecção.</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Baixando o modelo</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>Nota de %@</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>O Mivato ainda está preparando outro modelo.</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 idioma</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld idiomas</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>“%@” será removido deste computador.</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>Remover “%@” faz o ditado parar de funcionar até você escolher outro modelo. Seu histórico e suas configurações continuam.</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>A transcrição de arquivos e links também para — incluindo pastas monitoradas e arquivos abertos com o Mivato.</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>“%@” já está instalado — ative-o para continuar ditando.</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>Não foi possível remover “%@”: %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>Nenhum modelo instalado</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>O ditado precisa de um modelo de voz. Baixe um para voltar a usar o Mivato — nada mais do que você configurou foi perdido.</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>%@ usados neste computador</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>Remover este modelo?</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>O seu ambiente de trabalho não permitiu que o Mivato alterasse isto. Verifique se a pasta de arranque automático %@ existe e pode ser escrita e tente novamente.</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>O Mivato consulta %@ uma vez por dia e pergunta sempre antes de instalar alguma coisa.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>Nenhum microfone encontrado. Ligue um microfone ou verifique as definições de som.</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir definições de som</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Janela de gravação</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>Automático segue o idioma do seu ambiente de trabalho. Os idiomas de reconhecimento escolhem-se por modelo.</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>Atualizar a aplicação</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>O Mivato aguarda na área de notificação desde o momento em que inicia sessão.</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Manter o histórico durante</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>Os ditados e as transcrições de ficheiros mais antigos são eliminados automaticamente.</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>A gravar a partir de %@.</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>Inicia e para a gravação</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>Descarta a gravação em curso</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>Mantenha premido para gravar e solte ao terminar</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>Toque para alternar ou mantenha premido e solte ao terminar</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>Como «Alternar gravação», mas o texto é traduzido antes de ser inserido</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>Grava o áudio do sistema e o seu microfone</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Os atalhos não respondem enquanto o Mivato não puder observar o teclado — esta sessão de ambiente de trabalho não o deixa ver as teclas premidas globalmente.</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>nenhum display X11 responde, por isso as teclas não podem ser observadas nem enviadas</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>o servidor X não tem a extensão RECORD ou XTEST</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>este ambiente Wayland não oferece o portal GlobalShortcuts, por isso nenhum programa pode observar teclas aqui</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>este ambiente Wayland não oferece o portal RemoteDesktop, por isso nenhum programa pode enviar aqui as teclas de colar</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>aqui as teclas não podem ser observadas nem enviadas</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>Atalhos e colar não funcionam nesta sessão da área de trabalho: %@. Ainda assim, você pode continuar e transcrever arquivos.</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>A verificação fica pausada enquanto esta janela está em segundo plano — traga-a para a frente e o Mivato voltará a ouvir.</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>O Mivato está gravando agora — a verificação será retomada em instantes.</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>O Mivato ainda está preparando o microfone — um momento.</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>Diga algo — a onda deve se mover.</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>O Mivato consegue ouvir você.</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>Nenhum áudio está chegando ao Mivato — a gravação nunca começou. Geralmente é o servidor de som: verifique se o PulseAudio ou o PipeWire está em execução e lista uma entrada e depois reabra esta etapa.</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>Este dispositivo não está enviando som algum — nem mesmo silêncio. Verifique se está conectado e ligado ou escolha outra entrada abaixo.</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>“%@” não está enviando som algum — nem mesmo silêncio. Verifique se está conectado e ligado ou escolha outra entrada abaixo.</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>A entrada do sistema informa um formato inutilizável (%lld Hz, %lld canais), por isso o Mivato não consegue gravar com ela. Escolha outra entrada nas configurações de som do sistema.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Não foi possível usar “%@” para gravar. Escolha outra entrada nas configurações de som do sistema.</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Não foi possível usar a entrada selecionada para gravar. Escolha outra entrada nas configurações de som do sistema.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>O Mivato não conseguiu começar a ouvir: %@. Verifique a conexão do microfone e tente novamente.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>O Mivato não conseguiu começar a ouvir: %@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Verifique seu microfone</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>Diga algumas palavras e verifique se o Mivato ouve você.</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>Nenhum microfone encontrado. Conecte um microfone ou verifique as configurações de som do sistema.</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Nenhum dispositivo de entrada</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>Duas permissões</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>O Mivato precisa ouvir você e digitar por você. Nada sai deste computador.</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Para que o Mivato ouça o que você dita.</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>Acesso ao teclado</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Para que o Mivato cole suas palavras onde está o cursor.</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>Já permiti — verificar novamente</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>Nenhum servidor de som responde, ou ele não lista nenhuma entrada. Conecte um microfone ou inicie o servidor de som e verifique novamente.</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>Permita o microfone primeiro.</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>“Alternar gravação” não está atribuído. Abra Configuração → Atalhos de teclado para defini-lo.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>uma vez, diga algo e toque novamente.</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>Foi curto demais. Toque no atalho, diga algo e toque novamente.</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>Nada foi reconhecido. Verifique se o microfone certo está selecionado e tente novamente.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>O Mivato não conseguiu abrir o microfone. Volte uma etapa e verifique a permissão.</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>O modelo de voz ainda não está pronto. Volte uma etapa e conclua o download.</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>Experimente uma vez</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>O ditado funciona. Tudo pronto.</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>Suas palavras aparecerão aqui.</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>Esta transcrição não tem marcações de tempo, por isso só pode ser guardada como texto simples.</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>O armazenamento de transcrições não está disponível.</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>Não foi possível ler as transcrições guardadas: %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>Ainda não há nenhuma transcrição guardada para «%@».</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>Não foi possível guardar o ficheiro: %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Exportar %@</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>Guardar a transcrição como TXT, SRT ou VTT — ou copiar o texto</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gestor de ficheiros</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>Transcrever novamente</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>Guardar ou copiar a transcrição, mostrar o áudio no gestor de ficheiros ou transcrever novamente</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>Apagar esta gravação — a transcrição e as duas faixas de áudio são removidas deste computador</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>Ações para a gravação de %@</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>Apagar a gravação de %@</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>Para a transcrição mais limpa, use auscultadores. Com altifalantes, o microfone também ouve o outro lado e o Mivato tem de subtrair esse eco da sua própria faixa.</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>Ainda não há gravações</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>Atribua um atalho em Configuração › Atalhos de teclado e prima-o durante uma chamada. O Mivato grava o que ouve e o que diz, e transcreve-o aqui.</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>O áudio desta gravação já não está no disco.</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>A transcrever… %lld%%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>Gravação de chamada %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcrever ficheiro…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>Colar ligação…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>Exportar como %@</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>Cancelar transcrição</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>Uma chave do OpenRouter tem de 1 a 512 letras, dígitos e sinais de pontuação, sem espaços, quebras de linha ou outros caracteres.</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>A chave salva não pode ser usada, então a tradução funciona como se nenhuma chave estivesse definida.</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>“%@” não pode ser a pasta monitorada: ela pertence ao sistema ou contém arquivos de outras pessoas. Escolha uma pasta sua.</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>O Mivato monitora apenas as primeiras %lld pastas dentro de “%@”. Os arquivos das outras pastas não são transcritos.</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>O Mivato em execução não aceitou %@ dos %@ arquivos; eles não estão na fila.</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>Não é possível ler o histórico de ditados</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>O Mivato não conseguiu abrir o arquivo que guarda seus ditados. Eles continuam onde estão; abra esta tela de novo para tentar outra vez.</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>O arquivo não está mais lá. Ele pode ter sido movido, renomeado ou excluído.</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>O Mivato está ocupado com conexões demais. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>“%@” está usando-o.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Outro app assumiu o teclado, então as teclas digitadas chegam apenas a esse app. %@ Seu atalho de ditado ainda inicia uma gravação, mas o texto só será colado quando ele liberar o teclado.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Outro app assumiu o teclado, então as teclas digitadas chegam apenas a esse app. %@ O ditado ainda começa pelo seu atalho de tecla modificadora, mas o texto só será colado quando ele liberar o teclado.</translation>
    </message>
</context>
</TS>
