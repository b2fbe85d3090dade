// The byte-level XML reader of the .xlsx parts. Every construct is taken whole from the bytes held:
// one that is not complete yet waits for the next piece, so a reference, a line end or a UTF-8
// sequence split across pieces reads as if it had come in one.
#include "platform/workbook/PemindaiXml.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace wp::workbook {

namespace {

// Checks incoming bytes as UTF-8, cuts them into XML constructs and hands elements and text to the
// receiver ke_. Each call to terima appends to buf_, moves sah_ to the end of the checked bytes
// and runs satu until a construct is incomplete; satu picks the routine for the construct at pos_.
// A routine moves pos_ only once its construct is whole, so after Kurang the same construct is
// read again from its start. A failure goes through salah and is final. The caller must end with
// selesai, because terima alone never reports a finished document.
constexpr size_t npos = std::string::npos;

// Bytes a scan must stop at: 1 in text, 2 in an attribute value, 4 in a comment, a processing
// instruction or CDATA. Controls (tabs and line feeds only in attributes, carriage returns
// everywhere), '&', ']' (the end of CDATA is no text's), '<' in an attribute, and 0xEF (U+FFFE and
// U+FFFF are no characters).
struct Kelas {
    // Built at compile time. A zero entry lets a scan pass the byte with one lookup; this covers
    // all bytes from 0x80 up except 0xEF, since UTF-8 was checked before.
    unsigned char k[256] = {};
    constexpr Kelas()
    {
        for (int c = 0; c < 0x20; ++c)
            k[c] = 1 | 2 | 4;
        // These two assignments must follow the loop: they replace the 7 it stored, so a tab or
        // line feed stops only an attribute scan. A carriage return keeps all three bits.
        k[int('\t')] = 2;
        k[int('\n')] = 2;
        k[int('&')] = 1 | 2;
        k[int(']')] = 1;
        k[int('<')] = 2;
        k[0xEF] = 1 | 2 | 4;
    }
};
constexpr Kelas kKelas;

// The four XML blanks only. Takes an unsigned char, so callers cast first; a form feed or a
// no-break space is not a blank here.
bool blank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool hurufAscii(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Needed for numeric references, which can name code points that the byte checks never see, such
// as &#0; or the surrogate &#xD800;.
bool karakterSah(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a code point karakterSah has accepted and does no check itself. U+20AC takes the
// three-byte branch: 0xE0|2, 0x80|2, 0x80|0x2C, giving E2 82 AC.
void tulisUtf8(std::string& ke, char32_t c)
{
    if (c < 0x80) {
        ke.push_back(char(c));
    } else if (c < 0x800) {
        ke.push_back(char(0xC0 | (c >> 6)));
        ke.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        ke.push_back(char(0xE0 | (c >> 12)));
        ke.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        ke.push_back(char(0x80 | (c & 0x3F)));
    } else {
        ke.push_back(char(0xF0 | (c >> 18)));
        ke.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        ke.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        ke.push_back(char(0x80 | (c & 0x3F)));
    }
}

// The length of the valid UTF-8 at p, up to an incomplete sequence at its end; false on an invalid
// byte (an overlong form, a surrogate, a code point past U+10FFFF, a stray continuation byte).
bool utf8Sah(const unsigned char* p, size_t n, size_t& sah)
{
    size_t i = 0;
    while (i < n) {
        // Eight bytes with no high bit set are ASCII and are skipped in one step; memcpy reads
        // them without needing p + i to be aligned.
        if (i + 8 <= n) {
            unsigned long long w;
            std::memcpy(&w, p + i, 8);
            if ((w & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t panjang;
        // Only the second byte has a range that depends on the lead byte. E0 needs at least A0 and
        // F0 at least 90, or the form is overlong; ED stops at 9F to keep out surrogates, and F4
        // at 8F to stay within U+10FFFF.
        unsigned char bawah = 0x80, atas = 0xBF;
        // C0 and C1 fall through to the refusal: they could only start overlong forms of ASCII.
        if (c >= 0xC2 && c <= 0xDF) {
            panjang = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            panjang = 3;
            if (c == 0xE0)
                bawah = 0xA0;
            else if (c == 0xED)
                atas = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            panjang = 4;
            if (c == 0xF0)
                bawah = 0x90;
            else if (c == 0xF4)
                atas = 0x8F;
        } else {
            return false;
        }
        for (size_t j = 1; j < panjang; ++j) {
            // The bytes that did arrive are checked before this point. E2 82 at the end leaves sah
            // at the E2 to wait for its third byte, while E0 80 is refused at once.
            if (i + j >= n) {
                sah = i;
                return true;
            }
            const unsigned char d = p[i + j];
            if (d < (j == 1 ? bawah : 0x80) || d > (j == 1 ? atas : 0xBF))
                return false;
        }
        i += panjang;
    }
    sah = n;
    return true;
}

// The characters of a comment, a processing instruction or CDATA: no control but blanks, and
// neither U+FFFE nor U+FFFF.
bool isiLainSah(std::string_view isi)
{
    const auto* p = reinterpret_cast<const unsigned char*>(isi.data());
    for (size_t k = 0; k < isi.size(); ++k) {
        const unsigned char c = p[k];
        if (!(kKelas.k[c] & 4))
            continue;
        // EF is refused only as EF BF BE or EF BF BF; the mask 0xFE folds the two last bytes into
        // one test. A carriage return carries bit 4 as well, but passes as a blank.
        if (c == 0xEF ? k + 2 < isi.size() && p[k + 1] == 0xBF && (p[k + 2] & 0xFE) == 0xBE : !blank(c))
            return false;
    }
    return true;
}

}  // namespace

PemindaiXml::Langkah PemindaiXml::salah(const char* alasan)
{
    // The first reason stays. bacaNama relies on this: it stores its own reason before returning
    // false, and the caller's more general one then changes nothing. alasan_ must point to a
    // string, empty while there is no error.
    if (!*alasan_)
        alasan_ = alasan;
    // Once set, terima and selesai answer Rusak without looking at further data.
    rusak_ = true;
    return Langkah::Salah;
}

PemindaiXml::Hasil PemindaiXml::terima(const char* data, size_t n)
{
    if (rusak_)
        return Hasil::Rusak;
    // Consumed bytes are dropped when nothing is left after them or at least 65536 have piled up,
    // so small pieces do not shift the remainder each time. This and the append below invalidate
    // views handed to ke_ earlier, so a receiver must copy what it wants to keep.
    if (pos_ > 0 && (pos_ == buf_.size() || pos_ >= (1u << 16))) {
        buf_.erase(0, pos_);
        // sah_ counts from the start of buf_ and must shrink along with pos_.
        sah_ -= pos_;
        pos_ = 0;
    }
    buf_.append(data, n);
    size_t sah = 0;
    // Checking resumes at sah_, so bytes already accepted are not checked again, while an
    // incomplete sequence from the last piece is retried with its new bytes. An invalid byte ends
    // the call before satu runs, so whole constructs ahead of it in the same piece are not
    // reported either.
    if (!utf8Sah(reinterpret_cast<const unsigned char*>(buf_.data()) + sah_, buf_.size() - sah_, sah)) {
        salah("UTF-8 tidak sah");
        return Hasil::Rusak;
    }
    sah_ += sah;
    for (;;) {
        const Langkah l = satu();
        if (l == Langkah::Salah)
            return Hasil::Rusak;
        if (l == Langkah::Kurang)
            return Hasil::Lanjut;
    }
}

PemindaiXml::Hasil PemindaiXml::selesai()
{
    if (rusak_)
        return Hasil::Rusak;
    // An incomplete UTF-8 sequence at the very end was never a character.
    buf_.resize(sah_);
    // From here satu takes text that has no '<' after it, and the routines for comments,
    // instructions and CDATA check unfinished content for bad characters. That way a part which is
    // already wrong gives Rusak, not Terpotong.
    akhirData_ = true;
    for (;;) {
        const Langkah l = satu();
        if (l == Langkah::Salah)
            return Hasil::Rusak;
        if (l == Langkah::Kurang)
            break;
    }
    // Both conditions count: a closed root followed by an unfinished comment leaves pos_ short of
    // sah_ and is Terpotong. An empty document is Terpotong too, as no root was closed.
    return akarSelesai_ && pos_ == sah_ ? Hasil::Selesai : Hasil::Terpotong;
}

PemindaiXml::Langkah PemindaiXml::satu()
{
    const size_t akhir = sah_;
    if (pos_ >= akhir)
        return Langkah::Kurang;
    if (!bomDicek_) {
        // A byte order mark, once, before anything else.
        const size_t ada = std::min<size_t>(3, akhir - pos_);
        // Compares only as many bytes as are held. The mark does not clear awalDokumen_, so an XML
        // declaration may still follow it.
        if (std::memcmp(buf_.data() + pos_, "\xEF\xBB\xBF", ada) == 0) {
            if (ada < 3 && !akhirData_)
                return Langkah::Kurang;
            if (ada == 3)
                pos_ += 3;
        }
        // Later EF BB BF bytes are ordinary content, and outside the root element they are refused
        // as text.
        bomDicek_ = true;
        if (pos_ >= akhir)
            return Langkah::Kurang;
    }
    const char* p = buf_.data();
    if (p[pos_] != '<') {
        // Text is held until the next '<' arrives, so a run reaches ke_.data in one call however
        // it was split. A comment, an instruction or CDATA inside it still divides it into several
        // calls, which the receiver has to join.
        const void* lt = std::memchr(p + pos_, '<', akhir - pos_);
        if (!lt && !akhirData_)
            return Langkah::Kurang;
        return teksBiasa(lt ? size_t(static_cast<const char*>(lt) - p) : akhir);
    }
    if (pos_ + 1 >= akhir)
        return Langkah::Kurang;
    switch (p[pos_ + 1]) {
    case '/':
        return tagAkhir();
    case '?':
        return instruksi();
    case '!': {
        const std::string_view sisa(p + pos_, akhir - pos_);
        for (const std::string_view awal : {std::string_view("<!--"), std::string_view("<![CDATA["),
                                            std::string_view("<!DOCTYPE")}) {
            // Compares over the shorter length, so an opening that is still arriving matches what
            // it may become: "<![CD" waits for more, while "<!EL" fits none of the three and is
            // refused.
            if (sisa.substr(0, awal.size()) == awal.substr(0, std::min(awal.size(), sisa.size()))) {
                if (sisa.size() < awal.size())
                    return Langkah::Kurang;
                // The third character tells the three openings apart. komentar and cdata count on
                // the whole opening being held when they subtract its length.
                if (awal[2] == '-')
                    return komentar();
                if (awal[2] == '[')
                    return cdata();
                // Refused as soon as it ends (a declaration cut off is a part cut off).
                return sisa.find('>') != std::string_view::npos ? salah("deklarasi tipe dokumen") : Langkah::Kurang;
            }
        }
        return salah("markup tidak dikenal");
    }
    default:
        // Anything else after '<' is taken as an element name, so "< a>" fails in namaDi.
        return tagMulai();
    }
}

PemindaiXml::Langkah PemindaiXml::teksBiasa(size_t akhir)
{
    const std::string_view mentah(buf_.data() + pos_, akhir - pos_);
    if (dalam_ == 0) {
        // Outside the root element only blanks.
        for (const char c : mentah)
            if (!blank(static_cast<unsigned char>(c)))
                return salah(akarSelesai_ ? "isi sesudah akhir dokumen" : "teks sebelum elemen akar");
        // Blanks count as content here: an XML declaration after a leading line feed is refused.
        awalDokumen_ = false;
        pos_ = akhir;
        return Langkah::Maju;
    }
    bool diubah = false;
    // Unclosed text inside the root is only checked, never handed on. pos_ stays where it is,
    // which makes selesai answer Terpotong.
    if (akhir == sah_ && akhirData_) {
        // Cut off inside the root element, unless what came is already wrong.
        return uraiTeks(mentah, false, teks_, diubah, true) ? Langkah::Kurang : Langkah::Salah;
    }
    if (!uraiTeks(mentah, false, teks_, diubah))
        return Langkah::Salah;
    pos_ = akhir;
    // teks_ holds the text only if something in it changed; otherwise the view goes straight to
    // the bytes in buf_ without a copy.
    ke_.data(diubah ? std::string_view(teks_) : mentah);
    return Langkah::Maju;
}

// Text (atribut false) or an attribute value: references resolved, line ends made "\n" (in an
// attribute every blank a space); false on a character or reference XML refuses.
bool PemindaiXml::uraiTeks(std::string_view mentah, bool atribut, std::string& ke, bool& diubah, bool sebagian)
{
    const auto* p = reinterpret_cast<const unsigned char*>(mentah.data());
    const size_t n = mentah.size();
    const unsigned char tanda = atribut ? 2 : 1;
    size_t i = 0;
    // Most runs hold no marked byte and end here. ke is left untouched then, so the caller must
    // use mentah when diubah is false.
    while (i < n && !(kKelas.k[p[i]] & tanda))
        ++i;
    if (i == n) {
        diubah = false;
        return true;
    }
    diubah = true;
    ke.assign(mentah.data(), i);
    while (i < n) {
        size_t j = i;
        while (j < n && !(kKelas.k[p[j]] & tanda))
            ++j;
        ke.append(mentah.data() + i, j - i);
        i = j;
        if (i == n)
            break;
        const unsigned char c = p[i];
        if (c == '\r') {
            ke.push_back(atribut ? ' ' : '\n');
            // A pair counts as one line end: "a\r\nb" becomes "a\nb" in text and "a b" in an
            // attribute, while "\r\r" gives two.
            i += i + 1 < n && p[i + 1] == '\n' ? 2 : 1;
        } else if (c == '\t' || c == '\n') {
            ke.push_back(' ');
            ++i;
        } else if (c < 0x20) {
            // salah always returns Salah, so this form stores the reason and returns false in one
            // statement. The other refusals below do the same.
            return salah("karakter tidak sah") != Langkah::Salah;
        } else if (c == 0xEF) {
            if (i + 2 < n && p[i + 1] == 0xBF && (p[i + 2] == 0xBE || p[i + 2] == 0xBF))
                return salah("karakter tidak sah") != Langkah::Salah;
            // Only the lead byte is copied here; its two continuation bytes are unmarked and go
            // along with the next run.
            ke.push_back(char(c));
            ++i;
        } else if (c == ']') {
            // The look ahead is enough because mentah runs up to a '<' or the end of the data, so
            // "]]>" is never cut by its edge.
            if (i + 2 < n && p[i + 1] == ']' && p[i + 2] == '>')
                return salah("]]> di dalam teks") != Langkah::Salah;
            ke.push_back(']');
            ++i;
        } else if (c == '<') {
            return salah("< di dalam atribut") != Langkah::Salah;
        } else {  // '&'
            const void* titik = std::memchr(p + i, ';', n - i);
            // Only the last check of cut-off text sets sebagian. "&am" or "&#x1" could still have
            // become a reference and pass; "&a b" or "&1" could not and are refused.
            if (!titik && sebagian) {
                // The rest did not come: what came must begin a reference.
                const std::string_view awal = mentah.substr(i + 1);
                size_t k = 0;
                bool heks = false;
                if (!awal.empty() && awal[0] == '#') {
                    k = 1;
                    if (awal.size() > 1 && awal[1] == 'x') {
                        k = 2;
                        heks = true;
                    }
                }
                for (; k < awal.size(); ++k) {
                    const auto d = static_cast<unsigned char>(awal[k]);
                    const bool ok = awal[0] == '#' ? (d >= '0' && d <= '9') || (heks && std::isxdigit(d))
                                                   : hurufAscii(d) || d == '_' || (k > 0 && ((d >= '0' && d <= '9') || d == '-' || d == '.'));
                    if (!ok)
                        return salah("referensi tidak sah") != Langkah::Salah;
                }
                // ke is incomplete at this point; teksBiasa discards it and uses only the result.
                return true;
            }
            if (!titik)
                return salah("referensi tanpa ;") != Langkah::Salah;
            const size_t t = size_t(static_cast<const unsigned char*>(titik) - p);
            const std::string_view ref(mentah.data() + i + 1, t - i - 1);
            if (!ref.empty() && ref[0] == '#') {
                // Only a small x marks hexadecimal, so &#X41; is refused at its first character.
                const bool heks = ref.size() > 1 && ref[1] == 'x';
                const size_t awal = heks ? 2 : 1;
                if (ref.size() == awal)
                    return salah("referensi karakter kosong") != Langkah::Salah;
                char32_t kode = 0;
                for (size_t k = awal; k < ref.size(); ++k) {
                    const char d = ref[k];
                    int v;
                    if (d >= '0' && d <= '9')
                        v = d - '0';
                    else if (heks && d >= 'a' && d <= 'f')
                        v = d - 'a' + 10;
                    else if (heks && d >= 'A' && d <= 'F')
                        v = d - 'A' + 10;
                    else
                        return salah("referensi karakter tidak sah") != Langkah::Salah;
                    // &#x41; gives 4 * 16 + 1 = 65, the letter A. Testing the limit after each
                    // digit keeps a long run of digits from wrapping round to a permitted value.
                    kode = kode * (heks ? 16 : 10) + char32_t(v);
                    if (kode > 0x10FFFF)
                        return salah("referensi karakter tidak sah") != Langkah::Salah;
                }
                if (!karakterSah(kode))
                    return salah("referensi karakter tidak sah") != Langkah::Salah;
                tulisUtf8(ke, kode);
            } else if (ref == "amp") {
                ke.push_back('&');
            } else if (ref == "lt") {
                ke.push_back('<');
            } else if (ref == "gt") {
                ke.push_back('>');
            } else if (ref == "quot") {
                ke.push_back('"');
            } else if (ref == "apos") {
                ke.push_back('\'');
            } else {
                return salah("entitas tidak dikenal") != Langkah::Salah;
            }
            // Goes on after the ';' without rereading what was added, so "&amp;lt;" yields the
            // text "&lt;" and not '<'.
            i = t + 1;
        }
    }
    return true;
}

// A qualified name at i: a name, at most one ':' with a name after it.
bool PemindaiXml::bacaNama(size_t& i, size_t akhir, bool& kurang)
{
    const auto* p = reinterpret_cast<const unsigned char*>(buf_.data());
    kurang = false;
    // True where a name must begin: at the start and again after the colon. This refuses "1a",
    // ":a", "a:" and "a:-b", since digits, '-' and '.' may not come first.
    bool awal = true;
    bool titikDua = false;
    while (i < akhir) {
        const unsigned char c = p[i];
        if (hurufAscii(c) || c == '_') {
            ++i;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            if (awal)
                return false;
            ++i;
        } else if (c == ':') {
            if (awal || titikDua)
                return false;
            titikDua = true;
            ++i;
            awal = true;
            continue;
        } else if (c >= 0x80) {
            // No part names anything beyond ASCII; the rules for those names differ between the
            // editions of XML, so such a name is refused rather than judged.
            alasan_ = "nama bukan ASCII";
            return false;
        } else {
            // Another byte ends the name, with i left on it; the result is false if nothing stands
            // before it or after its colon.
            return !awal;
        }
        awal = false;
    }
    // The bytes ran out, so the name may go on in the next piece. The result is true even if no
    // character was read; callers must test kurang before using the name.
    kurang = true;
    return true;
}

// The name at awal, i just past it; Kurang when it runs to the end of the bytes held.
PemindaiXml::Langkah PemindaiXml::namaDi(size_t awal, const char* alasan, std::string_view& nama, size_t& i)
{
    i = awal;
    bool kurang = false;
    if (!bacaNama(i, sah_, kurang))
        return salah(alasan);
    if (kurang)
        return Langkah::Kurang;
    nama = std::string_view(buf_.data() + awal, i - awal);
    return Langkah::Maju;
}

PemindaiXml::Langkah PemindaiXml::tagMulai()
{
    const size_t akhir = sah_;
    const char* p = buf_.data();
    size_t i = 0;
    std::string_view nama;
    if (const Langkah l = namaDi(pos_ + 1, "nama elemen tidak sah", nama, i); l != Langkah::Maju)
        return l;
    bool kurang = false;
    // These lists may hold leftovers of the same tag from a try that ended in Kurang, so each try
    // starts them empty.
    atribut_.clear();
    diurai_.clear();
    nilai_.clear();
    bool kosong = false;
    for (;;) {
        const size_t awalBlank = i;
        while (i < akhir && blank(static_cast<unsigned char>(p[i])))
            ++i;
        if (i >= akhir)
            return Langkah::Kurang;
        if (p[i] == '>') {
            ++i;
            break;
        }
        if (p[i] == '/') {
            if (i + 1 >= akhir)
                return Langkah::Kurang;
            if (p[i + 1] != '>')
                return salah("tag tidak sah");
            kosong = true;
            i += 2;
            break;
        }
        // Attributes need a blank between them: a="1"b="2" is refused here, as i has not moved
        // since the last closing quote.
        if (i == awalBlank)
            return salah("tag tidak sah");
        const size_t awalNama = i;
        if (!bacaNama(i, akhir, kurang))
            return salah("nama atribut tidak sah");
        if (kurang)
            return Langkah::Kurang;
        const std::string_view namaAtribut(p + awalNama, i - awalNama);
        if (p[i] != '=' && !blank(static_cast<unsigned char>(p[i])))
            return salah("nama atribut tidak sah");
        while (i < akhir && blank(static_cast<unsigned char>(p[i])))
            ++i;
        if (i >= akhir)
            return Langkah::Kurang;
        if (p[i] != '=')
            return salah("atribut tanpa =");
        ++i;
        while (i < akhir && blank(static_cast<unsigned char>(p[i])))
            ++i;
        if (i >= akhir)
            return Langkah::Kurang;
        const char kutip = p[i];
        if (kutip != '"' && kutip != '\'')
            return salah("nilai atribut tanpa tanda kutip");
        const void* tutup = std::memchr(p + i + 1, kutip, akhir - i - 1);
        if (!tutup) {
            // The closing quote has not come yet, but a '<' already makes the value wrong, so the
            // refusal need not wait for it.
            if (std::memchr(p + i + 1, '<', akhir - i - 1))
                return salah("< di dalam atribut");
            return Langkah::Kurang;
        }
        const size_t j = size_t(static_cast<const char*>(tutup) - p);
        const std::string_view mentah(p + i + 1, j - i - 1);
        const size_t diNilai = nilai_.size();
        bool diubah = false;
        if (!uraiTeks(mentah, true, teks_, diubah))
            return Langkah::Salah;
        if (diubah)
            nilai_.append(teks_);
        atribut_.push_back({namaAtribut, mentah});
        // An offset into nilai_ is kept rather than a view, because later appends may move its
        // storage. npos marks a value that stays as it stands in buf_.
        diurai_.emplace_back(diubah ? diNilai : npos, teks_.size());
        i = j + 1;
    }
    // Values that changed live in nilai_, whose room is settled only now.
    for (size_t k = 0; k < atribut_.size(); ++k)
        if (diurai_[k].first != npos)
            atribut_[k].nilai = std::string_view(nilai_.data() + diurai_[k].first, diurai_[k].second);
    // A name given twice is refused; a tag with many attributes is checked sorted.
    if (atribut_.size() > 1) {
        bool dua = false;
        // Up to 32 attributes need at most 496 comparisons and no extra memory; beyond that,
        // sorting a copy of the names puts equal ones side by side. atribut_ keeps its order for
        // the receiver. Names are compared as written, prefix included.
        if (atribut_.size() <= 32) {
            for (size_t a = 0; a < atribut_.size() && !dua; ++a)
                for (size_t b = a + 1; b < atribut_.size() && !dua; ++b)
                    dua = atribut_[a].nama == atribut_[b].nama;
        } else {
            std::vector<std::string_view> nama2;
            nama2.reserve(atribut_.size());
            for (const AtributXml& a : atribut_)
                nama2.push_back(a.nama);
            std::sort(nama2.begin(), nama2.end());
            dua = std::adjacent_find(nama2.begin(), nama2.end()) != nama2.end();
        }
        if (dua)
            return salah("atribut berulang");
    }
    // Refuses a second root element; it is tested only once the whole tag has been read and found
    // well formed.
    if (akarSelesai_)
        return salah("isi sesudah akhir dokumen");
    awalDokumen_ = false;
    pos_ = i;
    // <c/> is reported as a start and an end at once and never enters the stack, so dalam_ does
    // not change. At depth 0 it is the whole root element.
    if (kosong) {
        ke_.elemenMulai(nama, atribut_);
        ke_.elemenAkhir(nama);
        if (dalam_ == 0)
            akarSelesai_ = true;
        return Langkah::Maju;
    }
    // The open names lie end to end in tumpukan_, with the start of each in awalTumpukan_: inside
    // <row><c> they hold "rowc" and 0, 3. The names are copied because terima may drop the tag's
    // bytes from buf_ before the end tag comes.
    awalTumpukan_.push_back(tumpukan_.size());
    tumpukan_.append(nama);
    ++dalam_;
    ke_.elemenMulai(nama, atribut_);
    return Langkah::Maju;
}

PemindaiXml::Langkah PemindaiXml::tagAkhir()
{
    if (dalam_ == 0)
        return salah("tag penutup tanpa pembuka");
    const size_t akhir = sah_;
    const char* p = buf_.data();
    size_t i = 0;
    std::string_view nama;
    if (const Langkah l = namaDi(pos_ + 2, "nama elemen tidak sah", nama, i); l != Langkah::Maju)
        return l;
    while (i < akhir && blank(static_cast<unsigned char>(p[i])))
        ++i;
    if (i >= akhir)
        return Langkah::Kurang;
    if (p[i] != '>')
        return salah("tag penutup tidak sah");
    // The innermost open name runs from the last start to the end of tumpukan_, so one comparison
    // checks both the nesting and the spelling, prefix included.
    if (dalam_ == 0 || std::string_view(tumpukan_).substr(awalTumpukan_.back()) != nama)
        return salah("tag penutup tidak cocok");
    pos_ = i + 1;
    ke_.elemenAkhir(nama);
    // The name is cut off before its start is popped, because the start gives the length to keep.
    tumpukan_.resize(awalTumpukan_.back());
    awalTumpukan_.pop_back();
    // Closing the root leaves only blanks, comments and instructions allowed after it.
    if (--dalam_ == 0)
        akarSelesai_ = true;
    return Langkah::Maju;
}

PemindaiXml::Langkah PemindaiXml::instruksi()
{
    const size_t akhir = sah_;
    const char* p = buf_.data();
    size_t i = 0;
    std::string_view nama;
    if (const Langkah l = namaDi(pos_ + 2, "nama instruksi tidak sah", nama, i); l != Langkah::Maju)
        return l;
    if (nama.find(':') != std::string_view::npos)
        return salah("nama instruksi tidak sah");
    const std::string_view sisa(p + i, akhir - i);
    const size_t tutup = sisa.find("?>");
    // The declaration has the shape of an instruction but its own rules. It is passed on even
    // while unclosed, with the end of the held bytes in place of "?>", so deklarasi can refuse a
    // wrong one early.
    if (nama == "xml") {
        if (!awalDokumen_)
            return salah("deklarasi XML tidak di awal");
        return deklarasi(i, tutup == npos ? akhir : i + tutup, tutup != npos);
    }
    // Or-ing with 0x20 folds case, so "XML" or "Xml" is refused; the exact "xml" has been dealt
    // with above.
    if (nama.size() == 3 && (nama[0] | 0x20) == 'x' && (nama[1] | 0x20) == 'm' && (nama[2] | 0x20) == 'l')
        return salah("nama instruksi tidak sah");
    // After the name must come a blank or "?>". A lone '?' as the last byte held is let through,
    // since its '>' may be in the next piece.
    if (!sisa.empty() && tutup != 0 && !blank(static_cast<unsigned char>(sisa[0])) &&
        (sisa[0] != '?' || sisa.size() > 1))
        return salah("instruksi tidak sah");
    // An unclosed instruction waits while data can still come. After the last piece it is wrong
    // only if it holds a bad character; otherwise it counts as cut off.
    if (tutup == npos)
        return akhirData_ && !isiLainSah(sisa) ? salah("karakter tidak sah") : Langkah::Kurang;
    if (!isiLainSah(sisa.substr(0, tutup)))
        return salah("karakter tidak sah");
    awalDokumen_ = false;
    pos_ = i + tutup + 2;
    return Langkah::Maju;
}

// <?xml version="1.0" [encoding="..."] [standalone="yes|no"]?>: only UTF-8 is read.
PemindaiXml::Langkah PemindaiXml::deklarasi(size_t awal, size_t tutup, bool lengkap)
{
    // Not yet closed: what came is read as far as it goes, so that a wrong one is told at once.
    std::string_view d(buf_.data() + awal, tutup - awal);
    if (!lengkap && !d.empty() && d.back() == '?')
        d.remove_suffix(1);  // perhaps the start of its end
    // No value of it may hold '&' or '<'.
    const auto habis = [&] {
        const bool salahSudah = d.find_first_of("&<") != npos ||
                                std::any_of(d.begin(), d.end(), [](char c) {
                                    return static_cast<unsigned char>(c) < 0x20 && !blank(static_cast<unsigned char>(c));
                                });
        return lengkap || salahSudah ? salah("deklarasi XML tidak sah") : Langkah::Kurang;
    };
    size_t i = 0;
    // Progress through the items: 0 before version, 1 after it, 2 after encoding, 3 after
    // standalone. It only grows, which refuses repeats and a wrong order.
    int urutan = 0;
    while (true) {
        const size_t b = i;
        while (i < d.size() && blank(static_cast<unsigned char>(d[i])))
            ++i;
        if (i == d.size()) {
            if (!lengkap)
                return Langkah::Kurang;
            break;
        }
        if (i == b)
            return salah("deklarasi XML tidak sah");
        size_t n = i;
        while (n < d.size() && hurufAscii(static_cast<unsigned char>(d[n])))
            ++n;
        const std::string_view nama = d.substr(i, n - i);
        // version first, then encoding, then standalone, each at most once.
        bool boleh = false, awalan = false;
        for (const std::string_view b : {std::string_view("version"), std::string_view("encoding"),
                                         std::string_view("standalone")}) {
            // standalone may follow version directly, so it is in turn at 1 as well as at 2.
            const bool giliran = b[0] == 'v' ? urutan == 0 : b[0] == 'e' ? urutan == 1 : urutan == 1 || urutan == 2;
            boleh = boleh || (giliran && nama == b);
            awalan = awalan || (giliran && b.substr(0, nama.size()) == nama);
        }
        i = n;
        // The name touches the end and may be cut: "enc" after the version can still become
        // encoding and waits, but "foo" is refused now.
        if (i == d.size())
            return awalan ? habis() : salah("deklarasi XML tidak sah");
        if (!boleh)
            return salah("deklarasi XML tidak sah");
        while (i < d.size() && blank(static_cast<unsigned char>(d[i])))
            ++i;
        if (i >= d.size())
            return habis();
        if (d[i] != '=')
            return salah("deklarasi XML tidak sah");
        ++i;
        while (i < d.size() && blank(static_cast<unsigned char>(d[i])))
            ++i;
        if (i >= d.size())
            return habis();
        if (d[i] != '"' && d[i] != '\'')
            return salah("deklarasi XML tidak sah");
        const size_t akhirNilai = d.find(d[i], i + 1);
        if (akhirNilai == npos)
            return habis();
        const std::string_view nilai = d.substr(i + 1, akhirNilai - i - 1);
        i = akhirNilai + 1;
        if (nama == "version" && urutan == 0) {
            if (nilai != "1.0")
                return salah("versi XML tidak didukung");
            urutan = 1;
        } else if (nama == "encoding" && urutan == 1) {
            std::string k;
            for (const char c : nilai)
                if (c != '-' && c != '_')
                    k.push_back(char(c | 0x20));
            if (k != "utf8")
                return salah("pengodean selain UTF-8");
            urutan = 2;
        } else if (nama == "standalone" && urutan >= 1 && urutan < 3) {
            if (nilai != "yes" && nilai != "no")
                return salah("deklarasi XML tidak sah");
            urutan = 3;
        } else {
            return salah("deklarasi XML tidak sah");
        }
    }
    // Reached by <?xml?>, which has nothing between the name and its end.
    if (urutan == 0)
        return salah("deklarasi XML tanpa versi");
    awalDokumen_ = false;
    pos_ = tutup + 2;
    return Langkah::Maju;
}

PemindaiXml::Langkah PemindaiXml::komentar()
{
    const std::string_view sisa(buf_.data() + pos_ + 4, sah_ - pos_ - 4);
    const size_t strip = sisa.find("--");
    // The byte after "--" decides between an end and an error, so it must be held too; a "--" at
    // the very end of the data waits.
    if (strip == npos || strip + 2 >= sisa.size())
        return akhirData_ && !isiLainSah(sisa) ? salah("karakter tidak sah") : Langkah::Kurang;
    // The first "--" must be the end, so a comment closed with "--->" is refused as well.
    if (sisa[strip + 2] != '>')
        return salah("-- di dalam komentar");
    if (!isiLainSah(sisa.substr(0, strip)))
        return salah("karakter tidak sah");
    awalDokumen_ = false;
    // Opening, content and "-->": for <!--ab--> that is 4 + 2 + 3 = 9 bytes. Nothing is reported
    // to ke_.
    pos_ += 4 + strip + 3;
    return Langkah::Maju;
}

PemindaiXml::Langkah PemindaiXml::cdata()
{
    if (dalam_ == 0)
        return salah("CDATA di luar elemen akar");
    // 9 is the length of "<![CDATA[", which satu has already seen whole, so the subtraction cannot
    // fall below zero.
    const std::string_view sisa(buf_.data() + pos_ + 9, sah_ - pos_ - 9);
    const size_t tutup = sisa.find("]]>");
    if (tutup == npos)
        return akhirData_ && !isiLainSah(sisa) ? salah("karakter tidak sah") : Langkah::Kurang;
    const std::string_view isi = sisa.substr(0, tutup);
    // Line ends and characters as in text; '&' and ']' are plain here.
    const auto* p = reinterpret_cast<const unsigned char*>(isi.data());
    if (!isiLainSah(isi))
        return salah("karakter tidak sah");
    // Only carriage returns need rewriting; without one the bytes go out as they stand, and an
    // empty section reports an empty run.
    const bool ubah = std::memchr(isi.data(), '\r', isi.size()) != nullptr;
    pos_ += 9 + tutup + 3;
    if (!ubah) {
        ke_.data(isi);
        return Langkah::Maju;
    }
    teks_.clear();
    for (size_t k = 0; k < isi.size(); ++k) {
        if (p[k] != '\r') {
            teks_.push_back(char(p[k]));
        } else {
            teks_.push_back('\n');
            // Skips the line feed of a pair, so "\r\n" gives one "\n".
            if (k + 1 < isi.size() && p[k + 1] == '\n')
                ++k;
        }
    }
    ke_.data(teks_);
    return Langkah::Maju;
}

}  // namespace wp::workbook
