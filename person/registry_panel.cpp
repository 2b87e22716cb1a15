/*
 * Turns the positional answer of the population registry into named panel fields and copies them
 * into an identity row. pull_identity repeats the request until both names arrive or the attempts
 * run out, and registry_panel lays out each good answer, translating the words for sex and marital
 * status into codes. transfer_registry_answer later passes the panel's values through Copier,
 * which skips empty ones, so gaps in an answer do not erase what the row holds. The transfer
 * changes the row in memory and saves nothing.
 */
#include "person/registry_panel.h"

#include <QRegularExpression>

#include "platform/text/text_utils.h"
#include "frame/outbox.h"
#include "platform/ui/prompt.h"

namespace person {


namespace {

// The two spellings are what is matched, the last text is what is shown: "Kadin" on the other
// screens gives code 2 and "Bayan".
struct Word {
  int code;
  const char* identity_screen;
  const char* other_screens;
  const char* text;
};

const Word sex_words[] = {{1, "Erkek", "Erkek", "Bay"}, {2, "Kadın", "Kadin", "Bayan"}};
// "Bilinmeyen" has code 0 and no text, the same result as an unmatched word, so an unknown status
// does not replace a stored one in the transfer.
const Word marital_words[] = {
    {1, "Bekar", "Bekar", "Bekar"},
    {2, "Evli", "Evli", "Evli"},
    {3, "Dul", "Dul", "Dul"},
    {4, "Boşanmış", "Bosanmis", "Boşanmış"},
    {5, "EvliliğinFeshi", "EvliliginFeshi", "Evliliğin Feshi"},
    {6, "Evliliğinİptali", "EvliliginIptali", "Evliliğin İptali"},
    {0, "Bilinmeyen", "Bilinmeyen", ""},
};

// The match is exact and case-sensitive after blanks are clipped. A word in the other spelling,
// such as "Kadın" with other_screens, finds nothing and gives code 0 with an empty text.
template <size_t N>
CodeWord code_of(const Word (&table)[N], const QString& word, WordForms forms) {
  const QString w = text::clip_blanks(word);
  for (const Word& e : table) {
    const char* form = forms == WordForms::identity_screen ? e.identity_screen : e.other_screens;
    if (w == QString::fromUtf8(form)) return {e.code, QString::fromUtf8(e.text)};
  }
  return {};
}

}  // namespace

CodeWord sex_of_word(const QString& word, WordForms forms) { return code_of(sex_words, word, forms); }
CodeWord marital_status_of_word(const QString& word, WordForms forms) { return code_of(marital_words, word, forms); }

RegistryPanel registry_panel(const frame::IdentityRegistryAnswer& a, WordForms forms) {
  RegistryPanel p;
  p.answered = !a.empty();
  p.XMR_AD = a.MR_AD();
  p.XMR_SOYAD = a.MR_SOYAD();
  p.XMR_DOGTAR = a.at(3);
  p.XMR_ANNE = a.MR_ANNE();
  p.XMR_BABA = a.MR_BABA();
  const CodeWord sex = sex_of_word(a.at(8), forms);
  p.XXCIN_KOD = sex.code;
  p.XCIN_ACI = sex.text;
  p.XMR_KIZAD = a.MR_KIZAD();
  p.XMR_DOGYER = a.MR_DOGYER();
  p.tc_num = a.at(11);
  const CodeWord marital = marital_status_of_word(a.at(14), forms);
  p.XXMED_KOD = marital.code;
  p.XMED_ACI = marital.text;
  p.XMR_AIL_NUM = a.MR_AIL_NUM();
  p.XMR_BIR_NUM = a.MR_BIR_NUM();
  p.XMR_MAH_KOY = a.MR_MAH_KOY();
  p.XMR_CILT = a.MR_CILT();
  p.XMR_IL = a.MR_IL();
  p.XMR_ILCE = a.MR_ILCE();
  p.XMR_SER_NUM = a.MR_SER_NUM();
  p.XMR_KAY_NUM = a.MR_KAY_NUM();
  p.XMR_VER_ILC_AD = a.MR_VER_ILC_AD();
  p.XMR_VER_NED = a.MR_VER_NED();
  p.XMR_VER_TAR = a.at(32);
  p.XMR_ADR_NO = a.at(34);
  p.XMR_IL_KOD2 = a.at(35);
  p.XMR_IL2 = a.at(36);
  p.XMR_ILC_KOD2 = a.at(37);
  p.XMR_ILCE2 = a.at(38);
  p.XMR_MAH_KOD = a.at(39);
  p.XMR_MAH = a.at(40);
  p.XMR_CSB_KOD = a.at(41);
  p.XMR_CSB = a.at(42);
  // Outer door 12 with inner door 3 becomes "12 3"; without an inner door it stays "12".
  const QString outer = text::clip_blanks(a.at(43)), inner = text::clip_blanks(a.at(44));
  p.XMR_KAPI = inner.isEmpty() ? outer : outer + QLatin1Char(' ') + inner;
  return p;
}

// "05.03.1980" gives 5 March 1980. "31.02.1980" fits the pattern but yields an invalid QDate, so
// callers must test isValid, as Copier::date does.
QDate registry_date(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\D(\\d{1,2})\\D(\\d{4})\\s*$"));
  const auto m = re.match(text);
  if (!m.hasMatch()) return {};
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

RegistryPanel pull_identity(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                            const QString& tc_num, const PullOptions& options) {
  RegistryPanel panel;
  // Without the right the panel comes back empty and no message is shown, unlike the length check
  // below.
  if (!state.rights.program(registry_pull_right)) return panel;
  const QString tc = text::clip_blanks(tc_num);
  if (tc.size() != 11) {
    ui::message(QStringLiteral("TC Kimlik No 11 hane olması gerekir.."));
    return panel;
  }
  for (int attempt = 1; attempt <= options.attempts; ++attempt) {
    if (options.attempt_started) options.attempt_started(attempt);
    // Cleared for each attempt, so half an answer from an earlier round cannot mix with a later
    // failure.
    panel = RegistryPanel{};
    const frame::IdentityLookup l = frame::fetch_identity_from_registry(db, registry, state, 0, tc);
    if (l.ok()) panel = registry_panel(l.answer, options.forms);
    // Both names are needed to stop early, but has_name below is content with one. If the last
    // attempt brings only a surname, the panel is returned without the message.
    if (!panel.XMR_AD.isEmpty() && !panel.XMR_SOYAD.isEmpty()) break;
  }
  if (options.report_nothing_found && !panel.has_name()) ui::message(QStringLiteral("Bilgiye ulaşılamadı.."));
  return panel;
}

namespace {

// Copies a registry text over a column unless the answer holds nothing for it.
struct Copier {
  schema::Pnk& scr;
  int copied = 0;
  // The name serves to look up the column's length and must belong to the column passed. Where the
  // catalogue gives no positive length, the text is stored uncut.
  void text(QString& column, const char* name, const QString& value) {
    const QString v = text::clip_blanks(value);
    if (v.isEmpty()) return;
    const db::ColumnDef* c = schema::Pnk::def().column(QString::fromLatin1(name));
    column = c && c->length > 0 ? v.left(c->length) : v;
    ++copied;
  }
  void date(QDate& column, const QString& value) {
    const QDate d = registry_date(value);
    if (!d.isValid()) return;
    column = d;
    ++copied;
  }
  // Code 0 means the word was not recognised, so the stored code stays.
  void code(qint64& column, int value) {
    if (value == 0) return;
    column = value;
    ++copied;
  }
};

}  // namespace

// The result counts copies, including those equal to what the row already held, so it is no
// measure of changes.
int transfer_registry_answer(const RegistryPanel& p, schema::Pnk& scr, TransferKind kind) {
  if (!p.answered) return 0;
  Copier c{scr};
  const bool identity = kind == TransferKind::identity_screen;
  if (identity) {
    c.text(scr.SER_NUM, "SER_NUM", p.XMR_SER_NUM);
  } else {
    // registry_panel leaves these two fields empty, so they alter the row only if the panel was
    // filled from elsewhere as well.
    c.text(scr.NUF_SER, "NUF_SER", p.XMR_CUZ_SER);
    c.text(scr.NUF_NUM, "NUF_NUM", p.XMR_CUZ_NUM);
  }
  c.code(scr.CIN_KOD, p.XXCIN_KOD);
  c.date(scr.DOG_TAR, p.XMR_DOGTAR);
  c.code(scr.MED_KOD, p.XXMED_KOD);
  c.date(scr.VER_TAR, p.XMR_VER_TAR);
  c.text(scr.PER_ADI, "PER_ADI", p.XMR_AD);
  c.text(scr.SOY_ADI, "SOY_ADI", p.XMR_SOYAD);
  c.text(scr.BAB_ADI, "BAB_ADI", p.XMR_BABA);
  c.text(scr.ANA_ADI, "ANA_ADI", p.XMR_ANNE);
  c.text(scr.DOG_YER, "DOG_YER", p.XMR_DOGYER);
  c.text(scr.NUF_IL, "NUF_IL", p.XMR_IL);
  c.text(scr.NUF_ILC, "NUF_ILC", p.XMR_ILCE);
  bool number = false;
  // "0012" is stored as 12. Text such as "12A" or an empty one fails the conversion and leaves
  // CILT_NO alone, as does a plain 0, which code() skips.
  const qint64 volume = text::clip_blanks(p.XMR_CILT).trimmed().toLongLong(&number);
  if (number) c.code(scr.CILT_NO, int(volume));
  c.text(scr.SIR_NUM, "SIR_NUM", p.XMR_BIR_NUM);
  c.text(scr.AIL_NUM, "AIL_NUM", p.XMR_AIL_NUM);
  c.text(scr.VER_NED, "VER_NED", p.XMR_VER_NED);
  c.text(scr.VER_YER, "VER_YER", p.XMR_VER_ILC_AD);
  c.text(scr.TC_NUM, "TC_NUM", p.tc_num);
  if (!identity || text::clip_blanks(scr.SOY_AD1).isEmpty()) c.text(scr.SOY_AD1, "SOY_AD1", p.XMR_KIZAD);
  c.text(scr.KAY_NUM, "KAY_NUM", p.XMR_KAY_NUM);
  c.text(scr.MAH_KOY, "MAH_KOY", p.XMR_MAH_KOY);
  if (identity) {
    c.text(scr.ADR_NO, "ADR_NO", p.XMR_ADR_NO);
    c.text(scr.ADR_IL, "ADR_IL", p.XMR_IL2);
    c.text(scr.ADR_ILC, "ADR_ILC", p.XMR_ILCE2);
    c.text(scr.ADR_MAH, "ADR_MAH", p.XMR_MAH);
    // Limited to 20 characters first and then to the column's length, so the shorter limit
    // decides.
    c.text(scr.ADR_CAD, "ADR_CAD", p.XMR_CSB.left(20));
    c.text(scr.ADR_KAP, "ADR_KAP", p.XMR_KAPI);
  }
  return c.copied;
}

}  // namespace person
