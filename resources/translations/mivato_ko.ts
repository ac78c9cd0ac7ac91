<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>ASR 엔진을 준비하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>ASR 전사에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>ASR 엔진이 준비되지 않았습니다. transcribe() 전에 prepare()를 호출하세요.</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>파일 전사기를 준비하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>파일 전사에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>측정되지 않음</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>실시간보다 약 %@배 빠름 · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>영어만</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>중국어, 광둥어, 영어, 일본어, 한국어</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>무음이나 매우 짧고 조용한 클립에서 단어를 만들어 낼 수 있습니다 — 알려진 Whisper 동작으로, 이 압축된 turbo 변형(디코더 레이어가 더 적음)에서 더 두드러집니다.</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>무음이나 매우 짧고 조용한 클립에서 단어를 만들어 낼 수 있습니다 — 알려진 Whisper 동작으로, 모든 소형 변형에서 예상할 수 있습니다.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>공급업체는 50개 이상의 언어를 지원한다고 홍보하지만, 모델의 어휘에는 키릴 문자, 아랍 문자, 인도계 문자가 전혀 없습니다 — 러시아어 음성은 라틴 문자로 음역되어 나옵니다. 이러한 언어에는 Whisper를 선택하세요.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>전사 완료</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>파일 1개가 준비되었습니다.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>파일 %lld개가 준비되었습니다.</translation>
    </message>
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>이 데스크톱에서는 단축키가 키 조합만 될 수 있습니다. 단일 보조 키나 마우스 버튼은 가장 가까운 조합으로 등록되며, 데스크톱의 단축키 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>이 데스크톱 세션에서는 Mivato가 단축키를 감지할 수 없습니다.</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>다른 마이크</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>마이크가 바뀌었습니다 — 이제 %@(으)로 녹음합니다.</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>모델 저장소를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>녹음 중에는 Mivato가 모델을 전환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato가 %@을(를) 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@이(가) 현재 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>업데이트 오류!</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>Mivato의 새 버전이 나왔습니다!</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Mivato %@을(를) 사용할 수 있습니다 — 현재 버전은 %@입니다. 다운로드 페이지를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — 녹음 중</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — 받아쓰는 중</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — 통화 녹음 중</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>통화 녹음 중지</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Mivato 열기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Mivato 종료</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>받아쓰는 중…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>오디오 및 비디오 파일</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Mivato에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Mivato의 기기 내 음성 인식에는 64비트 Intel, AMD 또는 ARM 프로세서(x86_64 또는 aarch64)가 필요합니다. 이 컴퓨터는 지원되지 않으므로 앱을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato에는 X11 세션의 Linux 데스크톱이 필요합니다. 로그인할 때 X11 세션을 선택한 다음 Mivato를 다시 여세요.</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>업데이트 정보 주소가 보안(https) 주소가 아닙니다: %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>업데이트 정보를 다운로드하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>업데이트 서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>업데이트 정보를 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>제공된 업데이트가 보안(https) 다운로드 페이지로 연결되지 않습니다.</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato가 이 통화를 컴퓨터에 녹음합니다. 다른 참가자에게 녹음 중임을 알리는 것은 사용자의 책임입니다 — 많은 지역에서 법으로 요구됩니다.</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato가 녹음을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>녹음된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato에 시스템 오디오가 들리지 않습니다. 통화가 잘 들린다면 사운드 설정에서 출력 장치가 통화가 재생되는 장치인지 확인하세요.</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>디스크가 거의 가득 찼습니다 — 녹음을 중지하고 저장했습니다.</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>시스템 오디오가 끊겼습니다 — Mivato는 마이크 녹음을 계속합니다.</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>마이크가 끊겼습니다 — Mivato는 상대방 녹음을 계속합니다.</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>이 통화를 녹음하는 중에 Mivato가 종료되었습니다.</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>Mivato가 종료되어 받아쓰기가 중단되었습니다. 완료하려면 다시 받아쓰세요.</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>어느 트랙도 받아쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>녹음이 단축키 입력 %lld초 후에 시작되었습니다 — 오디오 장치를 여는 데 그만큼 걸렸습니다. 그 전에 말한 내용은 녹음되지 않았습니다.</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato가 마이크 녹음을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>받아쓰기에는 너무 짧습니다 — 말하는 동안 단축키를 누르고 있으세요.</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato가 그 녹음을 받아쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>그 녹음에서 인식된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>붙여 넣을 텍스트 필드가 없었습니다. 텍스트는 기록에 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato에 키 입력을 보낼 권한이 없어 붙여 넣지 못했습니다. 텍스트는 기록에 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>앱이 붙여넣기를 받아들이지 않았습니다. 텍스트는 기록에 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>시스템 기본 마이크</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>선택한 마이크를 사용할 수 없습니다 — 대신 %@(으)로 녹음합니다.</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>번역이 설정되지 않았습니다 — OpenRouter 키를 추가한 다음 번역에서 모델을 선택하세요.</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato가 모델을 전환하는 중입니다 — 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>준비된 음성 모델이 없습니다. 모델 라이브러리에서 선택하세요.</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>다른 앱이 사용 중입니다.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>간단히</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>알 수 없는 상태 “%@” — 이 녹음은 더 새로운 버전의 Mivato로 만들어졌습니다.</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>어휘 규칙 삭제: %@.</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>어휘 규칙 %lld개 삭제:</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>“%@” — 현재 이 단어와 일치하는 규칙이 없습니다</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>“%@” — 용어: 철자/대소문자 수정만, 대체 없음</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>디스크에서 “%@”을(를) 삭제하여 %@ 확보.</translation>
    </message>
    <message>
        <source>added</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>“%@” (용어: 철자/대소문자만, 대체 없음)</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>에이전트가 받아쓰기 대체 항목을 %@함: %@.</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>%lld개 추가</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>%lld개 업데이트</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>에이전트가 받아쓰기 대체 항목 %@개를 변경함: %@.</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>가상 장치</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>시스템 기본값(%@)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>두 오디오 소스가 모두 끊겼습니다 — 녹음을 저장했습니다.</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato가 오디오 출력 변경을 따라가지 못했습니다 — 녹음을 저장했습니다.</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>오디오 입력 장치가 바뀌어 녹음을 재개하지 못했습니다. 지금까지 말한 내용은 보존되었습니다.</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>감시 폴더 “%@”을(를) 사용할 수 없습니다. 연결이 끊겼거나 삭제 또는 이동되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>파일에 오디오 트랙이 없습니다.</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>보호된 콘텐츠는 받아쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>이 파일 형식은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>파일이 손상된 것 같습니다.</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>받아쓰기에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>받아쓴 내용을 저장하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>링크 받아쓰기는 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>네트워크 오류: %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>동영상 정보를 읽지 못했습니다: %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>YouTube 링크가 아닌 것 같습니다</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>동영상을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>비공개 동영상입니다</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>연령 제한 동영상입니다</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>실시간 스트림은 다운로드할 수 없습니다</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>회원 전용 동영상입니다</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>내 지역에서 사용할 수 없는 동영상입니다</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>이 동영상에서 다운로드할 수 있는 오디오 트랙을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>다운로드한 오디오 파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>인터넷에 연결되어 있지 않습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>지금은 이 동영상을 읽을 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>재생목록 링크입니다 — 대신 특정 동영상의 링크를 붙여 넣으세요</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>YouTube 동영상 링크를 붙여 넣으세요</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1주</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2주</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1개월</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6개월</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>설치된 음성 모델이 없습니다 — 모델 라이브러리에서 설치하세요</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>이 설치 프로그램은 %@ 모델을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>음성 모델 폴더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>모델 다운로드가 중단되었습니다: %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>모델 호스트에 연결할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>모델 파일 %@의 크기가 %lld바이트입니다(예상: %lld바이트).</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>모델 파일 %@의 체크섬이 맞지 않습니다.</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>%@의 모델 파일이 없거나 불완전합니다.</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>모델 저장소의 파일 목록이 없습니다.</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>모델 다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>알 수 없는 Whisper 변형: %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>파일의 텍스트 인코딩을 확인할 수 없습니다: UTF-8이나 Windows-1251 텍스트로 읽히지 않습니다. 파일을 UTF-8로 저장한 다음 다시 가져오세요.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>파일이 UTF-8 바이트 순서 표시로 시작하지만 그 뒤의 바이트가 올바른 UTF-8이 아닙니다. 파일을 UTF-8로 저장한 다음 다시 가져오세요.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>파일이 UTF-16 바이트 순서 표시로 시작하지만 그 뒤의 바이트가 올바른 UTF-16이 아닙니다. 파일을 UTF-8로 저장한 다음 다시 가져오세요.</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>파일의 텍스트 인코딩을 확인할 수 없습니다: 일부 문자가 바뀌거나 손실됩니다. 파일을 UTF-8로 저장한 다음 다시 가져오세요.</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>파일이 %@ 텍스트로 보이지만, 사전에 예상되는 인코딩이 아닙니다. 파일을 UTF-8로 저장한 다음 다시 가져오세요.</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>알 수 없는 인코딩</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>무료(OpenRouter가 무료 모델 선택)</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — 빠름, 유료</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>오늘의 무료 번역 한도를 모두 사용했습니다 — OpenRouter 크레딧을 10달러 추가하면 일일 한도가 크게 늘어나며, 아니면 UTC 자정의 초기화를 기다리세요. 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>모델 “%@”을(를) 사용할 수 없습니다 — 번역에서 다른 모델을 선택하세요. 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>시스템 키링에서 OpenRouter 키를 읽지 못했습니다 — 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>OpenRouter 키가 거부되었습니다 — 통합에서 확인하세요. 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>OpenRouter 잔액이 마이너스입니다 — 통합에서 크레딧을 추가하세요. 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>데이터를 수집하지 않고 이 모델을 제공하는 공급자가 없습니다 — 다른 모델을 선택하세요. 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>OpenRouter 검토에서 이 텍스트가 걸러졌습니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>모델이 번역을 거부했습니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>모델의 길이 제한으로 번역이 잘렸습니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>모델이 쓸 만한 결과를 반환하지 않았습니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter가 현재 과부하 상태입니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>네트워크에 연결되어 있지 않습니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>번역 요청 시간이 초과되었습니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>OpenRouter에서 서버 오류가 발생했습니다 — 대신 원문을 입력했습니다.</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>항목 1개 추가됨</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>항목 %lld개 추가됨</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>항목 1개 업데이트됨</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>항목 %lld개 업데이트됨</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>항목 1개 변경 없음</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>항목 %lld개 변경 없음</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>1줄을 읽지 못했습니다:</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>%lld줄을 읽지 못했습니다:</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…외 1줄.</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…외 %lld줄.</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>따옴표로 묶인 필드가 파일 끝까지 닫히지 않았습니다.</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>2개 열(단어, 대체)이 필요하지만 %lld개가 있습니다.</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>단어 열이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>파일이 텍스트가 아닙니다: 바이너리 데이터가 들어 있습니다. 어휘를 CSV로 내보낸 다음 다시 가져오세요.</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>어휘 파일이 너무 큽니다: 한도는 %lld MB입니다. 더 작은 파일을 가져오세요.</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>가져올 항목이 없습니다: 파일에 항목이 없습니다.</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>가져온 항목이 없습니다.</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>일반 파일이 아니므로 어휘로 가져올 수 없습니다. 디스크에 저장된 CSV 또는 텍스트 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>파일을 읽지 못했습니다(%@). 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>단어 열에 사용할 수 있는 텍스트가 없습니다.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>마우스 %lld</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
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
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>마이크에 연결하는 중…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>%lld번째 줄: %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>모델 서버가 %lld(으)로 응답했습니다(%@).</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>모델을 저장할 디스크 공간이 부족합니다: 필요 %lld바이트, 사용 가능 %lld바이트.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>파일이나 링크를 받아쓰는 중에는 Mivato가 모델을 전환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato가 받아쓰기를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>선택한 마이크가 연결되어 있지 않습니다. 마이크를 연결하거나 설정에서 다른 마이크를 선택하세요.</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>디스크 공간이 거의 없습니다. 통화를 녹음하려면 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>일반 파일만 받아쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>파일이 너무 커서 받아쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>단어 또는 대체어가 %@자를 넘습니다.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>인식 언어</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>언어 검색</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>“%@”와(과) 일치하는 언어가 없습니다</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>어휘</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>통합</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>모델 라이브러리</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>통화 녹음을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato가 이 컴퓨터에서 통화 녹음을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>이 받아쓰기를 삭제하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>아직 받아쓴 내용이 없습니다</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>받아쓴 모든 내용이 여기에 표시됩니다. Mivato가 붙여 넣지 못한 내용도 포함되므로 말한 내용이 사라지지 않습니다.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>붙여 넣음</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>붙여 넣지 못함</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>번역 실패 — 원문을 삽입했습니다</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>%@(으)로 번역됨</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>일별 단어 수</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>이 기간에 받아쓴 내용이 없습니다.</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>단어 받아씀</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>단어 받아씀</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>번 말함</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>번 말함</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>분당 단어 수</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>아직 측정되지 않음</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>최근 %lld일</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>전체 기간</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>모델 검색</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>“%@”와(과) 일치하는 모델이 없습니다</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>버그를 발견했거나 아이디어가 있나요?</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>저희에게 메일을 보내 주세요. 모든 메일은 Mivato를 만드는 사람이 직접 읽습니다. Mivato는 충돌 보고서나 사용 데이터를 보내지 않으므로, 알려 주지 않은 버그는 저희가 알 수 없고 보내지 않은 아이디어는 저희에게 닿지 않습니다.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>메일 보내기</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>이메일 복사</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato가 메일 앱을 열지 못했습니다. 주소를 복사해서 평소 메일을 읽는 곳에서 보내 주세요.</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>저희가 따로 묻지 않도록 메일에 함께 담기는 내용입니다:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>번역 받아쓰기에 사용됩니다. 내 키로, 내 사용량만큼.</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter API 키</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>키 삭제</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato는 스스로 아무것도 보내지 않습니다. 번역 받아쓰기를 하면 텍스트가 OpenRouter와 선택한 모델의 제공자에게 전송됩니다. 확인은 키를 %@(으)로 보내고, 번역을 열면 그곳에서 모델 목록을 가져옵니다. 오디오는 이 컴퓨터를 떠나지 않습니다.</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>OpenRouter 개인정보 처리방침 읽기</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>키를 삭제하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>확인되었습니다. 이 키에는 무료 할당량이 보고되지 않습니다.</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>오늘 남은 무료 요청 %lld/%lld</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>크레딧을 한 번 10달러 충전하면 일일 한도가 1000으로 늘어납니다.</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>이 키가 거부되었습니다. 확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>OpenRouter에 연결하지 못했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>확인되었지만 시스템 키링에 키를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>시스템 키링에서 저장된 키를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>번역 모델</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>목록에 없나요? OpenRouter 모델 ID를 여기에 붙여 넣으세요</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>자리표시자: {{source_language}}, {{target_language}}, {{text}}. 프롬프트에 {{text}}가 없으면 Mivato가 받아쓴 글을 바로 뒤에 별도 메시지로 보냅니다.</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>번역하려면 통합에서 OpenRouter 키를 추가하세요</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>무료만</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>마우스 단축키에는 키보드 키가 아니라 마우스 버튼을 지정해야 합니다.</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>이 단축키에는 마우스 버튼이 아니라 키보드 키를 사용합니다.</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>왼쪽 클릭과 오른쪽 클릭은 컴퓨터가 사용합니다. 다른 마우스 버튼을 선택하세요.</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@은(는) 이미 %@에 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>오른쪽 Super</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>왼쪽 Super</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>왼쪽 Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>오른쪽 Shift</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>왼쪽 Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>오른쪽 Alt</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>왼쪽 Ctrl</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>오른쪽 Ctrl</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>키 %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>다른 프로그램이 키보드를 점유하는 동안에는(예: 비밀번호 입력 창) 이 단축키가 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>대부분의 키보드는 Fn 키를 컴퓨터에 전달하지 않으므로 이 단축키는 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>Mivato는 붙여넣을 때 왼쪽 Ctrl을 직접 누릅니다. 그래도 작동하지만 오른쪽 Ctrl을 쓰면 오류 여지가 더 적습니다.</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>녹음 시작/중지</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>녹음 취소</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>눌러서 말하기</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>마우스 단축키</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>통화 녹음</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>키를 누르세요…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>단축키 기록</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>단축키 지우기</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>경로가 오래되었습니다</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>이름이 이미 사용 중입니다</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>이미 설치됨</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>경로 업데이트</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>"%@"(이)라는 항목이 이미 다른 서버용으로 등록되어 있습니다(%@). Mivato는 이를 덮어쓰지 않습니다. 클라이언트의 설정 파일에서 직접 해결해야 합니다.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>확인 대기 중</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>거부됨(%@)</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>도구 비활성화됨</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>도구 %lld개, 파괴적 %lld개</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>설정 보기</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>에이전트에 도구 제공</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>설정 복사</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>대기 중인 확인</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>대기 중인 항목이 없습니다</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>연결된 에이전트가 어휘 규칙이나 모델 제거를 요청하면 여기에 요청이 표시됩니다. 파일 읽기에는 확인이 필요하지 않습니다. 에이전트는 내 계정으로 열 수 있는 모든 파일을 전사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato가 이 작업을 완료하지 못했습니다: </translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>이 작업을 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>만료됨 — 더 이상 응답을 기다리지 않습니다</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>호출 기록</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>아직 호출이 없습니다</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>연결된 에이전트의 모든 도구 호출이 여기에 표시됩니다. 언제, 어떤 에이전트가, 어떤 도구를 호출했고 어떻게 끝났는지. 전사 텍스트 자체는 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>켜면 연결된 MCP 클라이언트(서드파티 AI 에이전트)가 아래 도구를 호출할 수 있습니다: 파일과 링크 전사, 어휘 읽기 및 편집, 설치된 모델 관리. Mivato 자체는 아무것도 보내지 않으며, 연결된 에이전트와는 도구 호출과 그 결과만 주고받습니다.</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>에이전트가 기록과 녹음을 읽도록 허용</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>기본값은 꺼짐입니다. 켜면 연결된 에이전트가 받아쓴 내용, Mivato로 처리한 파일과 링크의 전사, 녹음한 통화의 전사를 읽을 수 있습니다. 예를 들어 인식이 계속 틀리는 단어를 찾아 어휘 규칙을 만들 수 있습니다. 읽기 전용이므로 에이전트는 아무것도 변경하거나 삭제할 수 없습니다. 끄면 같은 도구가 거부로 응답합니다.</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>연결된 클라이언트</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato는 스스로 데이터를 어디에도 보내지 않습니다. 하지만 이 기능을 켜면 위의 도구를 별도의 프로그램인 MCP 클라이언트가 사용하며, 이 프로그램은 자체적으로 네트워크에 접속할 수 있습니다. 그 프로그램이 결과로 무엇을 하는지는 Mivato가 제어할 수 없습니다.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>파괴적</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>클라이언트 도구가 이유를 밝히지 않고 실패했습니다.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>녹음 중…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivato가 듣는 말</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>새 전사에서는 “%@”이(가) 더 이상 원하는 표기로 쓰이지 않습니다.</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>새 전사에서는 “%@”이(가) 더 이상 “%@”(으)로 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivato는 원본 오디오나 문구를 보관하지 않으므로 되돌릴 수 없으며, 이미 고친 전사는 그대로 남습니다. 단어는 언제든 다시 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>아직 단어가 없습니다</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Mivato가 자꾸 틀리게 쓰는 단어(이름, 브랜드, 용어 등)를 추가하면 모든 전사에서 원하는 대로 쓰입니다. 목록은 언제든 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>대소문자 무관</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>이 단어 편집</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>어휘에서 이 단어 삭제</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>결과 — 표기만 고치려면 비워 두세요</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>“%@” 편집</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>“%@” 삭제</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>써 보기</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>예시 “%@” 써 보기</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>이 예시를 위 입력란에 넣기</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>파일 다시 불러오기</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>그래도 저장</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>일부 단어를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>중복된 단어를 합쳤습니다</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>vocabulary.json의 항목 1개를 읽지 못해 아래 목록에 없습니다.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>vocabulary.json의 항목 %lld개를 읽지 못해 아래 목록에 없습니다.</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>파일 자체는 그대로입니다. 텍스트 편집기로 열어 되살릴 수 있습니다. 여기서 무엇이든 저장하면 파일이 다시 쓰이고 그 항목들은 영영 사라집니다.</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>vocabulary.json의 항목 1개가 목록에 이미 있는 단어와 겹쳐 합쳤습니다.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>vocabulary.json의 항목 %lld개가 목록에 이미 있는 단어와 겹쳐 합쳤습니다.</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivato는 각 단어의 마지막 버전(합쳤든 아니든 받아쓰기가 적용하는 것)을 유지합니다. 저장하기 전까지 파일은 그대로이며, 저장하면 중복 없이 다시 쓰입니다.</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>예시 파일을 “%@”(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>예시 파일을 저장하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>여기에 어휘 파일을 놓으세요</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivato가 읽는 형식: %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>예시 파일</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>파일의 인코딩을 알아내지 못했습니다</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>그래도 가져오기</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>어휘 파일</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV 파일</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>아직 바뀌는 것이 없습니다. 보고 싶은 표기대로 단어를 입력하세요.</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>용어는 Mivato가 이미 제대로 듣는 단어의 표기와 대소문자를 정해 줄 뿐, 새 단어를 가르치지는 않습니다.</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>“%@”의 대체어</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>보고 싶은 대로 쓰세요</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>단어 추가 — 이름, 브랜드, 용어</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ 쌍 저장 · Esc 단어로 돌아가기</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ 용어로 저장 · Ctrl+⏎ 대체어 입력</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>아무것도 저장되지 않았습니다: Mivato가 아직 어휘 파일을 읽지 못합니다.</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>아직 아무것도 저장되지 않았습니다. 지금 저장하면 Mivato가 읽지 못한 항목이 사라집니다. 텍스트 편집기에서 되살린 뒤 ‘파일 다시 불러오기’를 선택하거나, ‘그래도 저장’을 선택해 그 항목 없이 계속하세요.</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>어휘를 저장하지 못했습니다: %@ 디스크의 단어는 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>어휘를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivato가 vocabulary.json을 읽지 못했습니다. 파일은 그대로이며 아무것도 덮어쓰지 않았으니 텍스트 편집기로 열어 내용을 되살릴 수 있습니다. 파일을 다시 읽을 수 있을 때까지 추가, 편집, 가져오기는 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivato가 어휘가 있는 폴더를 열지 못해 지금은 단어를 읽거나 저장할 곳이 없습니다. 받아쓰기는 어휘 없이 계속 작동합니다.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivato가 어휘를 열지 못했습니다: %@ 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>이 단어를 삭제할까요?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>“%@”을(를) 가져오지 않았습니다. Mivato가 읽는 형식: %@.</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>파일 %lld개를 가져오지 않았습니다(%@). Mivato가 읽는 형식: %@.</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>“%@”을(를) 건너뛰었습니다</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>파일 %lld개를 건너뛰었습니다(%@)</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@: Mivato는 한 번에 파일 하나만 가져옵니다.</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>가져올 것이 없습니다. Mivato가 읽는 파일을 놓으세요: %@.</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>“%@”을(를) 추가했습니다.</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>“%@”을(를) 업데이트했습니다.</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>“%@”은(는) 이미 어휘에 있습니다.</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>먼저 단어를 입력하세요.</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>표기 고치기</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivato는 이미 그 단어를 듣습니다. 원하는 표기로 쓰이게만 하면 됩니다.</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>단어 바꾸기</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivato가 전혀 다른 말로 듣는다면 올바른 단어로 바꾸세요.</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>여기에 오디오 또는 비디오 파일을 놓으세요</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato에서 열 수 있는 형식: %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>동영상 링크 복사</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>이 행을 목록에서 제거합니다. 전사본은 기록에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>%@ 전사 중</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld퍼센트</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>동영상 링크 복사: %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>목록에서 %@ 제거</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>지금은 Mivato에서 전사할 수 없습니다. 전사 대기열을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>완료된 항목 지우기</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>완료, 실패 및 취소된 모든 행을 목록에서 제거</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>설치된 음성 모델이 없습니다</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>파일과 링크는 활성으로 선택한 모델, 즉 받아쓰기에 쓰이는 것과 같은 모델로 전사됩니다. 모델 라이브러리에서 모델을 설치한 다음 여기로 돌아와 파일과 링크를 대기열에 추가하세요.</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>모델 라이브러리로 이동</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>또는 YouTube 링크 붙여넣기</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>“%@”은(는) 지원되지 않는 형식입니다. Mivato에서 열 수 있는 형식: %@.</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>파일 %lld개가 지원되지 않는 형식입니다(%@). Mivato에서 열 수 있는 형식: %@.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>전사 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>통화 녹음 — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>감시 폴더</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>선택한 폴더에 새로 넣은 파일은 자동으로 대기열에 추가됩니다.</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>“%@”을(를) 사용할 수 없습니다. 연결이 끊겼거나 삭제 또는 이동되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>일반 텍스트(.txt)</translation>
    </message>
    <message>
        <source>SubRip (.srt)</source>
        <translation>SubRip(.srt)</translation>
    </message>
    <message>
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT(.vtt)</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>전사본</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato는 선택한 파일을 하나도 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Zero MB</source>
        <translation>0MB</translation>
    </message>
    <message>
        <source>%@ GB</source>
        <translation>%@GB</translation>
    </message>
    <message>
        <source>%@ MB</source>
        <translation>%@MB</translation>
    </message>
    <message>
        <source>Downloading — file %lld of %lld</source>
        <translation>다운로드 중 — 파일 %lld/%lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>모델 파일을 찾는 중…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>모델을 준비하는 중…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>모델에 %@이(가) 필요하지만 여유 공간은 %@뿐입니다. 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>다운로드가 중단되었습니다. 다시 시도하면 멈춘 곳부터 이어서 받습니다. 처음부터 다시 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato가 모델 호스트에 연결할 수 없습니다. 보통 네트워크 필터나 회사 프록시가 차단하고 있기 때문입니다. 이 상황이 바뀌기 전에는 다시 시도해도 소용없습니다. 모델을 직접 설치할 수도 있습니다.</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>모델 호스트가 예기치 않은 오류(%lld)로 응답했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>다운로드한 모델이 체크섬과 일치하지 않아 Mivato가 삭제했습니다. 손상된 모델은 없는 것보다 나쁩니다. 다시 다운로드해 보세요.</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>설치된 모델이 불완전합니다. 다시 다운로드하면 복구됩니다.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>버전 %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Linux용 온디바이스 받아쓰기. %@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>목소리는 이 컴퓨터를 절대 벗어나지 않습니다. 직접 번역을 켜지 않는 한 텍스트도 여기에 머뭅니다.</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>이 컴퓨터 밖으로 나가는 것</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>%@ 읽기</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>음성 인식에 %@ 모델(%@, %@ 라이선스)을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>모델 로딩과 추론에는 %@(%@)을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Whisper 모델은 %@(%@)에서 실행됩니다.</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>음성 모델 다운로드</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@은(는) 이 컴퓨터에서만 실행되며 기본 모델이 됩니다. 크기는 약 %@입니다.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>모델이 설치되고 검증되었습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Mivato 사용 시작</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>음성 모델</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>목소리는 절대 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato는 바로 이 컴퓨터에서 음성을 텍스트로 바꿉니다. 계정도, 업로드도, 서버도 필요 없습니다. 직접 번역을 켜는 경우만 예외입니다. 설정은 1분 정도 걸립니다.</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>모델 다운로드 — 모델마다 한 번, 모델 라이브러리에서 설치를 선택할 때만. 모델 가중치는 %@에서 받으며, 모델 제작사의 사이트에서는 받지 않습니다.</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>업데이트 확인 — 요청할 때만 %@에 접속합니다. 배포된 버전 목록을 내려받으며 사용자에 관한 정보는 전송되지 않습니다. 새 버전이 있으면 Mivato는 다운로드 페이지만 엽니다.</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>업데이트 확인 — 자동 확인이 켜져 있는 동안 하루에 한 번 %@에 접속합니다. 배포된 버전 목록을 내려받으며 사용자에 관한 정보는 전송되지 않습니다. 새 버전이 있으면 Mivato는 다운로드 페이지만 엽니다.</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>링크 받아쓰기 — 직접 링크를 붙여 넣을 때만. 동영상 주소를 YouTube에 보내고 오디오 트랙을 내려받습니다. 사용자에 관한 정보는 전송되지 않으며, 오디오는 다른 파일처럼 이 컴퓨터에서 받아쓰기됩니다.</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>번역 — 번역 받아쓰기 단축키로 받아쓸 때만, 그리고 통합에서 직접 OpenRouter 키를 추가한 후에만. 받아쓴 텍스트를 %@와(과) 선택한 모델의 제공업체로 보냅니다. 번역 섹션을 열면 %@에서 공개 모델 목록을 가져옵니다(텍스트는 보내지 않으며, 키는 저장한 경우에만). 통합의 확인 버튼은 키를 그곳으로 보냅니다. 오디오는 절대 전송되지 않으며, 일반 받아쓰기는 네트워크에 연결하지 않습니다.</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>이 컴퓨터 밖으로 절대 나가지 않는 것: 오디오와 여는 파일, 받아쓴 텍스트(번역하는 경우 제외), 사용자 사전, 사용 통계. 컴퓨터의 하드웨어 식별자는 절대 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato는 스스로 데이터를 어디에도 보내지 않습니다. 하지만 MCP를 켜면 별도의 프로그램인 MCP 클라이언트가 그 도구를 사용하며, 이 프로그램은 자체적으로 네트워크에 접속할 수 있습니다. 그 프로그램이 결과로 무엇을 하는지는 Mivato가 통제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>모델 폴더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>이 모델을 처음으로 준비하는 중</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>모델을 불러오는 중…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>처음 불러올 때는 모델 전체를 디스크에서 읽으므로 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>%lld:%@ 경과</translation>
    </message>
    <message>
        <source>active</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>사용 중인 모델</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>사용하기</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>자동으로 두면 모델이 언어를 스스로 알아냅니다. 언어를 지정하면 비슷한 언어로 잘못 넘어가는 일을 막고 Whisper의 언어 감지 단계도 줄일 수 있습니다.</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>모델 다운로드 중</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>%@ 점수</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato가 아직 다른 모델을 준비하고 있습니다.</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1개 언어</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld개 언어</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>‘%@’ 모델이 이 컴퓨터에서 제거됩니다.</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>‘%@’ 모델을 제거하면 다른 모델을 고를 때까지 받아쓰기가 작동하지 않습니다. 기록과 설정은 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>파일과 링크 전사도 멈춥니다. 감시 중인 폴더와 Mivato로 연 파일도 포함됩니다.</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>‘%@’ 모델이 이미 설치되어 있습니다. 사용 모델로 지정하면 계속 받아쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>‘%@’ 모델을 제거할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>설치된 모델 없음</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>받아쓰기에는 음성 모델이 필요합니다. 모델을 내려받으면 Mivato를 다시 사용할 수 있습니다. 설정한 다른 항목은 모두 그대로입니다.</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>이 컴퓨터에서 %@ 사용 중</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>이 모델을 제거할까요?</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>미니</translation>
    </message>
    <message>
        <source>Promo</source>
        <translation>프로모</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>데스크톱에서 Mivato가 이 설정을 변경하도록 허용하지 않았습니다. 자동 시작 폴더 %@이(가) 있고 쓸 수 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivato는 하루에 한 번 %@을(를) 확인하며, 무언가를 설치하기 전에 항상 묻습니다.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>마이크를 찾을 수 없습니다. 마이크를 연결하거나 사운드 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>사운드 설정 열기</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>녹음 창</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>자동은 데스크톱의 언어를 따릅니다. 인식 언어는 모델마다 선택합니다.</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>애플리케이션 업데이트</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>로그인하는 순간부터 Mivato가 시스템 트레이에서 대기합니다.</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>기록 보관 기간</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>이보다 오래된 받아쓰기와 파일 전사는 자동으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>%@에서 녹음합니다.</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>녹음을 시작하고 중지합니다</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>진행 중인 녹음을 취소합니다</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>누르고 있는 동안 녹음하고, 끝나면 놓으세요</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>탭하여 전환하거나, 누르고 있다가 끝나면 놓으세요</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>녹음 시작/중지와 같지만, 텍스트가 삽입되기 전에 번역됩니다</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>시스템 오디오와 마이크를 녹음합니다</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Mivato가 키보드를 감지할 수 있을 때까지 단축키는 작동하지 않습니다. 이 데스크톱 세션에서는 전역 키 입력을 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>X11 디스플레이가 응답하지 않아 키를 감지하거나 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>X 서버에 RECORD 또는 XTEST 확장이 없습니다</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>이 Wayland 데스크톱에는 GlobalShortcuts 포털이 없어 어떤 프로그램도 여기서 키를 감지할 수 없습니다</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>이 Wayland 데스크톱에는 RemoteDesktop 포털이 없어 어떤 프로그램도 여기서 붙여넣기 키를 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>여기서는 키를 감지하거나 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>이 데스크톱 세션에서는 단축키와 붙여넣기를 사용할 수 없습니다: %@. 그래도 계속 진행해 파일을 받아쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>이 창이 뒤에 있는 동안에는 확인이 일시 중지됩니다. 창을 앞으로 가져오면 Mivato가 다시 듣기 시작합니다.</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato가 지금 녹음 중입니다. 잠시 후 확인을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato가 아직 마이크를 준비하고 있습니다. 잠시만 기다려 주세요.</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>무언가 말해 보세요. 파형이 움직여야 합니다.</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato가 목소리를 듣고 있습니다.</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>Mivato에 오디오가 전혀 들어오지 않습니다. 녹음이 시작되지 않았습니다. 대개 사운드 서버 문제입니다. PulseAudio 또는 PipeWire가 실행 중이고 입력 장치가 표시되는지 확인한 뒤 이 단계를 다시 여세요.</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>이 장치는 소리를 전혀 보내지 않습니다. 무음조차 없습니다. 연결되어 켜져 있는지 확인하거나 아래에서 다른 입력을 선택하세요.</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>“%@”이(가) 소리를 전혀 보내지 않습니다. 무음조차 없습니다. 연결되어 켜져 있는지 확인하거나 아래에서 다른 입력을 선택하세요.</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>시스템 입력이 사용할 수 없는 형식(%lld Hz, %lld 채널)을 보고하여 Mivato가 녹음할 수 없습니다. 시스템 사운드 설정에서 다른 입력을 선택하세요.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>“%@”을(를) 녹음에 사용할 수 없습니다. 시스템 사운드 설정에서 다른 입력을 선택하세요.</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>선택한 입력을 녹음에 사용할 수 없습니다. 시스템 사운드 설정에서 다른 입력을 선택하세요.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato가 듣기를 시작하지 못했습니다: %@. 마이크 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato가 듣기를 시작하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>마이크 확인</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>몇 마디 말하고 Mivato가 듣고 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>입력 장치</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>마이크를 찾을 수 없습니다. 마이크를 연결하거나 시스템 사운드 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>입력 장치 없음</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>두 가지 권한</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato는 목소리를 듣고 대신 입력할 수 있어야 합니다. 어떤 것도 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Mivato가 받아쓰는 내용을 들을 수 있도록 합니다.</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>키보드 접근</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Mivato가 커서 위치에 말을 붙여넣을 수 있도록 합니다.</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>허용했습니다 — 다시 확인</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>사운드 서버가 응답하지 않거나 입력 장치가 없습니다. 마이크를 연결하거나 사운드 서버를 시작한 뒤 다시 확인하세요.</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>먼저 마이크를 허용하세요.</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>‘녹음 전환’이 지정되지 않았습니다. 구성 → 키보드 단축키에서 설정하세요.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>다음 키</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>을(를) 한 번 누르고 무언가 말한 뒤 다시 누르세요.</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>너무 짧았습니다. 단축키를 누르고 무언가 말한 뒤 다시 누르세요.</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>인식된 내용이 없습니다. 올바른 마이크가 선택되었는지 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato가 마이크를 열 수 없습니다. 이전 단계로 돌아가 권한을 확인하세요.</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>음성 모델이 아직 준비되지 않았습니다. 이전 단계로 돌아가 다운로드를 완료하세요.</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>한 번 해 보세요</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>받아쓰기가 작동합니다. 모두 끝났습니다.</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>여기에 말한 내용이 표시됩니다.</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>이 받아쓰기에는 시간 정보가 없어 일반 텍스트로만 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>받아쓰기 저장소를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>저장된 받아쓰기를 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>“%@”의 저장된 받아쓰기가 아직 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>파일을 저장할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>%@ 내보내기</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>받아쓰기를 TXT, SRT 또는 VTT로 저장하거나 텍스트를 복사합니다</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>다시 받아쓰기</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>받아쓰기를 저장하거나 복사하고, 오디오를 파일 관리자에서 보거나, 다시 받아씁니다</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>이 녹음을 삭제합니다 — 받아쓰기와 두 오디오 트랙이 이 컴퓨터에서 제거됩니다</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>%@ 녹음에 대한 작업</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>%@ 녹음 삭제</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>가장 깨끗한 받아쓰기를 위해 헤드폰을 사용하세요. 스피커를 쓰면 마이크가 상대방 소리도 듣게 되어 Mivato가 내 트랙에서 그 에코를 빼야 합니다.</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>아직 녹음이 없습니다</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>설정 › 키보드 단축키에서 단축키를 지정한 뒤 통화 중에 누르세요. Mivato가 듣는 소리와 말하는 내용을 녹음하고 여기에서 받아씁니다.</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>이 녹음의 오디오가 더 이상 디스크에 없습니다.</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>받아쓰는 중… %lld%%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>통화 녹음 %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>파일 받아쓰기…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>링크 붙여넣기…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>%@(으)로 내보내기</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>받아쓰기 취소</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>OpenRouter 키는 공백, 줄바꿈 또는 기타 문자 없이 1~512자의 영문자, 숫자, 문장 부호로 이루어집니다.</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>저장된 키를 사용할 수 없으므로 번역은 키가 설정되지 않은 것처럼 동작합니다.</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>“%@”은(는) 감시 폴더로 지정할 수 없습니다. 시스템 폴더이거나 다른 사람의 파일이 들어 있습니다. 본인의 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato는 “%2$@” 안의 처음 %1$lld개 폴더만 감시합니다. 나머지 폴더의 파일은 받아쓰지 않습니다.</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>실행 중인 Mivato가 파일 %2$@개 중 %1$@개를 받지 않았습니다. 이 파일들은 대기열에 없습니다.</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>받아쓰기 기록을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato가 받아쓰기를 담은 파일을 열 수 없었습니다. 받아쓰기는 그대로 남아 있습니다. 다시 시도하려면 이 화면을 다시 여세요.</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>파일이 더 이상 없습니다. 이동되었거나 이름이 바뀌었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato에 연결이 너무 많아 처리할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>‘%@’ 앱이 사용 중입니다.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>다른 앱이 키보드를 점유하고 있어 키 입력이 그 앱에만 전달됩니다. %@ 받아쓰기 단축키로 녹음은 시작되지만, 키보드가 해제될 때까지 텍스트는 붙여넣어지지 않습니다.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>다른 앱이 키보드를 점유하고 있어 키 입력이 그 앱에만 전달됩니다. %@ 보조 키 단축키로 받아쓰기는 시작되지만, 키보드가 해제될 때까지 텍스트는 붙여넣어지지 않습니다.</translation>
    </message>
</context>
</TS>
