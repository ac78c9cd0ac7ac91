/*
 * Finds out which encoding some bytes are in and decodes them, or says why it cannot tell.
 * detect() goes from strong evidence to weak: a byte order mark, strict UTF-8, the guess of
 * uchardet, and last Windows-1251. A mark settles the matter even when the bytes after it are
 * broken, and a usable guess keeps Windows-1251 from being tried. All text comes from
 * decodeStrictly(), so none of it holds silent replacements. decodeConfirmed() starts from
 * detect() and relaxes the plausibility checks when that stays uncertain.
 */
#include "text/TextEncodingDetector.h"

#include "base/Localized.h"

#include <QStringView>
#include <memory>
#include <uchardet.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace mivato::TextEncodingDetector {
namespace {
constexpr const char* utf8 = "UTF-8";
constexpr const char* windows1251 = "windows-1251";

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Decodes strictly: any byte sequence the converter cannot map ends the
// conversion, so a partial or substituted text never passes as a good one.
std::optional<QString> decodeStrictly(const char* data, qsizetype size, const char* encoding)
{
    // No bytes are a success with an empty text, not a failure.
    if (size == 0)
        return QString();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(encoding, &status));
    if (U_FAILURE(status) || !converter)
        return std::nullopt;
    // By default ICU writes a replacement character for bytes it cannot map; this callback turns
    // them into an error instead.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // No single- or multi-byte encoding yields more UTF-16 units than it has
    // bytes; the retry only covers exotic stateful encodings.
    QString text(size, Qt::Uninitialized);
    // A text that fills the buffer exactly leaves no room for a closing zero. ICU reports that as
    // a warning, which U_FAILURE lets pass.
    int32_t length = ucnv_toUChars(
        converter.get(), reinterpret_cast<UChar*>(text.data()), int32_t(text.size()), data, int32_t(size), &status);
    // After an overflow `length` holds the size needed, so the second attempt has enough room.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        ucnv_resetToUnicode(converter.get());
        text.resize(length);
        length = ucnv_toUChars(
            converter.get(), reinterpret_cast<UChar*>(text.data()), int32_t(text.size()), data, int32_t(size), &status);
    }
    if (U_FAILURE(status))
        return std::nullopt;
    // The buffer began uninitialized and is often too long: six Cyrillic letters in UTF-8 take 12
    // bytes but give 6 units. The rest must be cut off.
    text.truncate(length);
    return text;
}

std::optional<QString> decodeStrictly(const QByteArray& bytes, qsizetype offset, const char* encoding)
{
    // The offset skips a byte order mark and must not exceed the size.
    return decodeStrictly(bytes.constData() + offset, bytes.size() - offset, encoding);
}

// Calls `visit` with each Unicode scalar of `text`.
template <typename Visitor> void forEachScalar(QStringView text, Visitor&& visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            visit(char32_t(QChar::surrogateToUcs4(unit, text[i + 1])));
            ++i;
        } else {
            // A surrogate without its partner is visited as it stands; isTextCharacter() does not
            // count it as text.
            visit(char32_t(unit.unicode()));
        }
    }
}

bool isControl(char32_t scalar)
{
    // Tab, line feed and carriage return are ordinary in text files. U+FFFD is counted among the
    // controls below because it marks a character that was already lost.
    if (scalar <= 0x1F)
        return scalar != 0x09 && scalar != 0x0A && scalar != 0x0D;
    return (scalar >= 0x7F && scalar <= 0x9F) || scalar == 0xFFFD;
}

bool hasControlCharacters(QStringView text)
{
    bool found = false;
    forEachScalar(text, [&](char32_t scalar) { found = found || isControl(scalar); });
    return found;
}

