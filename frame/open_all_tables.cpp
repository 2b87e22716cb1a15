/*
 * Checks that the tables a login needs can be read, runs the given loaders and reports each stage
 * to a progress callback. open_all_tables has TableCheck read the catalogue for the schemas of all
 * listed tables in one go; the checks table by table are then answered from the hash TableCheck
 * keeps. A failed check stops nothing: for three tables it leads to a message, and the loaders
 * still run. One counter moves the bar through tables and loaders alike.
 */
#include "frame/open_all_tables.h"

#include "frame/login_state.h"
#include <QHash>
#include <QSet>

#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace frame {

const std::vector<LoginTable>& login_tables() {
  // Positions count here: open_all_tables picks its checked tables by 1-based place, 27 for fisci,
  // 53 for hitapmahkeme and 72 for sfbhareket. An entry added or removed ahead of them moves the
  // checks to other tables unless those numbers change too.
  static const std::vector<LoginTable> tables = {
      {"eimz", "EIMZ"},
      {"eusr", "EUSR"},
      {"fsic", "FSIC"},
      {"pfoto", "pfoto"},
      {"fbd", "FBD"},
      {"fpbd", "FPBD"},
      {"fitl", "FITL"},
      {"fatl", "FATL"},
      {"fask", "ASKERLİK"},
      {"fayri", "AYRI"},
      {"fborc", "BORÇ"},
      {"fcez", "CEZA"},
      {"pcezdis", "CEZA ve DİSİPLİN"},
      {"fchr", "CHR"},
      {"fder", "DERNEK"},
      {"fdil", "DİL"},
      {"fegi", "EĞİTİM"},
      {"fevgel", "EVR-GELEN"},
      {"fevgid", "EVR-GİDEN"},
      {"fevkar", "EVR-KAR"},
      {"fgor", "GÖREV"},
      {"fhiz", "HİZMET"},
      {"fidgor", "IDAGOR"},
      {"fiht", "İHTİSAS"},
      {"fist", "İSTİFA TARİHLERİ"},
      {"fiskim", ""},
      {"fisci", "İŞÇİ  BİLGİLERİ"},
      {"fizin", "İZİN"},
      {"fkad", "KADRO"},
      {"fkar", "FKAR"},
      {"fkurs", "KURS"},
      {"fmus", "MUSTAFİ"},
      {"fnum", "NUM"},
      {"fx", "FX"},
      {"fx2", "FX2"},
      {"folsic", "OLSİC"},
      {"fonc", "FONC"},
      {"fpkad", "PERKAD"},
      {"frap", "RAPOR"},
      {"fsak", "SAKINCA"},
      {"fsb", "FSB"},
      {"fsen", "FSEN"},
      {"fsenaid", "FSENAID"},
      {"fser", "FSER"},
      {"fterk", "TERK"},
      {"sicoz", "sicoz"},
      {"sicrez", "sicrez"},
      {"funv", "ÜNVAN"},
      {"grv", "GRV"},
      {"grvkis", "GRVKIS"},
      {"hickod", "HICKOD"},
      {"hitapunvan", "hitapunvan"},
      {"hitapmahkeme", "hitapmahkeme"},
      {"kidsur", "kidsur"},
      {"kodlar", "KODLAR"},
      {"kpslog", "KPSLOG"},
      {"petk", "ETİKET"},
      {"phprg", "PROG.HAK"},
      {"pdef", "DEFTER"},
      {"pude", "Görev Aylığı derece-gösterge"},
      {"pnk", "NÜFUS VE KİMLİK"},
      {"p_akraba", "Akraba"},
      {"pakr", "Akraba 2"},
      {"pekgos", "Ek göstergeler"},
      {"psevk", "SEVK"},
      {"pgor13b", "PGOR13B"},
      {"pprf", "YAZI PARAFLARI"},
      {"prv", "REKTÖRLÜK VEKALETİ"},
      {"pog", "personel-->öğrenci veri"},
      {"psak", "SAKATLIK"},
      {"sfbkimlik", "HİZMET ALIMI KİMLİK"},
      {"sfbhareket", "HİZMET ALIMI HAREKET"},
      {"fsokar", "SÖZLEŞMELİ PERSONEL"},
      {"ptpkad", "ptpkad - kadro hareketleri"},
      {"telrehber", "telrehber - Telefon Rehberi"},
      {"tzmnt", "tazminat"},
      {"usr", "user"},
      {"ykar", "Yeni kararname"},
  };
  return tables;
}

int advance_login_progress(int value) {
  // A cycle of 21 calls: 19 gives 20, and 20 becomes 21, which is over the limit and gives 0.
  ++value;
  return value > 20 ? 0 : value;
}

namespace {

// Opening a table here means making sure it is there and readable: a missing
// table shows at the first use otherwise, as the checked ones show here. The
// system catalogue answers for every table at once, so the check costs one
// statement per schema on SQLite and one on PostgreSQL, not two per table.
class TableCheck {
 public:
  explicit TableCheck(db::Database& db) : db_(db) {}

