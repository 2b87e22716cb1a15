#include "schema/catalogue.h"

namespace schema {

using db::ColType;

// Definitions.
#define TABLE(T, LABEL, NAME, SCHEMA) \
  static db::TableDef make_##T() {    \
    db::TableDef d;                   \
    d.label = QStringLiteral(#LABEL); \
    d.name = QStringLiteral(NAME);    \
    d.schema = db::SchemaKind::SCHEMA;
#define INT(n) d.columns.push_back({QStringLiteral(#n), ColType::Int, 0});
#define REAL(n) d.columns.push_back({QStringLiteral(#n), ColType::Real, 0});
#define TEXT(n, len) d.columns.push_back({QStringLiteral(#n), ColType::Text, len});
#define DATE(n) d.columns.push_back({QStringLiteral(#n), ColType::Date, 0});
#define BLOB(n) d.columns.push_back({QStringLiteral(#n), ColType::Blob, 0});
#define KEY(NAME, KIND, ...) d.keys.push_back({QStringLiteral(#NAME), KIND, db::split_key_columns(#__VA_ARGS__)});
#define NOUN(text) d.noun = QStringLiteral(text);
#define REFERS(n, table) d.refs.push_back({QStringLiteral(#n), QStringLiteral(#table), 0});
#define CODED(n, group) d.refs.push_back({QStringLiteral(#n), QStringLiteral("kodlar"), group});
#define NOT_NEGATIVE(...) d.not_negative += db::split_key_columns(#__VA_ARGS__);
#define END_TABLE(T) \
  return d;          \
  }                  \
  const db::TableDef& T::def() {            \
    static const db::TableDef d = make_##T(); \
    return d;                               \
  }
static constexpr bool unique = true;
static constexpr bool duplicates = false;
#include "schema/tables/all.def"
#undef TABLE
#undef INT
#undef REAL
#undef TEXT
#undef DATE
#undef BLOB
#undef KEY
#undef NOUN
#undef REFERS
#undef CODED
#undef NOT_NEGATIVE
#undef END_TABLE

// values(): the row in column order.
#define TABLE(T, LABEL, NAME, SCHEMA) \
  QVariantList T::values() const {    \
    QVariantList v;
#define INT(n) v.push_back(QVariant::fromValue<qint64>(n));
#define REAL(n) v.push_back(QVariant::fromValue<double>(n));
#define TEXT(n, len) v.push_back(QVariant::fromValue(n));
#define DATE(n) v.push_back(QVariant::fromValue(n));
#define BLOB(n) v.push_back(QVariant::fromValue(n));
#define KEY(...)
#define NOUN(text)
#define REFERS(n, table)
#define CODED(n, group)
#define NOT_NEGATIVE(...)
#define END_TABLE(T) \
  return v;          \
  }
#include "schema/tables/all.def"
#undef TABLE
#undef INT
#undef REAL
#undef TEXT
#undef DATE
#undef BLOB
#undef END_TABLE

// set_values(): the inverse, tolerant of short lists.
#define TABLE(T, LABEL, NAME, SCHEMA)          \
  void T::set_values(const QVariantList& v) {  \
    qsizetype i = 0;
#define INT(n) n = i < v.size() ? v[i].toLongLong() : 0; ++i;
#define REAL(n) n = i < v.size() ? v[i].toDouble() : 0; ++i;
#define TEXT(n, len) n = i < v.size() ? v[i].toString() : QString(); ++i;
#define DATE(n) n = i < v.size() ? v[i].toDate() : QDate(); ++i;
#define BLOB(n) n = i < v.size() ? v[i].toByteArray() : QByteArray(); ++i;
#define END_TABLE(T) \
  (void)i;           \
  }                  \
  db::Record T::record() const {             \
    db::Record r;                            \
    r.def = &def();                          \
    r.values = values();                     \
    return r;                                \
  }                                          \
  T T::from(const db::Record& r) {           \
    T t;                                     \
    t.set_values(r.values);                  \
    return t;                                \
  }
#include "schema/tables/all.def"
#undef TABLE
#undef INT
#undef REAL
#undef TEXT
#undef DATE
#undef BLOB
#undef END_TABLE

#define TABLE(T, LABEL, NAME, SCHEMA) &T::def(),
#define INT(n)
#define REAL(n)
#define TEXT(n, len)
#define DATE(n)
#define BLOB(n)
#define END_TABLE(T)
const std::vector<const db::TableDef*>& all_tables() {
  static const std::vector<const db::TableDef*> tables = {
#include "schema/tables/all.def"
  };
  return tables;
}
#undef TABLE
#undef INT
#undef REAL
#undef TEXT
#undef DATE
#undef BLOB
#undef KEY
#undef NOUN
#undef REFERS
#undef CODED
#undef NOT_NEGATIVE
#undef END_TABLE

const db::TableDef* find_table(const QString& name) {
  for (const auto* t : all_tables())
    if (t->name.compare(name, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

const QStringList& sequence_names() {
  static const QStringList names = {"SICSATNUM", "POGSATNUM", "FEGISATNUM", "FASKSATNUM"};
  return names;
}

}  // namespace schema
