// The change-aware label: its Change fires for every new text, whoever writes it, and never for the
// same text written again.
#include "platform/ui/LabelBerubah.h"

#include <QSignalSpy>
#include <QtTest>

using wp::ui::LabelBerubah;

class TstLabelBerubah : public QObject {
    Q_OBJECT

private slots:
    void berubahHanyaSaatTeksBerubah()
    {
        LabelBerubah l(QStringLiteral("TxtSubTotal"), nullptr);
        QCOMPARE(l.objectName(), QStringLiteral("TxtSubTotal"));
        QSignalSpy spy(&l, &LabelBerubah::teksBerubah);
        l.setText(QStringLiteral("1500"));
        l.setText(QStringLiteral("1500"));  // the same text: no Change
        l.aturTeks(QStringLiteral("2500"));
        l.clear();
        l.clear();  // already empty
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("1500"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("2500"));
        QCOMPARE(spy.at(2).at(0).toString(), QString());
        QCOMPARE(l.text(), QString());
    }

    void teksSudahTerpasangSaatChange()
    {
        // A Change handler that reads the label sees the new text (the display reads it back).
        LabelBerubah l;
        QString dibaca;
        connect(&l, &LabelBerubah::teksBerubah, &l, [&] { dibaca = l.text(); });
        l.setText(QStringLiteral("97500"));
        QCOMPARE(dibaca, QStringLiteral("97500"));
    }
};

QTEST_MAIN(TstLabelBerubah)
#include "tst_LabelBerubah.moc"
