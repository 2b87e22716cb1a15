/*
 * Works out the new reason (XSEB_KOD, XSEBEP) of service rows from their old codes, changing the
 * rows in place. `derive_new_reasons` runs three passes whose order matters: the appointment pass
 * sets or carries reasons, then the return and table passes fill rows still at 0. `shift_pass` is
 * a separate way, which moves reasons down by one row. The rows must come in period order, since
 * what a row gets depends on those before it.
 */
#include "service/reason_passes.h"

#include <algorithm>
#include <iterator>

namespace service {

namespace {

constexpr qint64 law_2547_titles[] = {1550, 1555, 1565, 1570, 1575, 1590, 6175};

constexpr qint64 group_l[] = {8926, 8977, 8911, 8922, 8933, 8925, 8944, 8950, 8955, 8960, 8970, 7800,
                              7810, 7815, 7820, 7830, 7825, 7870, 8481, 8480, 8490, 8430, 8299, 8108,
                              8085, 8396, 8507, 8508, 8509, 8510, 8511, 8512, 8513, 7801, 7802};
constexpr qint64 group_m[] = {9937, 9971, 7960, 9927, 9929, 9930, 9931, 9967};
constexpr qint64 group_n[] = {7109, 7110, 7111, 7112, 7113, 7170, 7196, 8967, 7003, 7004};

// Old code, new code for the law-2547 kind, new code for the general kind.
struct Conversion {
  qint64 old_code, law_2547, general;
};
// The two new codes mostly agree; 7109 is one that differs, giving 461 for the law-2547 kind and
// 88 for the general kind.
constexpr Conversion conversions[] = {
    {7000, 309, 309},   {7001, 308, 308},   {7002, 108, 108},  {7003, 309, 309},  {7004, 82, 82},
    {7005, 1147, 1147}, {7108, 937, 937},   {7109, 461, 88},   {7110, 463, 463},  {7111, 93, 93},
    {7112, 79, 79},     {7113, 80, 80},     {7170, 70, 70},    {7196, 96, 96},    {7800, 121, 121},
    {7801, 341, 341},   {7802, 1697, 1697}, {7810, 69, 69},    {7815, 504, 504},  {7820, 194, 194},
    {7825, 77, 77},     {7870, 97, 97},     {7960, 96, 96},    {8082, 404, 404},  {8085, 85, 85},
    {8108, 108, 108},   {8299, 299, 299},   {8396, 396, 396},  {8430, 133, 133},  {8480, 82, 82},
    {8481, 451, 4},     {8489, 300, 300},   {8490, 300, 300},  {8507, 507, 507},  {8508, 508, 508},
    {8509, 509, 509},   {8510, 510, 510},   {8512, 512, 512},  {8800, 121, 121},  {8810, 69, 69},
    {8815, 506, 506},   {8820, 194, 194},   {8825, 77, 77},    {8830, 178, 178},  {8850, 461, 461},
    {8860, 512, 512},   {8870, 97, 97},     {8911, 937, 937},  {8922, 20, 20},    {8925, 462, 26},
    {8926, 463, 29},    {8933, 194, 194},   {8944, 80, 80},    {8950, 79, 79},    {8960, 96, 96},
    {8967, 1697, 1697}, {8970, 70, 70},     {8977, 461, 88},   {9082, 404, 404},  {9085, 85, 85},
    {9108, 108, 108},   {9299, 299, 299},   {9396, 396, 396},  {9430, 225, 225},  {9436, 436, 436},
    {9449, 449, 449},   {9450, 461, 88},    {9480, 82, 82},    {9481, 451, 4},    {9490, 183, 183},
    {9495, 937, 937},   {9500, 447, 447},   {9507, 507, 507},  {9508, 508, 508},  {9509, 509, 509},
    {9510, 510, 510},   {9511, 511, 511},   {9512, 512, 512},  {9513, 513, 513},  {9633, 633, 633},
    {9911, 937, 937},   {9922, 20, 20},     {9925, 462, 26},   {9926, 463, 29},   {9927, 462, 26},
    {9929, 80, 80},     {9930, 178, 178},   {9931, 463, 29},   {9933, 194, 194},  {9937, 937, 937},
    {9944, 80, 80},     {9950, 79, 79},     {9955, 178, 178},  {9960, 96, 96},    {9967, 1697, 1697},
    {9970, 70, 70},     {9971, 70, 70},     {9977, 461, 88},
};
static_assert(std::size(conversions) == 98);

// The new codes the table pass may write. Some conversions lead outside this list: 8967 gives
// 1697, which is therefore not written.
constexpr qint64 applied[] = {4,   20,  26,  29,  69,  70,  77,  79,  80,  82,  85,  88,  96,  97,  108, 121,
                              133, 178, 183, 194, 225, 299, 300, 308, 309, 396, 404, 436, 447, 449, 451, 461,
                              462, 463, 504, 506, 507, 508, 509, 510, 511, 512, 513, 633, 937, 1147};
static_assert(std::size(applied) == 46);

template <std::size_t N>
bool holds(const qint64 (&codes)[N], qint64 code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// The reason a row hands on: its code and the first 60 characters of its text.
struct Carried {
  qint64 code = 0;
  QString text;
  static Carried of(const schema::Sicoz& r) { return {r.SEB_KOD, r.SEBEP.left(60)}; }
  void into(schema::Sicoz& r) const {
    r.XSEB_KOD = code;
    r.XSEBEP = text;
  }
};

void set_reason(schema::Sicoz& r, qint64 code, const QString& text) {
  r.XSEB_KOD = code;
  r.XSEBEP = text.left(120);
}

void set_coded(schema::Sicoz& r, qint64 code, const ReasonLookup& reasons) { set_reason(r, code, reasons(code).text); }

void visit_row(const std::function<void(int)>& visit, int i) {
  if (visit) visit(i);
}

}  // namespace

bool law_2547_title(qint64 unv_kod) { return holds(law_2547_titles, unv_kod); }
bool in_group_l(qint64 seb_kod) { return holds(group_l, seb_kod); }
bool in_group_m(qint64 seb_kod) { return holds(group_m, seb_kod); }
bool in_group_n(qint64 seb_kod) { return holds(group_n, seb_kod); }

// Gives 0 for a code without a conversion, which callers take as "none".
qint64 converted_code(qint64 seb_kod, bool law_2547) {
  for (const Conversion& c : conversions)
    if (c.old_code == seb_kod) return law_2547 ? c.law_2547 : c.general;
  return 0;
}

bool applied_code(qint64 new_code) { return holds(applied, new_code); }

// BIT is tested first, so a reason with both flags gives 2. The appointment pass carries a reason
// on for kind 1.
int reason_kind(const frame::ServiceReason& r) {
  if (r.BIT == 1) return 2;
  if (r.BAS == 1) return 1;
  return 0;
}

// Codes 26, 7000, 82, 88 show the rule: the first row gets 0, the second is passed over and
// empties the carry, the third gets 0 and the fourth gets 82. `visit` is not called for rows
// passed over.
void shift_pass(std::vector<schema::Sicoz>& rows, const std::function<void(int)>& visit) {
  Carried carried;
  for (int i = 0; i < int(rows.size()); ++i) {
    schema::Sicoz& r = rows[size_t(i)];
    if (r.SEB_KOD > 2000) {
      carried = {};
      continue;
    }
    // The row takes the carry before its own reason replaces it; the other way round it would
    // receive itself.
    carried.into(r);
    carried = Carried::of(r);
    visit_row(visit, i);
  }
  // These rows lie above 2000, so the loop before left their new reason alone.
  for (schema::Sicoz& r : rows) {
    if (r.SEB_KOD < 9999 || law_2547_title(r.UNV_KOD)) continue;
    set_reason(r, 1, QStringLiteral("Açıktan"));
    r.ISLEM = 10;
  }
}

void appointment_pass(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons,
                      const std::function<void(int)>& visit) {
  Carried carried;
  int carried_kind = 0;
  qint64 carried_islem = 0;
  for (int i = 0; i < int(rows.size()); ++i) {
    schema::Sicoz& r = rows[size_t(i)];
    const bool law = law_2547_title(r.UNV_KOD);
    const qint64 old = r.SEB_KOD;
    // The old code is tested before the title, so 7000 gives 142 even with a law-2547 title. The
    // first row does not load the carry, so the second row receives nothing from it.
    if (i == 0) {
      if (old == 7000 || old == 7001 || old == 7002)
        set_reason(r, 142, QStringLiteral("SÖZLEŞMELİ OLARAK ATANMA (5434 TABİ)"));
      else if (old == 9481 || old == 8481)
        set_reason(r, 481, QStringLiteral("AÇIKTAN ATANMA (5434 S.K. EK 18. MAD. GEREĞİ HİZMET DEĞERLENDİRİLDİ)"));
      else if (law)
        set_reason(r, 439, QStringLiteral("AÇIKTAN ATANMA (2547 SAYILI KANUN GEREĞİ)"));
      else
        set_reason(r, 1, QStringLiteral("AÇIKTAN ATANMA (İLK DEFA)"));
      continue;
    }
    // Group rows take a fixed code and leave the carry waiting for a later row. The second row (i
    // = 1) is exempt and goes through the carrying below.
    if (i >= 2 && in_group_l(old)) {
      set_coded(r, law ? 440 : 2, reasons);
      continue;
    }
    if (i >= 2 && in_group_m(old)) {
      set_coded(r, 116, reasons);
      continue;
    }
    if (i >= 2 && in_group_n(old)) {
      set_coded(r, 112, reasons);
      continue;
    }
    // Two conditions hand the carry on: the reason's kind is 1, or the row it came from had a
    // nonzero ISLEM.
    if (carried_kind == 1) carried.into(r);
    if (carried_islem != 0) {
      carried.into(r);
      carried_islem = 0;
    }
    carried = Carried::of(r);
    carried_islem = r.ISLEM;
    carried_kind = reason_kind(reasons(old));
    visit_row(visit, i);
  }
  // No row follows to take the last carry, so the last row gets it, over what was set before. If
  // that row loaded the carry itself, this is its own reason.
  if (carried_kind == 1 && !rows.empty()) carried.into(rows.back());
}

// Remembers the latest 70 or 69 until a row without a new reason comes. New codes 70, 4, 0, 0
// become 70, 4, 72, 0: the 4 does not disturb the memory, and the first 0 uses it up.
void return_pass(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons) {
  int s = 0;
  for (schema::Sicoz& r : rows) {
    if (r.XSEB_KOD == 70) {
      s = 1;
    } else if (r.XSEB_KOD == 69) {
      s = 2;
    } else if (r.XSEB_KOD == 0) {
      if (s == 1) set_coded(r, 72, reasons);
      if (s == 2) set_coded(r, 71, reasons);
      s = 0;
    }
  }
}

void table_pass(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons) {
  qint64 pending = 0;
  for (schema::Sicoz& r : rows) {
    // A row's own conversion replaces the pending code before the test, so a row can receive it at
    // once. If the row already has a reason, the code waits: 88 from a filled row goes to the next
    // row at 0, unless another conversion comes first.
    if (const qint64 c = converted_code(r.SEB_KOD, law_2547_title(r.UNV_KOD))) pending = c;
    if (r.XSEB_KOD == 0 && applied_code(pending)) {
      set_coded(r, pending, reasons);
      pending = 0;
    }
  }
}

// `visit` reports progress of the first pass alone; the other two run without it.
void derive_new_reasons(std::vector<schema::Sicoz>& rows, const ReasonLookup& reasons,
                        const std::function<void(int)>& visit) {
  appointment_pass(rows, reasons, visit);
  return_pass(rows, reasons);
  table_pass(rows, reasons);
}

}  // namespace service
