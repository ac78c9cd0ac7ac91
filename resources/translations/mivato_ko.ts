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
        <source>That was too short. Hold the shortcut a little longer while you speak.</source>
        <translation>너무 짧았습니다. 말하는 동안 단축키를 조금 더 길게 누르세요.</translation>
    </message>
    <message>
        <source>Mivato heard only silence. Check your microphone and try again.</source>
        <translation>Mivato에 무음만 들렸습니다. 마이크를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The microphone is not available.</source>
        <translation>마이크를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The speech model is not ready yet.</source>
        <translation>음성 모델이 아직 준비되지 않았습니다.</translation>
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
        <source>The model folder is not available.</source>
        <translation>모델 폴더를 사용할 수 없습니다.</translation>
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
        <source>Two steps and you can dictate into any application.</source>
        <translation>두 단계만 거치면 어떤 앱에서든 받아쓰기를 할 수 있습니다.</translation>
    </message>
    <message>
        <source>1. Download the speech model %@</source>
        <translation>1. 음성 모델 %@ 다운로드</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>2. Try your shortcut</source>
        <translation>2. 단축키 사용해 보기</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>사용해 보기</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Installed.</source>
        <translation>설치됨.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>Press your shortcut and say a few words.</source>
        <translation>단축키를 누르고 몇 마디 말해 보세요.</translation>
    </message>
    <message>
        <source>Mivato heard: “%@”</source>
        <translation>Mivato가 들은 내용: “%@”</translation>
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
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>마우스 단축키에는 키보드 키가 아니라 마우스 버튼을 사용합니다.</translation>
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
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>이 받아쓰기를 삭제하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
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
        <source>Home</source>
        <translation>홈</translation>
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
        <source>Path is outdated</source>
        <translation>경로가 오래되었습니다</translation>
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
        <source>Microphone</source>
        <translation>마이크</translation>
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
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>마우스 단축키에는 키보드 키가 아니라 마우스 버튼을 지정해야 합니다.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>기록 중…</translation>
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
</context>
</TS>