// Letters (with their marks), decimal digits, white space and line breaks, punctuation.
bool isTextCharacter(char32_t scalar)
{
    // Vertical tab, form feed and U+0085 pass here, but isControl() catches them, so
    // looksLikeText() still refuses a text that holds one.
    if ((scalar >= 0x09 && scalar <= 0x0D) || scalar == 0x85)
        return true;
    switch (u_charType(UChar32(scalar))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_DECIMAL_DIGIT_NUMBER:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
        return true;
    // Symbols, numbers other than decimal digits, and unassigned code points land here and count
    // towards the tenth that looksLikeText() tolerates.
    default:
        return false;
    }
}

bool looksLikeText(QStringView text)
{
    // Of 20 scalars, 2 outside the text classes pass (20 <= 20) and 3 do not (30 > 20). One
    // control character refuses the text whatever the share.
    qsizetype scalars = 0;
    qsizetype outside = 0;
    bool control = false;
    forEachScalar(text, [&](char32_t scalar) {
        ++scalars;
        control = control || isControl(scalar);
        if (!isTextCharacter(scalar))
            ++outside;
    });
    // At most one tenth; kept in whole numbers so that exactly a tenth passes.
    return !control && outside * 10 <= scalars;
}

// The converter behind an encoding name, so that aliases ("WINDOWS-1251",
// "cp1251") compare equal.
QByteArray converterName(const char* name)
{
    UErrorCode status = U_ZERO_ERROR;
    const char* converter = ucnv_getAlias(name, 0, &status);
    // A name ICU does not know is compared by its own lowered spelling.
    return U_SUCCESS(status) && converter ? QByteArray(converter) : QByteArray(name).toLower();
}

bool isExpectedEncoding(const char* name)
{
    static constexpr const char* expected[] = {
        "US-ASCII",
        "UTF-8",
        "UTF-16",
        "UTF-16LE",
        "UTF-16BE",
        "windows-1251",
        "macintosh",
        "KOI8-R",
        "ISO-8859-5",
        "x-mac-cyrillic",
    };
    const QByteArray converter = converterName(name);
    for (const char* candidate : expected)
        if (converterName(candidate) == converter)
            return true;
    return false;
}

// The name users know an encoding by: the preferred MIME name where IANA has
// one ("ISO-8859-1" rather than "ISO_8859-1:1987"), else the IANA name.
std::optional<QString> ianaName(const char* name)
{
    for (const char* standard : { "MIME", "IANA" }) {
        // Fresh for each standard, since a failed status would make the second call return at
        // once.
        UErrorCode status = U_ZERO_ERROR;
        const char* found = ucnv_getStandardName(name, standard, &status);
        if (U_SUCCESS(status) && found && *found)
            return QString::fromLatin1(found);
    }
    return std::nullopt;
}

QString displayName(const char* name)
{
    return ianaName(name).value_or(QString::fromLatin1(name));
}

struct PlatformGuess {
    QByteArray encoding;
    QString text;
    // When set, `text` is empty and must not be used, so detect() tests this first.
    bool lossy = false;
};

std::optional<PlatformGuess> platformGuess(const QByteArray& bytes)
{
    struct DetectorDeleter {
        void operator()(uchardet_t detector) const { uchardet_delete(detector); }
    };
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter> detector(uchardet_new());
    if (!detector)
        return std::nullopt;
    if (uchardet_handle_data(detector.get(), bytes.constData(), size_t(bytes.size())) != 0)
        return std::nullopt;
    // The detector settles its answer only once told that the data has ended; the name is then
    // copied, as the detector owns it.
    uchardet_data_end(detector.get());
    const QByteArray name(uchardet_get_charset(detector.get()));
    if (name.isEmpty())
        return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    // Opened only to tell two cases apart: a name unknown to ICU counts as no guess, so detect()
    // goes on to Windows-1251, while a known encoding that cannot read the bytes is reported as
    // lossy.
    std::unique_ptr<UConverter, ConverterCloser> known(ucnv_open(name.constData(), &status));
    if (U_FAILURE(status) || !known)
        return std::nullopt; // a name the converter does not know gives no text
    if (auto text = decodeStrictly(bytes, 0, name.constData()))
        return PlatformGuess { name, *text, false };
    // The detector named an encoding that cannot read every byte: some
    // characters would have to be replaced.
    return PlatformGuess { name, QString(), true };
}

