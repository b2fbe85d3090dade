// The XML of a spreadsheet part read at the byte level: the inflated UTF-8 is taken a piece at a time
// and handed on as element starts (qualified name and attributes), ends and texts, each a view of
// UTF-8 bytes. It reads what the parts hold (an XML declaration, elements with prefixes, attributes,
// the five predefined entities, character references, CDATA, comments, processing instructions) and
// keeps XML's rules on them: line ends made "\n", attribute values normalised, names and characters
// checked, UTF-8 validated. A document type declaration is refused (no part has one, and entities
// are a road to blow a small part up), as is any other markup, a part in another encoding, a name
// beyond ASCII (no part has one) or a part that is not well formed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wp::workbook {

// An attribute of the element being started: its qualified name and its value with references
// resolved and blanks normalised.
struct AtributXml {
    std::string_view nama;
    std::string_view nilai;
};

class PemindaiXml {
public:
    class Penerima {
    public:
        virtual ~Penerima() = default;
        virtual void elemenMulai(std::string_view nama, const std::vector<AtributXml>& atribut) = 0;
        virtual void elemenAkhir(std::string_view nama) = 0;
        // A piece of character data inside the root element; one text may come in several pieces.
        virtual void data(std::string_view utf8) = 0;
    };
    enum class Hasil { Lanjut, Rusak, Terpotong, Selesai };

    explicit PemindaiXml(Penerima& ke) : ke_(ke) {}
    // The next bytes of the part; Rusak once it is found not well formed (alasan() says why).
    Hasil terima(const char* data, size_t n);
    // The part ended: Selesai when its root element closed, else Terpotong (or Rusak).
    Hasil selesai();
    const char* alasan() const { return alasan_; }
    // The bytes held for a construct not yet complete (a text, a comment, a tag across pieces).
    size_t tertahan() const { return buf_.size() - pos_; }

private:
    enum class Langkah { Maju, Kurang, Salah };
    Langkah satu();
    Langkah teksBiasa(size_t akhir);
    Langkah tagMulai();
    Langkah tagAkhir();
    Langkah instruksi();
    Langkah komentar();
    Langkah cdata();
    Langkah deklarasi(size_t awal, size_t tutup, bool lengkap);
    bool bacaNama(size_t& i, size_t akhir, bool& kurang);
    Langkah namaDi(size_t awal, const char* alasan, std::string_view& nama, size_t& i);
    bool uraiTeks(std::string_view mentah, bool atribut, std::string& ke, bool& diubah, bool sebagian = false);
    Langkah salah(const char* alasan);

    Penerima& ke_;
    std::string buf_;
    size_t pos_ = 0;
    bool awalDokumen_ = true;  // nothing but a byte order mark read yet
    bool bomDicek_ = false;
    bool akarSelesai_ = false;
    bool akhirData_ = false;
    int dalam_ = 0;
    std::string tumpukan_;             // the open elements' names, each followed by '\0'
    std::vector<size_t> awalTumpukan_;
    std::vector<AtributXml> atribut_;
    std::string nilai_, teks_;
    std::vector<std::pair<size_t, size_t>> diurai_;  // per attribute: its value in nilai_, or npos
    size_t sah_ = 0;  // the bytes of buf_ known to be whole, valid UTF-8 (an incomplete sequence waits)
    const char* alasan_ = "";
    bool rusak_ = false;
};

}  // namespace wp::workbook
