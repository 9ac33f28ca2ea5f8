#include "core/app/ProportionalLayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void productsAreExactThenTruncated_data();
    void productsAreExactThenTruncated();
    void rowsReadTheBoundsAsTheyStand();
    void missingNamesAreToldAndTheirRowsSkipped();
};

void TestLayout::productsAreExactThenTruncated_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("tenThousandths");
    QTest::addColumn<int>("expected");
    QTest::newRow("800 x 0.2 is 160, not 159") << 800 << 2000 << 160;
    QTest::newRow("600 x 0.0333 truncates 19.98") << 600 << 333 << 19;
    QTest::newRow("768 x 0.0333") << 768 << 333 << 25;
    QTest::newRow("800 x 0.0511") << 800 << 511 << 40;
    QTest::newRow("600 x 0.3327") << 600 << 3327 << 199;
    QTest::newRow("683 x 0.5687") << 683 << 5687 << 388;
}

void TestLayout::productsAreExactThenTruncated()
{
    QFETCH(int, size);
    QFETCH(int, tenThousandths);
    QFETCH(int, expected);
    LayoutRun run(size, size, {{u"a"_s, QRect(1, 2, 3, 4)}});
    const FractionRow rows[] = {{u"a", tenThousandths, tenThousandths, tenThousandths, 0}};
    run.placeFractions(rows);
    QCOMPARE(run.bounds().value(u"a"_s), QRect(expected, expected, expected, 0));
    // A sum is truncated once, at the end: 0.5 + 0.5 is a whole pixel.
    run.place(u"a"_s, Exact(1, 2) + Exact(1, 2), Exact(7, 2) * 3, Exact(10) / 3, 0);
    QCOMPARE(run.bounds().value(u"a"_s), QRect(1, 10, 3, 0));
}

void TestLayout::rowsReadTheBoundsAsTheyStand()
{
    // "first" reads "second", placed below it: the previous run's bounds, or the design's.
    auto table = [](LayoutRun &run) {
        run.place(u"first"_s, run.width(u"second"_s), 0, 10, 10);
        run.move(u"second"_s, run.left(u"first"_s) + 5, 7);
        run.row(u"third"_s, [&](const QRect &before) {
            return QRect(run.left(u"second"_s), before.top(), run.W - before.left(), 1);
        });
    };
    LayoutRun first(800, 600,
                    {{u"first"_s, QRect(0, 0, 1, 1)},
                     {u"second"_s, QRect(0, 0, 30, 20)},
                     {u"third"_s, QRect(100, 50, 1, 1)}});
    table(first);
    QCOMPARE(first.bounds().value(u"first"_s), QRect(30, 0, 10, 10));
    QCOMPARE(first.bounds().value(u"second"_s), QRect(35, 7, 30, 20)); // keeps its size
    QCOMPARE(first.bounds().value(u"third"_s), QRect(35, 50, 700, 1));
    QVERIFY(first.missing().isEmpty());

    LayoutRun second(800, 600, first.bounds());
    table(second);
    QCOMPARE(second.bounds().value(u"third"_s), QRect(35, 50, 765, 1));
    LayoutRun third(800, 600, second.bounds());
    table(third);
    QCOMPARE(third.bounds(), second.bounds());
}

void TestLayout::missingNamesAreToldAndTheirRowsSkipped()
{
    const ControlBounds design{{u"kept"_s, QRect(1, 1, 1, 1)},
                               {u"reader"_s, QRect(2, 2, 2, 2)},
                               {u"placed"_s, QRect(3, 3, 3, 3)}};
    LayoutRun run(800, 600, design);
    run.place(u"renamed"_s, 0, 0, 10, 10);                  // its own control is gone
    run.place(u"reader"_s, run.left(u"gone"_s), 0, 10, 10); // reads one that is gone
    run.row(u"kept"_s, [&](const QRect &) {                 // reads it while computing
        return QRect(run.top(u"gone"_s), 0, 10, 10);
    });
    run.place(u"placed"_s, run.left(u"renamed"_s) + 1, 0, 10, 10); // told once only
    run.place(u"placed"_s, 40, 0, 10, 10);
    QCOMPARE(run.missing(), (QStringList{u"renamed"_s, u"gone"_s}));
    // Rows that read a missing control leave theirs as it was; the others run.
    QCOMPARE(run.bounds().value(u"reader"_s), design.value(u"reader"_s));
    QCOMPARE(run.bounds().value(u"kept"_s), design.value(u"kept"_s));
    QCOMPARE(run.bounds().value(u"placed"_s), QRect(40, 0, 10, 10));
    QVERIFY(!run.bounds().contains(u"renamed"_s));
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
