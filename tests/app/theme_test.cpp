// The dark skin keeps every state mark readable: a radio button's dot and ring and a
// check box's edge stand out from the window they sit on.

#include "app/theme.h"
#include "app_test_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stateMarksStandOutFromTheWindow();
};

namespace {

int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

enum class Probe { Whole, Centre };

// How far the indicator's colours (all of it, or only its centre pixel) get from the
// window colour.
int Contrast(QAbstractButton& button, QStyle::SubElement indicator, Probe probe) {
    button.resize(button.sizeHint());
    const QImage picture = button.grab().toImage();
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect mark = button.style()->subElementRect(indicator, &option, &button);
    const QColor window = button.palette().color(QPalette::Window);
    int best = 0;
    const QRect area = probe == Probe::Whole ? mark : QRect(mark.center(), QSize(1, 1));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, Distance(picture.pixelColor(x, y), window));
    return best;
}

constexpr int Readable = 150; // sum of channel differences a reader sees at a glance

} // namespace

void ThemeTest::initTestCase() {
    ApplyDarkTheme(*qApp);
}

void ThemeTest::stateMarksStandOutFromTheWindow() {
    QRadioButton on(QStringLiteral("Expansion"));
    on.setChecked(true);
    QVERIFY(Contrast(on, QStyle::SE_RadioButtonIndicator, Probe::Centre) >= Readable);
    QRadioButton off(QStringLiteral("Classic"));
    QVERIFY(Contrast(off, QStyle::SE_RadioButtonIndicator, Probe::Whole) >= Readable);
    QCheckBox box(QStringLiteral("Used area"));
    QVERIFY(Contrast(box, QStyle::SE_CheckBoxIndicator, Probe::Whole) >= Readable);
}

ORNIVALE_TEST_MAIN(ThemeTest)
#include "theme_test.moc"
