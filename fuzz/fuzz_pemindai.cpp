// The byte-level XML reader of the .xlsx parts against Qt's streaming reader, the one it replaced, on
// any bytes handed over in pieces of any size: the same elements, attributes and texts where both
// read the part, and the same verdict (read, cut off, not well formed) where either refuses it. Left
// out: parts in another encoding than UTF-8, which only Qt's reader decodes, and attribute names or
// processing instruction targets that are no XML names (b\x, $b, x`l), and names beyond ASCII,
// which Qt's reader judges by an older edition of XML and ours refuses. A part both cut off and broken may be called either (each reader tells the
// fault it meets first).
#include "platform/workbook/PemindaiXml.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <string>

using wp::workbook::AtributXml;
using wp::workbook::PemindaiXml;

namespace {

enum Putusan { Terbaca, Terpotong, Rusak };

struct Rekam : PemindaiXml::Penerima {
    std::string jejak;
    bool diTeks = false;
    void elemenMulai(std::string_view nama, const std::vector<AtributXml>& a) override
    {
        jejak += "\n<";
        jejak += nama;
        for (const AtributXml& x : a) {
            jejak += ' ';
            jejak += x.nama;
            jejak += "=[";
            jejak += x.nilai;
            jejak += ']';
        }
        diTeks = false;
    }
    void elemenAkhir(std::string_view nama) override
    {
        jejak += "\n</";
        jejak += nama;
        diTeks = false;
    }
    void data(std::string_view s) override
    {
        if (!diTeks)
            jejak += "\n{";
        diTeks = true;
        jejak += s;
    }
};

Putusan bacaQt(const QByteArray& isi, std::string& jejak)
{
    QByteArray salinan = isi;
    QBuffer b(&salinan);
    b.open(QIODevice::ReadOnly);
    QXmlStreamReader x(&b);
    x.setNamespaceProcessing(false);
    int dalam = 0;
    bool selesai = false, diTeks = false;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            if (selesai)
                return Rusak;
            ++dalam;
            jejak += "\n<" + x.qualifiedName().toUtf8().toStdString();
            for (const QXmlStreamAttribute& a : x.attributes())
                jejak += " " + a.qualifiedName().toUtf8().toStdString() + "=[" + a.value().toUtf8().toStdString() + "]";
            diTeks = false;
            break;
        case QXmlStreamReader::EndElement:
            jejak += "\n</" + x.qualifiedName().toUtf8().toStdString();
            diTeks = false;
            if (--dalam == 0)
                selesai = true;
            break;
        case QXmlStreamReader::Characters:
            if (dalam > 0) {
                if (!diTeks)
                    jejak += "\n{";
                diTeks = true;
                jejak += x.text().toUtf8().toStdString();
            }
            break;
        case QXmlStreamReader::DTD:
            return Rusak;
        default:
            break;
        }
    }
    if (x.hasError())
        return x.error() == QXmlStreamReader::PrematureEndOfDocumentError ? Terpotong : Rusak;
    return selesai && dalam == 0 ? Terbaca : Terpotong;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the size of the pieces.
    if (size < 1)
        return 0;
    const size_t potong = 1 + data[0] % 64;
    const char* p = reinterpret_cast<const char*>(data) + 1;
    const size_t n = size - 1;
    // Qt's reader guesses other encodings from the first bytes.
    if (n > 0 && (p[0] == 0 || static_cast<unsigned char>(p[0]) >= 0xFE))
        return 0;
    Rekam r;
    PemindaiXml xml(r);
    PemindaiXml::Hasil h = PemindaiXml::Hasil::Lanjut;
    for (size_t i = 0; i < n && h == PemindaiXml::Hasil::Lanjut; i += potong)
        h = xml.terima(p + i, std::min(potong, n - i));
    if (h == PemindaiXml::Hasil::Lanjut)
        h = xml.selesai();
    if (h == PemindaiXml::Hasil::Rusak && std::string_view(xml.alasan()) == "pengodean selain UTF-8")
        return 0;
    const Putusan kami = h == PemindaiXml::Hasil::Selesai ? Terbaca : h == PemindaiXml::Hasil::Terpotong ? Terpotong : Rusak;
    std::string jejakQt;
    const Putusan qt = bacaQt(QByteArray(p, qsizetype(n)), jejakQt);
    const std::string_view alasan = xml.alasan();
    if (kami == Rusak && qt != Rusak &&
        (alasan == "nama atribut tidak sah" || alasan == "nama bukan ASCII" || alasan == "nama instruksi tidak sah" || alasan == "instruksi tidak sah"))
        return 0;
    if ((kami == Terbaca) != (qt == Terbaca) || (kami == Terbaca && r.jejak != jejakQt)) {
        std::fprintf(stderr, "kami %d (%s), Qt %d\nkami:%s\nQt:%s\n", int(kami), xml.alasan(), int(qt), r.jejak.c_str(),
                     jejakQt.c_str());
        std::abort();
    }
    return 0;
}
