/*
 * Reads the key names out of the SaveFormat field tables and checks them in two ways: no record
 * may name a key twice, and the fuzzer's dictionary must contain each key. Both tests collect the
 * names through keys_of, so a field added to one of these tables is covered without a change here.
 */
#include "save/save_fields.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Works for any table that for_each_field can walk; the lambda takes auto because fields may
// differ in type.
template <typename Fields>
QStringList keys_of(const Fields& table)
{
    QStringList keys;
    for_each_field(table, [&keys](const auto& field) { keys << QString::fromLatin1(field.key); });
    return keys;
}

// Frame keys and root fields stand in the same top object, so they are joined: a key present in
// both lists would be a duplicate.
QStringList frame_and_root_keys()
{
    QStringList keys;
    for (const char* key : SaveFormat::FRAME_KEYS)
        keys << QString::fromLatin1(key);
    return keys + keys_of(SaveFormat::ROOT_FIELDS);
}

} // namespace

class TestSaveFields : public QObject {
    Q_OBJECT
private slots:
    void each_record_names_a_key_once_data();
    void each_record_names_a_key_once();
    void the_fuzz_dictionary_holds_every_key();
};

void TestSaveFields::each_record_names_a_key_once_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("the top object") << frame_and_root_keys();
    QTest::newRow("a company") << keys_of(SaveFormat::COMPANY_FIELDS);
    QTest::newRow("a resource balance") << keys_of(SaveFormat::RESOURCE_FIELDS);
    QTest::newRow("a closed year") << keys_of(SaveFormat::YEAR_FIELDS);
    QTest::newRow("a map cell") << keys_of(SaveFormat::CELL_FIELDS);
}

// A key given twice would be written twice, and the loader refuses such a file.
void TestSaveFields::each_record_names_a_key_once()
{
    QFETCH(QStringList, keys);
    // An empty list would pass the comparison below without checking anything.
    QVERIFY(!keys.isEmpty());
    // The set folds duplicates together: "a", "b", "a" gives a size of 2 against 3.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

// The fuzzer builds files from the dictionary's tokens; a key missing there is a part of the
// decoder it hardly reaches.
void TestSaveFields::the_fuzz_dictionary_holds_every_key()
{
    QFile file(QStringLiteral(CORVANE_FUZZ_DIR "/save.dict"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> tokens;
    // A whole trimmed line is one token, so a key is found only if its line holds nothing else.
    while (!file.atEnd())
        tokens.insert(QString::fromUtf8(file.readLine()).trimmed());

    const QStringList keys = frame_and_root_keys() + keys_of(SaveFormat::COMPANY_FIELDS) +
                             keys_of(SaveFormat::RESOURCE_FIELDS) + keys_of(SaveFormat::YEAR_FIELDS) +
                             keys_of(SaveFormat::CELL_FIELDS);
    for (const QString& key : keys)
        QVERIFY2(tokens.contains(u"\"\\\"%1\\\"\""_s.arg(key)), qPrintable(key));
}

QTEST_GUILESS_MAIN(TestSaveFields)
#include "test_save_fields.moc"
