/*
 * Checks the two conversions between jansson objects and QVariantMap: mapFromJSON on a parsed
 * fixture and on input that is no object, and mapToJson on a map of mixed value types. Fixtures
 * come from parse(), whose JsonPtr drops its reference at the end of the scope, so the object has
 * to come out of a conversion with its reference count unchanged.
 */
#include "json-map.h"

#include <QtTest>

#include <memory>

class TestJsonMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromJson();
    void fromNonObjects();
    void toJson();
};

namespace
{
struct JsonUnref {
    void operator()(json_t *json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonUnref>;

JsonPtr parse(const char *text)
{
    json_error_t error;
    JsonPtr json(json_loads(text, JSON_ALLOW_NUL, &error));
    if (!json)
        qFatal("bad fixture: %s", error.text);
    return json;
}
} // namespace

void TestJsonMap::fromJson()
{
    JsonPtr json = parse(R"({"a": null, "b": 5, "c": [1, null, "x", [null], {"k": null}],
                             "d": 1.5, "e": true, "i": false, "big": 9007199254740993,
                             "f": {"g": "\u00e9", "h": null}, "nul": "x\u0000y"})");
    json_error_t error;
    const QVariantMap map = mapFromJSON(json.get(), &error);

    // "a" is missing because a null member is left out, not stored as an invalid QVariant.
    // QVariantMap sorts its keys, so the fixture's order does not show.
    QCOMPARE(map.keys(), QStringList({"b", "big", "c", "d", "e", "f", "i", "nul"}));
    QCOMPARE(map["b"].typeId(), QMetaType::LongLong);
    QCOMPARE(map["b"].toLongLong(), 5LL);
    // This is 2^53 + 1, which a double cannot hold: a detour through double would give
    // 9007199254740992.
    QCOMPARE(map["big"].toLongLong(), 9007199254740993LL);
    QCOMPARE(map["d"].typeId(), QMetaType::Double);
    QCOMPARE(map["d"].toDouble(), 1.5);
    QCOMPARE(map["e"].typeId(), QMetaType::Bool);
    QCOMPARE(map["e"].toBool(), true);
    QCOMPARE(map["i"].toBool(), false);

    const QVariantList list = map["c"].toList();
    QCOMPARE(map["c"].typeId(), QMetaType::QVariantList);
    // Five elements become four: the null at index 1 is dropped, so "x" moves from 2 to 1. Nulls
    // inside nested values go too, which leaves an empty list and an empty map.
    QCOMPARE(list.size(), 4);
    QCOMPARE(list[0].typeId(), QMetaType::LongLong);
    QCOMPARE(list[1], QVariant(QString("x")));
    QCOMPARE(list[2].toList(), QVariantList());
    QCOMPARE(list[3].toMap(), QVariantMap());

    QCOMPARE(map["f"].typeId(), QMetaType::QVariantMap);
    QCOMPARE(map["f"].toMap(), QVariantMap({{"g", QString::fromUtf8("\u00e9")}}));
    QCOMPARE(map["nul"].toString(), QString::fromUtf8("x\0y", 3));
    // The caller still owns the object.
    QCOMPARE(json->refcount, size_t(1));
}

void TestJsonMap::fromNonObjects()
{
    json_error_t error;
    QVERIFY(mapFromJSON(nullptr, &error).isEmpty());
    QVERIFY(mapFromJSON(parse("[1, 2]").get(), &error).isEmpty());
    QVERIFY(mapFromJSON(parse("{}").get(), &error).isEmpty());
}

void TestJsonMap::toJson()
{
    const QVariantMap map{
        {"int", 7},
        {"text", QString::fromUtf8("\u00e9/\"q\"")},
        {"empty", QString("")},
        {"null", QString()},
        {"bool", true},
        {"long", 5LL},
        {"double", 1.5},
        {"list", QVariantList{1}},
        {"map", QVariantMap{{"a", 1}}},
    };
    // Just the int and the non-null strings are written. The null string, bool, long long, double,
    // list and map are left out, while the empty string stays.
    QCOMPARE(mapToJson(map),
             QString::fromUtf8("{\"empty\": \"\", \"int\": 7, \"text\": \"\u00e9/\\\"q\\\"\"}"));
    QCOMPARE(mapToJson({{"a", 1}, {"b", QString("x")}}), QString("{\"a\": 1, \"b\": \"x\"}"));
    QCOMPARE(mapToJson({}), QString("{}"));
}

QTEST_GUILESS_MAIN(TestJsonMap)
#include "test_json_map.moc"