Uncertain notTextInUtf8OrWindows1251()
{
    return { Localized::string("The text encoding of the file could not be determined: the file does not read as "
                               "text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.") };
}
} // namespace

Outcome detect(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return Decoded { QString(), QString::fromLatin1(utf8) };

    if (bytes.startsWith("\xEF\xBB\xBF")) {
        if (auto text = decodeStrictly(bytes, 3, utf8))
            return Decoded { *text, QString::fromLatin1(utf8) };
        return Uncertain { Localized::string("The file starts with a UTF-8 byte order mark, but the bytes after it are "
                                             "not valid UTF-8. Save the file as UTF-8 and import it again.") };
    }
    const bool littleEndianMark = bytes.startsWith("\xFF\xFE");
    if (littleEndianMark || bytes.startsWith("\xFE\xFF")) {
        const char* encoding = littleEndianMark ? "UTF-16LE" : "UTF-16BE";
        std::optional<QString> text;
        // UTF-16 units take two bytes each, so an odd remainder is refused undecoded: 7 bytes
        // leave 5 after the mark.
        if ((bytes.size() - 2) % 2 == 0)
            text = decodeStrictly(bytes, 2, encoding);
        if (text)
            return Decoded { *text, QString::fromLatin1(encoding) };
        return Uncertain { Localized::string("The file starts with a UTF-16 byte order mark, but the bytes after it "
                                             "are not valid UTF-16. Save the file as UTF-8 and import it again.") };
    }

    // Valid UTF-8 is not enough: Latin text in UTF-16 without a mark also decodes as UTF-8, with a
    // zero after each letter. The control check sends such bytes on to the detector.
    if (auto text = decodeStrictly(bytes, 0, utf8); text && !hasControlCharacters(*text))
        return Decoded { *text, QString::fromLatin1(utf8) };

    if (auto guess = platformGuess(bytes)) {
        if (guess->lossy)
            return Uncertain { Localized::string("The text encoding of the file could not be determined: some "
                                                 "characters would be replaced or lost. Save the file as UTF-8 and "
                                                 "import it again.") };
        // An expected encoding must also give plausible text, because a wrong guess can still
        // decode without an error.
        if (isExpectedEncoding(guess->encoding.constData())) {
            if (looksLikeText(guess->text))
                return Decoded { guess->text, displayName(guess->encoding.constData()) };
            return notTextInUtf8OrWindows1251();
        }
        const auto name = ianaName(guess->encoding.constData());
        // The message names the encoding if a standard name exists, else the translated phrase for
        // an unknown one.
        return Uncertain { Localized::string("The file looks like %@ text, which is not an encoding expected for a "
                                             "dictionary. Save the file as UTF-8 and import it again.",
            { name.value_or(Localized::string("an unknown encoding")) }) };
    }

    // Reached only without a usable guess. Windows-1251 gives nearly every byte a character, so
    // decoding proves little and looksLikeText() has to decide.
    if (auto text = decodeStrictly(bytes, 0, windows1251); text && looksLikeText(*text))
        return Decoded { *text, QString::fromLatin1(windows1251) };
    return notTextInUtf8OrWindows1251();
}

std::optional<QString> decodeConfirmed(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QString();
    const Outcome outcome = detect(bytes);
    if (const auto* decoded = std::get_if<Decoded>(&outcome))
        return decoded->text;
    // Bytes that carry the UTF-8 mark are read as UTF-8 or not at all; broken ones give nothing
    // rather than Windows-1251 text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeStrictly(bytes, 3, utf8);
    // Here control characters are accepted, which detect() does not allow, and the Windows-1251
    // attempt after it skips looksLikeText(). The result is empty only if strict decoding fails as
    // well.
    if (auto text = decodeStrictly(bytes, 0, utf8))
        return text;
    return decodeStrictly(bytes, 0, windows1251);
}
} // namespace mivato::TextEncodingDetector
