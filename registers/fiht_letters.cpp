/*
 * Fills two letters about the extension of specialisation periods, "ihtisas" from a LetterPanel
 * and "tis" from a FormLetter. For the first, default_letter_panel sets the user's own defaults,
 * load_letter_panel adds the chosen person with their periods, and ihtisas_fill turns the panel
 * into template fields. The panel is the shared state: changing the number prefix or the profile
 * afterwards rewrites just its own part. The second goes from default_form_letter to tis_fill.
 * Each letter also has a form function that names its template fields, and those names must match
 * the ones the fill sets.
 */
#include "registers/fiht_letters.h"

#include "service/stored_text.h"
#include "platform/text/text_utils.h"
#include "frame/letter_controls.h"
#include "frame/login_state.h"
#include "registers/fiht.h"

namespace registers {

namespace {

// Indexed by a period's place in the person's list, counted from 0. Four entries, which is also
// the bound of the loop that reads them.
const char* const period_names[] = {" (Normal süre)", " (1.Uzatma)", " (2.Uzatma)", " (3.Uzatma)"};

}  // namespace

// Leaves day and month as dots: 2024 gives "..../..../2024".
QString dotted_date(int year) { return QStringLiteral("..../..../") + QString::number(year); }

QString letter_number(const QString& prefix, frame::Lookups& lookups, qint64 sic_num) {
  return frame::letter_number(prefix, lookups, 92, sic_num);
}

// Fills what depends on the user and the day but not on a person; the letter number is therefore
// asked for with registry number 0.
LetterPanel default_letter_panel(const frame::LoginState& state, frame::Lookups& lookups, const QDate& today) {
  LetterPanel p;
  p.number = letter_number(state.user_number_prefix, lookups, 0);
  p.profile_name = state.PKULAD;
  // A blank or non-numeric code becomes 0.
  p.profile_code = state.PKUL_KOD.trimmed().toInt();
  // The slots are counted from 1 to 6, here and in the other loops over them, to match the numbers
  // in the field names un1 to un6 and ad1 to ad6.
  for (int k = 1; k <= 6; ++k) {
    p.initials_name[k] = state.PAD[k];
    p.initials_title[k] = state.PUN[k];
  }
  p.approver_name = state.POL_ADI;
  p.approver_title = state.POL_UNV;
  p.initials_date = dotted_date(today.year());
  return p;
}

// Call it after `extension` is set, since the text is copied into the sentence. Both bodies are
// replaced whole, so wording edited in the panel is lost.
void set_extension_texts(LetterPanel& p) {
  p.body1 = QStringLiteral("Fakültenizde görev yapan, aşağıda durumu belirtilen personelin tez çalışmalarının devam "
                           "etmesi nedeni ile ihtisas süresinin ") +
            text::clip_white(p.extension) + QStringLiteral(" uzatılması uygun görülmüştür.");
  p.body2 = QStringLiteral("Bilgilerinizi ve gereğini rica ederim.");
}

// Replaces the panel's data about the person and the letter's subject, number, reference and
// texts; the approver, initials and profile stay as they are. `list` may hold other people's rows,
// which are passed over.
void load_letter_panel(LetterPanel& p, const frame::LoginState& state, frame::Lookups& lookups, const PanelRow& row,
                       const std::vector<PanelRow>& list) {
  p.period = row.length;
  // Without a cadre record the title and main unit are looked up with code 0 and the title date
  // stays empty.
  const frame::PersonCadre c = lookups.load_person_cadre(row.sic_num);
  p.title = lookups.title_name(c.found ? int(c.cadre.KAD_UNV) : 0);
  p.title_date = c.found ? service::dmy(c.cadre.UNV_TAR) : QString();
  const int main = c.found ? int(c.cadre.KAD_ANA) : 0;
  p.unit = text::clip_white(lookups.unit_name_path_simple(main, 0, 0).main) + QLatin1Char(' ') + row.department;
  p.sic_num = row.sic_num;
  p.name = row.name;
  p.tc_number = lookups.person_tc_number(row.sic_num);

  // The person's own periods: the latest gives the dates and the extension.
  p.periods.clear();
  // Begins with the chosen row, so the dates are there even if `list` has no row of this person.
  // After that the last matching row wins: the list's order decides, no dates are compared, so the
  // rows must come in order of start.
  const PanelRow* latest = &row;
  for (const PanelRow& r : list) {
    if (r.sic_num != row.sic_num) continue;
    p.periods.push_back({r.start, r.end, r.length});
    latest = &r;
  }
  p.start = service::dmy(latest->start);
  p.end = service::dmy(latest->end);
  // The extension is that of the latest period, while p.period above is the length of the row
  // chosen.
  p.extension = extension_text(latest->years, latest->months, latest->days, lookups.code_text_fn());

  p.subject = QStringLiteral("İhtisas Süresi");
  p.number = letter_number(state.user_number_prefix, lookups, row.sic_num);
  p.reference = QStringLiteral(" tarih ve B.30.2.VLM.  sayılı yazı");
  // Has to stay after the extension is computed, or the sentence would carry the previous
  // person's.
  set_extension_texts(p);
}

void choose_number_prefix(LetterPanel& p, frame::Lookups& lookups, const QString& prefix) {
  // Uses the registry number already in the panel, so the new prefix still makes the number of the
  // person loaded.
  p.number = letter_number(frame::number_list_prefix(prefix), lookups, p.sic_num);
}

int choose_profile(LetterPanel& p, db::Database& db, frame::Lookups& lookups, int code, const QString& name) {
  p.profile_code = code;
  p.profile_name = name;
  // Works on a copy of the slots: if the profile cannot be read, the initials in the panel stay as
  // they were and the status goes back to the caller.
  frame::InitialsSlots officials{p.initials_name, p.initials_title};
  const int st = frame::choose_profile(officials, db, lookups, code);
  if (st != db::status::ok) return st;
  p.initials_name = officials.name;
  p.initials_title = officials.title;
  return st;
}

letter::Form ihtisas_form() {
  letter::Form f{QStringLiteral("ihtisas"), QStringLiteral("ihtisas"), {}};
  f.fields << "tc_num" << "esayi" << "ekonu" << "ilgi" << "ner1" << "ner2" << "txt1" << "txt2" << "oad" << "rektora"
           << "ounvan" << "sic_num" << "unv_adi" << "adsoy" << "hiz_adi" << "uzat_sure" << "bas_tar" << "bit_tar";
  // Adds sur1 to sur4, bas1 to bas4 and bit1 to bit4, one set for each of the four periods the
  // letter can show.
  for (const char* g : {"sur", "bas", "bit"})
    for (int k = 1; k <= 4; ++k) f.fields << QString::fromLatin1(g) + QString::number(k);
  for (const char* g : {"un", "ad"})
    for (int k = 1; k <= 6; ++k) f.fields << QString::fromLatin1(g) + QString::number(k);
  return f;
}

letter::Fill ihtisas_fill(const LetterPanel& p, frame::Lookups& lookups) {
  letter::Fill f;
  f.template_name = QStringLiteral("ihtisas");
  const QString colon = QStringLiteral(": ");
  f.set("tc_num", colon + p.tc_number);
  f.set("esayi", colon + p.number);
  f.set("ekonu", colon + p.subject);
  // The label "İlgi : " is written only with a reference behind it; a blank one leaves the field
  // unset.
  if (!text::clip_white(p.reference).isEmpty()) f.set("ilgi", QStringLiteral("İlgi : ") + text::clip_white(p.reference));
  f.set("ner1", p.addressee1);
  f.set("ner2", p.addressee2);
  f.set("txt1", p.body1);
  f.set("txt2", p.body2);
  f.set("oad", p.approver_name);
  frame::fill_approver(f, p.for_rector, p.rector_text, p.approver_title);
  f.set("sic_num", colon + QString::number(p.sic_num));
  f.set("unv_adi", colon + p.title);
  f.set("adsoy", colon + p.name);
  f.set("hiz_adi", colon + p.unit);
  f.set("uzat_sure", colon + p.extension);
  f.set("bas_tar", colon + p.start);
  f.set("bit_tar", colon + p.end);
  // Periods after the fourth are left out, which also keeps the index inside period_names. The
  // third period, i = 2, goes to sur3, bas3 and bit3 and is labelled " (2.Uzatma)".
  for (std::size_t i = 0; i < p.periods.size() && i < 4; ++i) {
    const QString k = QString::number(i + 1);
    f.set("sur" + k, text::clip_white(p.periods[i].length) + QString::fromUtf8(period_names[i]));
    f.set("bas" + k, service::dmy(p.periods[i].start));
    f.set("bit" + k, service::dmy(p.periods[i].end));
  }
  frame::fill_initials(f, frame::InitialsSlots{p.initials_name, p.initials_title}, p.initials_date);
  f.footer = frame::letter_footer(lookups);
  return f;
}

// Person and name are both in the file name, so letters for different people do not overwrite each
// other.
QString ihtisas_file_name(const LetterPanel& p) {
  return QStringLiteral("ihtisas-") + QString::number(p.sic_num) + QLatin1Char('-') + letter::file_name_part(text::clip_white(p.name)) +
         QStringLiteral(".doc");
}

QString form_letter_text1(const QString& title, const QString& name) {
  return QString(7, QLatin1Char(' ')) + QStringLiteral("Fakültenizde görev yapan, aşağıda durumu belirtilen") +
         QLatin1Char(' ') + text::clip_white(title) + QLatin1Char(' ') + text::clip_white(name) + QLatin1Char(' ') +
         QStringLiteral("ın tez çalışmalarının devam etmesi nedeni ile ihtisas süresinin uzatılması uygun görülmüştür.");
}

// Title, year and the dotted date are set either way. The two texts are written only when
// changing; otherwise they keep what a new FormLetter holds.
FormLetter default_form_letter(const QDate& today, bool changing, const QString& title, const QString& name) {
  FormLetter f;
  f.date = dotted_date(today.year());
  f.year = today.year();
  f.title = title;
  if (changing) {
    f.text1 = form_letter_text1(title, name);
    f.text2 = QString(7, QLatin1Char(' ')) + QStringLiteral("Bilgilerinizi ve gereğini rica ederim.");
  }
  return f;
}

letter::Form tis_form() {
  letter::Form f{QStringLiteral("tis"), QStringLiteral("tis"), {}};
  f.fields << "tarih" << "sayi" << "konu" << "ilgi" << "baslik" << "sehir" << "metin" << "metin2" << "ad" << "un";
  for (int k = 1; k <= 7; ++k) f.fields << QStringLiteral("k") + QString::number(k);
  // Adds t, un and ad with the numbers 1 to 6, the date, title and name of each initials slot; the
  // unnumbered "un" and "ad" above are the approver's.
  for (const char* g : {"t", "un", "ad"})
    for (int k = 1; k <= 6; ++k) f.fields << QString::fromLatin1(g) + QString::number(k);
  return f;
}

letter::Fill tis_fill(const FormLetter& l, frame::Lookups& lookups) {
  letter::Fill f;
  f.template_name = QStringLiteral("tis");
  f.set("tarih", l.date);
  f.set("sayi", text::clip_white(l.number));
  f.set("konu", text::clip_white(l.subject));
  f.set("ilgi", text::clip_white(l.reference));
  f.set("baslik", text::clip_white(l.heading));
  f.set("sehir", text::clip_white(l.city));
  // The indent is put on after the clipping, so it is these six blanks and not the text's own that
  // are sure to be there.
  f.set("metin", QString(6, QLatin1Char(' ')) + text::clip_white(l.text1));
  f.set("metin2", QString(6, QLatin1Char(' ')) + text::clip_white(l.text2));
  f.set("ad", text::clip_white(l.approver_name));
  f.set("un", text::clip_white(l.approver_title));
  f.set("k1", QStringLiteral("VLM-") + QString::number(l.sic_num));
  f.set("k2", text::clip_white(l.title));
  f.set("k3", text::clip_white(l.name));
  f.set("k4", text::clip_white(l.unit));
  // The separator has blanks around it here, unlike the default "-" used for the panel's
  // extension.
  f.set("k5", text::clip_white(extension_text(l.years, l.months, l.days, lookups.code_text_fn(), QStringLiteral(" - "))));
  f.set("k6", service::dmy(l.start));
  f.set("k7", l.end_date);
  for (int k = 1; k <= 6; ++k) {
    // The title decides whether a slot is used: without one its date and name stay unset too, even
    // if a name is present.
    if (text::clip_white(l.initials_title[k]).isEmpty()) continue;
    const QString n = QString::number(k);
    f.set("t" + n, dotted_date(l.year));
    f.set("un" + n, text::clip_white(l.initials_title[k]));
    f.set("ad" + n, text::clip_white(l.initials_name[k]));
  }
  return f;
}

// Built from the registry number alone, so a second letter for the same person gets the same file
// name.
QString tis_file_name(const FormLetter& f) { return QStringLiteral("tis-") + QString::number(f.sic_num) + QStringLiteral(".doc"); }

}  // namespace registers
