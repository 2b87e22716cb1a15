#include "frame/open_all_tables.h"

#include "frame/login_state.h"
#include "platform/db/ddl.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace frame {

const std::vector<LoginTable>& login_tables() {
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
  ++value;
  return value > 20 ? 0 : value;
}

namespace {

// Opening a table here means making sure it is there and readable: a missing
// table shows at the first use otherwise, as the checked ones show here.
int open_table(db::Database& db, const QString& name, QString* failing) {
  const db::TableDef* t = schema::find_table(name);
  if (!t) {
    *failing = QStringLiteral("personel.") + name;
    return db::status::file_not_found;
  }
  *failing = db.external_name(*t);
  if (!db::table_exists(db, *t)) return db::status::file_not_found;
  int st = db.exec(QStringLiteral("SELECT 1 FROM ") + db.table_ref(*t) + QStringLiteral(" WHERE 1 = 0"));
  return st;
}

}  // namespace

void open_all_tables(db::Database& db, const LoginState& state, const OpenAllTables& steps) {
  int value = 0;
  auto step = [&](const QString& text) {
    value = advance_login_progress(value);
    if (steps.progress) steps.progress(text, value);
  };
  if (steps.progress) steps.progress(QString(), 0);

  int index = 0;
  for (const LoginTable& t : login_tables()) {
    ++index;
    QString failing;
    int code = open_table(db, QString::fromLatin1(t.name), &failing);
    if (index == 27 && code != db::status::ok)
      ui::message(failing + QStringLiteral("........OPEN(fisci)..........") + QString::number(code));
    const QString text = QString::fromUtf8(t.progress_text);
    if (!text.isEmpty()) step(text);
    if ((index == 53 || index == 72) && code != db::status::ok)
      ui::message(failing + QStringLiteral("...") + QString::number(code));
  }
  step(QStringLiteral("ORACLE...."));
  if (!state.whole_university() && steps.staff_list_loader) {
    steps.staff_list_loader();
    step(QStringLiteral("adsoyx"));
  }
  for (const LoadStep& s : steps.loaders) {
    if (s.run) s.run();
    step(s.progress_text);
  }
  // The error texts are a fixed table (db::error_message); nothing to load.
}

}  // namespace frame
