#include "service/sicopr.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "frame/session_values.h"
#include "platform/db/block_update.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"

namespace service {

namespace {

const QString by_person = QStringLiteral("WHERE SIC_NUM = :s ORDER BY SIC_NUM, BAS_TAR NULLS FIRST");
const QString saved_label = QStringLiteral("sicopr-ADD");

QString d06(const QDate& d) { return text::format_picture(d, QStringLiteral("d06")); }

bool social_security(const schema::Sicoz& r) { return r.SEB_KOD == 7777 || r.SEB_KOD == 7766 || r.SEB_KOD == 7755; }
bool military(const schema::Sicoz& r) { return r.UNV_KOD == 22522 || r.UNV_KOD == 22533; }

// The person listing's rows out of the person's stored ones.
std::vector<schema::Sicoz> listed(std::vector<schema::Sicoz> rows, const SicoprFilters& f) {
  std::erase_if(rows, [&](const schema::Sicoz& r) { return f.hides(r); });
  for (schema::Sicoz& r : rows) {
    r.XSEB_KOD = 0;
    r.XSEBEP.clear();
  }
  return rows;
}

// A unit of work of a batch: begun when the first row of a batch is written,
// committed every `sicopr_batch_rows` rows and at the end. Each row is written
// under a savepoint of its own, so a failing row is undone alone.
class Batch {
 public:
  explicit Batch(db::Database& db) : db_(db), pass_(db) {}
  ~Batch() { end(); }
  // Runs `write` for one row; false (after nothing is kept of it) when it failed.
  int row(const std::function<int()>& write) {
    if (!unit_) {
      unit_ = std::make_unique<db::Transaction>(db_, 1, db::Transaction::all_or_nothing);
      if (const int st = unit_->status(); st != db::status::ok) {
        unit_.reset();
        return st;
      }
    }
    int st;
    {
      db::Transaction row(db_, 1, db::Transaction::all_or_nothing);
      st = row.status();
      if (st == db::status::ok) st = write();
      if (st == db::status::ok) st = row.commit();
    }
    if (++rows_ >= sicopr_batch_rows) end();
    return st;
  }
  void end() {
    if (!unit_) return;
    if (const int st = unit_->commit(); st != db::status::ok) ui::message(db::error_message(st));
    unit_.reset();
    rows_ = 0;
  }