  // Fills `failing` on success too, so the caller must go by the returned code. A name the schema
  // catalogue does not know is refused without asking the database.
  int open_table(const QString& name, QString* failing) {
    const db::TableDef* t = schema::find_table(name);
    if (!t) {
      *failing = QStringLiteral("personel.") + name;
      return db::status::file_not_found;
    }
    *failing = db_.external_name(*t);
    const QString schema = db_.schema_name(t->schema);
    if (!read_.contains(schema)) read_schemas({schema});
    // The table part of the key is lower-cased here and where the hash is filled; the schema part
    // is compared as spelled.
    auto it = readable_.find(schema + QLatin1Char('.') + t->name.toLower());
    if (it == readable_.end()) return db::status::file_not_found;
    // The SQLite branch stores true for each table it finds, so access_denied can come only from
    // PostgreSQL's privilege answer.
    return it.value() ? db::status::ok : db::status::access_denied;
  }

  void read_schemas(const QStringList& schemas) {
    QStringList wanted;
    for (const QString& s : schemas)
      if (!read_.contains(s) && !wanted.contains(s)) wanted << s;
    if (wanted.isEmpty()) return;
    // Marked before the query runs, so a schema is asked for once at most, even when it yields no
    // rows; its tables then come out as file_not_found.
    for (const QString& s : wanted) read_.insert(s);
    if (db_.engine() == db::Engine::Postgres) {
      db::Binds binds;
      QStringList phs;
      for (int i = 0; i < wanted.size(); ++i) {
        phs << QStringLiteral(":s%1").arg(i);
        binds.emplace_back(phs.back(), wanted[i]);
      }
      db::Cursor c = db_.query(QStringLiteral("SELECT n.nspname, c.relname, has_table_privilege(c.oid, 'SELECT') "
                                              "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                              "WHERE c.relkind IN ('r', 'p', 'v') AND n.nspname IN (") +
                                   phs.join(QStringLiteral(", ")) + QLatin1Char(')'),
                               binds);
      while (c.next() == db::status::ok)
        readable_.insert(c.value(0).toString() + QLatin1Char('.') + c.value(1).toString().toLower(),
                         c.value(2).toBool());
      return;
    }
    for (const QString& s : wanted) {
      // The schema name is a checked setting, not input; the main file is "main".
      const QString file = s == db_.schema_name(db::SchemaKind::Personel) ? QStringLiteral("main") : s;
      // The query needs the name SQLite knows the file by, but the key keeps the schema name `s`,
      // since open_table looks it up that way.
      db::Cursor c = db_.query(QStringLiteral("SELECT name FROM ") + file +
                               QStringLiteral(".sqlite_master WHERE type = 'table'"));
      while (c.next() == db::status::ok) readable_.insert(s + QLatin1Char('.') + c.value(0).toString().toLower(), true);
    }
  }

 private:
  db::Database& db_;
  QSet<QString> read_;
  QHash<QString, bool> readable_;
};

}  // namespace

void open_all_tables(db::Database& db, const LoginState& state, const OpenAllTables& steps) {
  int value = 0;
  auto step = [&](const QString& text) {
    value = advance_login_progress(value);
    if (steps.progress) steps.progress(text, value);
  };
  if (steps.progress) steps.progress(QString(), 0);

  TableCheck check(db);
  QStringList schemas;
  for (const LoginTable& t : login_tables())
    if (const db::TableDef* d = schema::find_table(QString::fromLatin1(t.name))) schemas << db.schema_name(d->schema);
  // Read ahead with all schemas together, so that PostgreSQL gets one statement; left to
  // open_table, each schema would cost its own. Names the schema catalogue does not know are
  // skipped here and fail in the loop.
  check.read_schemas(schemas);
  int index = 0;
  for (const LoginTable& t : login_tables()) {
    ++index;
    QString failing;
    int code = check.open_table(QString::fromLatin1(t.name), &failing);
    if (index == 27 && code != db::status::ok)
      ui::message(failing + QStringLiteral("........OPEN(fisci)..........") + QString::number(code));
    const QString text = QString::fromUtf8(t.progress_text);
    // fiskim has an empty text, so the 78 tables give 77 steps and leave the bar at 14 (77 = 3 x
    // 21 + 14).
    if (!text.isEmpty()) step(text);
    if ((index == 53 || index == 72) && code != db::status::ok)
      ui::message(failing + QStringLiteral("...") + QString::number(code));
  }
  step(QStringLiteral("ORACLE...."));
  if (steps.staff_list_loader) {
    steps.staff_list_loader();
    step(QStringLiteral("adsoyx"));
  }
  // The text is reported once the loader has returned, so it names what is done, not what is
  // running. An entry without a function still takes its step.
  for (const LoadStep& s : steps.loaders) {
    if (s.run) s.run();
    step(s.progress_text);
  }
  // The error texts are a fixed table (db::error_message); nothing to load.
}

}  // namespace frame