 private:
  db::Database& db_;
  db::BatchPass pass_;
  std::unique_ptr<db::Transaction> unit_;
  int rows_ = 0;
};

}  // namespace

bool SicoprFilters::hides(const schema::Sicoz& r) const {
  return (hide_social_security && social_security(r)) || (hide_military && military(r)) ||
         (skip_9999 && r.SEB_KOD == 9999);
}

std::vector<schema::Sicoz> sicopr_person_rows(db::Database& db, qint64 sic_num, const SicoprFilters& f, int* code) {
  if (code) *code = db::status::ok;
  if (sic_num <= 0 || sic_num > sicopr_last_registry_number) return {};
  return listed(db.rows<schema::Sicoz>(by_person, {{QStringLiteral(":s"), sic_num}}, code), f);
}

std::vector<schema::Sicoz> sicopr_stored_rows(db::Database& db, qint64 sic_num, const SicoprFilters& f, int* code) {
  if (code) *code = db::status::ok;
  if (sic_num > sicopr_last_registry_number) return {};
  auto rows = db.rows<schema::Sicoz>(by_person, {{QStringLiteral(":s"), sic_num}}, code);
  std::erase_if(rows, [&](const schema::Sicoz& r) {
    return (f.hide_social_security && social_security(r)) || (f.hide_military && military(r));
  });
  return rows;
}

std::vector<schema::Sicoz> sicopr_open_appointments(db::Database& db, const QDate& from, int* code) {
  auto rows = db.rows<schema::Sicoz>(QStringLiteral("WHERE SEB_KOD = 9999 AND SEBEP LIKE :t ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"),
                                     {{QStringLiteral(":t"), QStringLiteral("%çık%")}}, code);
  std::erase_if(rows, [&](const schema::Sicoz& r) {
    if (!law_2547_title(r.UNV_KOD)) return true;
    // A row without a start date lies before any date chosen.
    return from.isValid() && (!r.BAS_TAR.isValid() || r.BAS_TAR < from);
  });
  return rows;
}

std::vector<schema::Sicoz> split_rows_of_reason(db::Database& db, qint64 seb_kod, qint64 islem, int* code) {
  if (code) *code = db::status::ok;
  if (seb_kod == 0 || islem == 0) {
    ui::message(split_refusal);
    return {};
  }
  const auto stored = db.rows<schema::Sicoz>(QStringLiteral("WHERE SEB_KOD = :k ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"),
                                             {{QStringLiteral(":k"), seb_kod}}, code);
  std::vector<schema::Sicoz> rows;
  rows.reserve(stored.size() * 2);
  for (const schema::Sicoz& r : stored) {
    rows.push_back(r);
    schema::Sicoz copy = r;
    copy.ISLEM = islem;
    if (copy.BIT_TAR.isValid()) copy.BIT_TAR = copy.BIT_TAR.addDays(-1);
    rows.push_back(copy);
  }
  return rows;
}

int save_split_rows(db::Database& db, const frame::LoginState& state, const std::vector<schema::Sicoz>& rows,
                    const RowDone& saved) {
  Batch batch(db);
  int attempted = 0;
  const QDate today = QDate::currentDate();
  for (int i = 0; i < int(rows.size()); ++i) {
    const schema::Sicoz& from = rows[size_t(i)];
    if (from.ISLEM == 0) continue;
    ++attempted;
    schema::Sicoz r;
    r.SIC_NUM = from.SIC_NUM;
    r.BAS_TAR = from.BAS_TAR;
    r.BIT_TAR = from.BIT_TAR;
    r.ISLEM = from.ISLEM;
    r.KAD_DER = from.KAD_DER;
    r.EME_DER = from.EME_DER;
    r.EME_KAD = from.EME_KAD;
    r.GOR_DER = from.GOR_DER;
    r.GOR_KAD = from.GOR_KAD;
    r.KAZ_DER = from.KAZ_DER;
    r.KAZ_KAD = from.KAZ_KAD;
    r.KHA_GOS = from.KHA_GOS;
    r.ONC_YER = from.ONC_YER;
    r.SEBEP = from.SEBEP.left(110);
    r.UNV_ADI = from.UNV_ADI;
    r.PUA_MAA = from.PUA_MAA;
    r.EME_GOS = from.EME_GOS;
    r.SEB_KOD = from.SEB_KOD;
    r.UNV_KOD = from.UNV_KOD;
    r.SIN_ADI = from.SIN_ADI;
    r.XSEB_KOD = from.XSEB_KOD;
    r.XSEBEP = from.XSEBEP.left(110);
    r.TTAR = from.TTAR;
    r.PROG = saved_label;
    r.USRNAME = state.UAD.left(10);
    r.KAY_TAR = today;
    r.UPD = 0;
    // The draw shows its own failure; a row is never stored without its number.
    bool drawn = false;
    const int st = batch.row([&] {
      const frame::ServerNumber n = frame::SICSATNUMBUL(db);
      if (!n.ok()) return n.code;
      drawn = true;
      r.SATNUM = n.value;
      return db.add(r);
    });
    if (!drawn) break;
    if (st != db::status::ok) {
      ui::message(QString::number(r.SIC_NUM) + QStringLiteral(" hata var..") + QString::number(st));
      continue;
    }
    if (saved) saved(i);
  }
  return attempted;
}

int fill_missing_row_numbers(db::Database& db, const RowDone& done) {
  int code = 0;
  // Read first: the writes change the rows the query selects.
  const auto rows = db.rows<schema::Sicoz>(QStringLiteral("WHERE SATNUM = 0 ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"), {}, &code);
  if (code != db::status::ok) {
    ui::message(db::error_message(code));
    return 0;
  }
  Batch batch(db);
  int numbered = 0;
  for (int i = 0; i < int(rows.size()); ++i) {
    const schema::Sicoz& as_read = rows[size_t(i)];
    schema::Sicoz r = as_read;
    bool drawn = false;
    const int st = batch.row([&] {
      const frame::ServerNumber n = frame::SICSATNUMBUL(db);
      if (!n.ok()) return n.code;
      drawn = true;
      r.SATNUM = n.value;
      return db.put(as_read, r);
    });
    if (!drawn) break;  // the row keeps 0, so the next run finds it again
    if (st != db::status::ok) {
      ui::message(QString::number(r.SIC_NUM) + QStringLiteral("...") + QString::number(st));
      continue;
    }
    ++numbered;
    if (done) done(i);
  }
  return numbered;
}

int fill_date_markers(db::Database& db, const ReasonLookup& reasons, qint64 sic_num, const RowDone& done) {
  // The marker depends on the row's reason alone, so the pass goes by reason, not by row: one
  // read counts the rows of each reason, each reason is looked up once, and one statement per
  // marker writes it to every row of its reasons that holds another. What the pass sends
  // does not grow with the rows.
  const QString person = sic_num ? QStringLiteral("SIC_NUM = :s AND ") : QString();
  const db::Binds binds = sic_num ? db::Binds{{QStringLiteral(":s"), sic_num}} : db::Binds{};
  std::unordered_map<qint64, int> marker_of;  // neither flag (or no such reason): 0, the stored value stays
  std::map<int, std::vector<qint64>> reasons_of;  // marker 1 and 2: the reasons that give it
  qint64 total = 0;
  {
    db::Cursor c = db.query(QStringLiteral("SELECT SEB_KOD, COUNT(*) FROM sicoz %1GROUP BY SEB_KOD")
                                .arg(sic_num ? QStringLiteral("WHERE SIC_NUM = :s ") : QString()),
                            binds);
    int st;
    while ((st = c.next()) == db::status::ok) {
      total += c.int_at(1);
      const qint64 k = c.int_at(0);
      if (marker_of.count(k)) continue;
      const int marker = marker_of.emplace(k, reason_kind(reasons(k))).first->second;
      if (marker != 0) reasons_of[marker].push_back(k);
    }
    if (st != db::status::end_of_data) {
      ui::message(db::error_message(st));
      return 0;
    }
  }
  // Each statement commits what it writes at once, as the units of 101 rows would have.
  int written = 0;
  bool failed = false;
  for (const auto& [marker, codes] : reasons_of) {
    const QString set = QStringLiteral(":k");
    db::Binds b = binds;
    b.emplace_back(QStringLiteral(":t"), marker);
    b.emplace_back(QStringLiteral(":u"), marker);
    b.emplace_back(set, db.number_set(codes));
    int rows = 0;
    if (db.exec(QStringLiteral("UPDATE sicoz SET TTAR = :t WHERE %1%2 AND (TTAR IS NULL OR TTAR <> :u)")
                    .arg(person, db.one_of(QStringLiteral("SEB_KOD"), set)),
                b, &rows) != db::status::ok) {
      failed = true;
      break;
    }
    if (done)
      for (int i = 0; i < rows; ++i) done(written + i);
    written += rows;
  }
  if (!failed) return int(total);
  // The statement failed (a row refused, held by another station): the rows go again one by
  // one, 101 to a unit, so the failing rows are found, reported and skipped.
  struct Marker {
    qint64 satnum, sic_num, seb_kod, ttar;
  };
  std::vector<Marker> writes;
  {
    db::Cursor c = db.query(
        QStringLiteral("SELECT SATNUM, SIC_NUM, SEB_KOD, TTAR FROM sicoz %1ORDER BY SIC_NUM, BAS_TAR NULLS FIRST")
            .arg(sic_num ? QStringLiteral("WHERE SIC_NUM = :s ") : QString()),
        binds);
    int st;
    while ((st = c.next()) == db::status::ok) {
      const auto it = marker_of.find(c.int_at(2));
      if (it == marker_of.end() || it->second == 0 || (!c.is_null(3) && c.int_at(3) == it->second)) continue;
      writes.push_back({c.int_at(0), c.int_at(1), it->first, it->second});
    }
    if (st != db::status::end_of_data) {
      ui::message(db::error_message(st));
      return int(total);
    }
  }
  const QString one = QStringLiteral(
      "UPDATE sicoz SET TTAR = :t WHERE SATNUM = :n AND SIC_NUM = :s AND SEB_KOD = :k");
  int index = written;
  for (size_t first = 0; first < writes.size(); first += sicopr_batch_rows) {
    const size_t last = std::min(writes.size(), first + sicopr_batch_rows);
    db::Transaction unit(db, 1, db::Transaction::all_or_nothing);
    if (const int st = unit.status(); st != db::status::ok) {
      ui::message(db::error_message(st));
      break;
    }
    std::vector<int> unit_done;
    for (size_t i = first; i < last; ++i) {
      const Marker& m = writes[i];
      db::Transaction row(db, 1, db::Transaction::all_or_nothing);
      int rs = row.status();
      if (rs == db::status::ok)
        rs = db.exec(one, {{QStringLiteral(":t"), m.ttar},
                           {QStringLiteral(":n"), m.satnum},
                           {QStringLiteral(":s"), m.sic_num},
                           {QStringLiteral(":k"), m.seb_kod}});
      if (rs == db::status::ok) rs = row.commit();
      if (rs != db::status::ok)
        ui::message(QString::number(m.sic_num) + QStringLiteral(" ...noda hata..") + QString::number(rs));
      else
        unit_done.push_back(index++);
    }
    if (const int cs = unit.commit(); cs != db::status::ok) {
      ui::message(db::error_message(cs));
      break;
    }
    if (done)
      for (int i : unit_done) done(i);
  }
  return int(total);
}

namespace {

// Writes the new reasons of the rows (those the passes filled) a block of rows a
// statement, each block committed by its statement as one person's unit would be;
// a block that fails or misses a row goes again row by row, with the rows' messages.
// `done` is told the index of each row written; returns the rows written.
int store_reasons(db::Database& db, const std::vector<const schema::Sicoz*>& rows,
                  const std::function<void(size_t)>& done) {
  int written = 0;
  const QString update = QStringLiteral(
      "UPDATE sicoz SET XSEB_KOD = :k, XSEBEP = :t WHERE SATNUM = :n AND SIC_NUM = :s");
  db::BlockUpdate reasons(db, schema::Sicoz::def(), {QStringLiteral("SATNUM"), QStringLiteral("SIC_NUM")},
                          {QStringLiteral("XSEB_KOD"), QStringLiteral("XSEBEP")});
  std::vector<QVariant> values;
  std::vector<size_t> filled;
  for (size_t i = 0; i < rows.size(); ++i)
    // A row no pass filled keeps its stored reason: 0 is no reason code.
    if (rows[i]->XSEB_KOD != 0) filled.push_back(i);
  const size_t block = reasons.max_rows();
  for (size_t first = 0; first < filled.size(); first += block) {
    const size_t last = std::min(filled.size(), first + block);
    values.clear();
    for (size_t f = first; f < last; ++f) {
      const schema::Sicoz& r = *rows[filled[f]];
      values.emplace_back(r.SATNUM);
      values.emplace_back(r.SIC_NUM);
      values.emplace_back(r.XSEB_KOD);
      values.emplace_back(r.XSEBEP.left(110));
    }
    int affected = 0;
    if (reasons.write(values, &affected) == db::status::ok && size_t(affected) == last - first) {
      written += int(last - first);
      if (done)
        for (size_t f = first; f < last; ++f) done(filled[f]);
      continue;
    }
    Batch person(db);
    for (size_t f = first; f < last; ++f) {
      const schema::Sicoz& r = *rows[filled[f]];
      const int st = person.row([&] {
        int one = 0;
        const int s = db.exec(update,
                              {{QStringLiteral(":k"), r.XSEB_KOD},
                               {QStringLiteral(":t"), r.XSEBEP.left(110)},
                               {QStringLiteral(":n"), r.SATNUM},
                               {QStringLiteral(":s"), r.SIC_NUM}},
                              &one);
        return s == db::status::ok && one == 0 ? int(db::status::not_found) : s;
      });
      if (st == db::status::not_found) {
        ui::message(QString::number(r.SIC_NUM) + QStringLiteral(" get hatası..") + d06(r.BAS_TAR) +
                    QStringLiteral(" -- ") + d06(r.BIT_TAR));
        continue;
      }
      if (st != db::status::ok) {
        ui::message(QString::number(r.SIC_NUM) + QStringLiteral(" sicil numarasında put hatası oldu.."));
        continue;
      }
      ++written;
      if (done) done(filled[f]);
    }
    person.end();
  }
  return written;
}

}  // namespace

int store_derived_reasons(db::Database& db, const std::vector<schema::Sicoz>& rows, const RowDone& done) {
  std::vector<const schema::Sicoz*> all;
  all.reserve(rows.size());
  for (const schema::Sicoz& r : rows) all.push_back(&r);
  return store_reasons(db, all, [&](size_t i) {
    if (done) done(int(i));
  });
}

int convert_all_reasons(db::Database& db, const SicoprFilters& f, const ReasonLookup& reasons,
                        const std::function<void(qint64, const std::vector<schema::Sicoz>&)>& person_done,
                        qint64 from, qint64 to) {
  to = std::min(to, sicopr_last_registry_number);
  std::vector<qint64> persons;
  {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM FROM pnk WHERE SIC_NUM >= :a AND SIC_NUM <= :b "
                                           "ORDER BY SIC_NUM"),
                            {{QStringLiteral(":a"), from}, {QStringLiteral(":b"), to}});
    int st;
    while ((st = c.next()) == db::status::ok) persons.push_back(c.int_at(0));
    if (st != db::status::end_of_data) {
      ui::message(db::error_message(st));
      return 0;
    }
  }
  // The rows are read for a few hundred persons at a time, not one query per person.
  constexpr size_t chunk = 400;
  int done = 0;
  for (size_t first = 0; first < persons.size(); first += chunk) {
    const size_t last = std::min(persons.size(), first + chunk) - 1;
    int code = 0;
    const auto stored = db.rows<schema::Sicoz>(
        QStringLiteral("WHERE SIC_NUM >= :a AND SIC_NUM <= :b ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"),
        {{QStringLiteral(":a"), persons[first]}, {QStringLiteral(":b"), persons[last]}}, &code);
    if (code != db::status::ok) {
      ui::message(db::error_message(code));
      return done;
    }
    // Every person of the chunk is derived, then their rows are written together.
    std::vector<std::vector<schema::Sicoz>> derived;
    derived.reserve(last - first + 1);
    auto at = stored.begin();
    for (size_t p = first; p <= last; ++p) {
      const qint64 sic = persons[p];
      while (at != stored.end() && at->SIC_NUM < sic) ++at;
      auto end = at;
      while (end != stored.end() && end->SIC_NUM == sic) ++end;
      derived.push_back(listed(std::vector<schema::Sicoz>(at, end), f));
      at = end;
      derive_new_reasons(derived.back(), reasons);
    }
    std::vector<const schema::Sicoz*> rows;
    for (const auto& person : derived)
      for (const schema::Sicoz& r : person) rows.push_back(&r);
    store_reasons(db, rows, {});
    for (size_t p = first; p <= last; ++p) {
      ++done;
      if (person_done) person_done(persons[p], derived[p - first]);
    }
  }
  return done;
}

}  // namespace service
