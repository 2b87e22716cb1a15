/*
 * Turns an assignment and its persons into the fields of two letters, a person sheet and a file
 * name. The build functions compose single texts from the person list and the flags, while the
 * fill functions take their texts from the panel and put them into named fields. One letter
 * carries the persons as a single line, the other gives each person a numbered row; both share the
 * helpers for assignment, heading, attachments and ending. The field names in the forms and in the
 * fills must agree.
 */
#include "assignments/grvkis_letters.h"

#include <QStringList>

#include "platform/text/text_utils.h"
#include "assignments/assignment_sheets.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

// Part of the value itself, so an optional field that is not set brings no colon with it.
const QString colon = QStringLiteral(": ");

// The fields both letters fill alike.
void fill_assignment(letter::Fill& f, const AssignmentHeader& a) {
  const schema::Grv& g = a.row;
  f.set("gid_yer", colon + destination_text(g.IL, g.ULKE));
  f.set("gor_tar", colon + text::day_month_year(g.BAS_TAR) + QStringLiteral(" - ") + text::day_month_year(g.BIT_TAR));
  f.set("yol_yev", colon + text::clip_blanks(a.travel_text));
  f.set("ode_aci", colon + text::clip_blanks(a.payment_text));
  f.set("gor_day", colon + text::clip_blanks(g.GOR_DAY));
  f.set("gor_kon", colon + text::clip_blanks(g.KONU));
  // Label and text are set together or not at all, so a blank remark leaves no label behind.
  if (!text::clip_blanks(g.ACIK).isEmpty()) {
    f.set("acik1", QStringLiteral("Açıklama"));
    f.set("acik2", colon + text::clip_blanks(g.ACIK));
  }
}

void fill_heading(letter::Fill& f, const LetterPanel& p, const AssignmentHeader& a) {
  // Addressees are counted from 1 like the fields ner1 to ner3; element 0 is not read here.
  for (int k = 1; k <= 3; ++k) f.set(QStringLiteral("ner") + QString::number(k), p.addressee[size_t(k)]);
  if (!text::clip_blanks(a.row.ILGI1).isEmpty()) f.set("ilgi1", a.row.ILGI1);
  // Each reference is tested by itself, so the second can appear without the first, unlike the
  // attachments.
  if (!text::clip_blanks(a.row.ILGI2).isEmpty()) f.set("ilgi2", QString(9, QLatin1Char(' ')) + a.row.ILGI2);
}

// Attachment lines only in sequence: a second without a first is none.
void fill_attachments(letter::Fill& f, const LetterPanel& p) {
  for (int k = 1; k <= 3; ++k) {
    // Stops at the first blank line: with attachments 1 and 3 given, only Ek-1 is printed. The
    // heading is set with the first one, so a letter without attachments has no heading either.
    if (text::clip_blanks(p.attachment[size_t(k)]).isEmpty()) break;
    if (k == 1) f.set("ekler", QStringLiteral("EKLER :"));
    const QString n = QString::number(k);
    f.set("ek" + n + "a", "Ek-" + n);
    f.set("ek" + n + "b", colon + p.attachment[size_t(k)]);
  }
}

void fill_end(letter::Fill& f, const LetterPanel& p, frame::Lookups& lookups) {
  frame::fill_initials(f, p.officials, p.initials_date);
  f.footer = frame::letter_footer(lookups);
}

// Gives un1 to un6, then ad1 to ad6, for both forms.
QStringList initials_fields() {
  QStringList out;
  for (const char* g : {"un", "ad"})
    for (int k = 1; k <= 6; ++k) out << QString::fromLatin1(g) + QString::number(k);
  return out;
}

// Must cover the names that fill_attachments builds: number 2, for example, sets ek2a and ek2b. A
// fourth attachment would need its pair here and a longer loop there.
QStringList attachment_fields() { return {"ekler", "ek1a", "ek1b", "ek2a", "ek2b", "ek3a", "ek3b"}; }

// The names set by fill_assignment, kept in one list because both forms include them.
const QStringList assignment_fields = {"gid_yer", "gor_tar", "yol_yev", "ode_aci", "gor_day", "gor_kon", "acik1", "acik2"};

}  // namespace

// Kinds 1 and 2 take their plan text from the second text of their own code in group 16; other
// kinds share code 32 of group 95. With persons 12 and 40 selected, "[12-40]-" follows the number;
// with a list but no selection just "-"; with an empty list nothing.
QString build_letter_number(const QString& prefix, frame::Lookups& lookups, int kind, const std::vector<ListedPerson>& list) {
  const QString plan = kind == 1 || kind == 2 ? lookups.code_text2(1, 16, kind) : lookups.code_text(1, 95, 32);
  QString n = frame::letter_number(prefix, plan, 0);
  if (list.empty()) return n.left(100);
  QString chosen;
  // The first selected person opens the bracket and later ones are joined by "-", so an empty
  // `chosen` also means that nobody is selected.
  for (const ListedPerson& l : list)
    if (l.selected) chosen += (chosen.isEmpty() ? QStringLiteral("[") : QStringLiteral("-")) + QString::number(l.person.sic_num);
  n += chosen.isEmpty() ? QStringLiteral("-") : chosen + QStringLiteral("]-");
  // The cut takes characters from the end, so a long selection loses its last numbers and the
  // start stays whole.
  return n.left(100);
}

// Takes the selected persons in list order. The limit of 100 applies to the joined text, not to
// each number, and no selection gives an empty text.
QString build_identity_number_list(const std::vector<ListedPerson>& list) {
  QStringList parts;
  for (const ListedPerson& l : list)
    if (l.selected) parts << text::clip_blanks(l.person.tc);
  return parts.join(QStringLiteral(" / ")).left(100);
}

// Each selected person appears as title and name, as in "Prof. Dr. Ad Soyad", with a comma between
// persons. No selection gives an empty text, the state in which grvkis_fill refuses the letter.
QString build_person_name_list(const std::vector<ListedPerson>& list) {
  QStringList parts;
  for (const ListedPerson& l : list)
    if (l.selected) parts << text::clip_blanks(l.person.title) + QLatin1Char(' ') + text::clip_blanks(l.person.name);
  return parts.join(QStringLiteral(", ")).left(160);
}

// Below two persons the singular wording is used, so 0 reads like 1.
QString build_letter_body(int persons, bool proxy, bool approval) {
  QString t = persons < 2 ? QStringLiteral("Üniversitemizde görev yapan aşağıda adı, soyadı ve görevlendirme bilgileri yazılı "
                                           "personelin görevlendirilmesi")
                          : QStringLiteral("Üniversitemizde görev yapan aşağıda adı, soyadı ve görevlendirme bilgileri yazılı "
                                           "personellerin görevlendirilmeleri");
  // The opening has no verb of its own; the ending picked by the flags completes the sentence.
  // Without either flag it says the assignment was found suitable, with approval alone that the
  // approval is attached, and with proxy alone it also covers the standing in.
  if (!approval && !proxy) t += QStringLiteral(" Rektörlüğümüzce uygun görülmüştür.");
  else if (approval && !proxy) t += QStringLiteral(" ile ilgili Rektörlük Oluru ekte gönderilmiştir.");
  else if (!approval && proxy) t += QStringLiteral(" ve vekalet etmesi Rektörlüğümüzce uygun görülmüştür.");
  return t.left(254);
}

QString destination_text(const QString& city, const QString& country) {
  const QString c = text::clip_blanks(city), u = text::clip_blanks(country);
  if (!c.isEmpty() && !u.isEmpty()) return c + QStringLiteral(" - ") + u;
  // One side alone appears without the dash: city "Ankara" and no country give "Ankara". If both
  // are blank the result is empty.
  return c.isEmpty() ? u : c;
}

// Day and month stay dotted: 2024 gives "..../..../2024".
QString initials_date_line(int year) { return QStringLiteral("..../..../") + QString::number(year); }

// A department takes the place of the sub-unit. Without one, equal main and sub-unit names are
// printed once: "Fen" and "Fen" give "Fen", "Fen" and "Kimya" give "Fen Kimya".
QString listed_unit_text(const AssignedPerson& p) {
  const QString main = text::clip_blanks(p.main_unit), sub = text::clip_blanks(p.sub_unit), dep = text::clip_blanks(p.department);
  if (!dep.isEmpty()) return main + QLatin1Char(' ') + dep;
  return main == sub ? main : main + QLatin1Char(' ') + sub;
}

// A field set by grvkis_fill or its helpers has to be listed here as well; rektora and dag3 belong
// to this form and not to grvkis2.
letter::Form grvkis_form() {
  letter::Form f{QStringLiteral("grvkis"), QStringLiteral("grvkis"), {}};
  f.fields << "tc_num" << "esayi" << "ekonu" << "ner1" << "ner2" << "ner3" << "ilgi1" << "ilgi2" << "txt1" << "txt2" << "oad"
           << "rektora" << "ounvan" << "ad_soy" << "gor_yer" << assignment_fields << attachment_fields() << "dagitim" << "dag1"
           << "dag2" << "dag3" << initials_fields();
  return f;
}

letter::Form grvkis2_form() {
  letter::Form f{QStringLiteral("grvkis2"), QStringLiteral("grvkis2"), {}};
  f.fields << "esayi" << "ekonu" << "tc_numx" << "ner1" << "ner2" << "ner3" << "ilgi1" << "ilgi2" << "txt1" << "txt2" << "oad"
           << "ounvan" << assignment_fields;
  // Declares five fields per row, from sic1, tc1, a1, u1, b1 up to the last row. The limit is the
  // one grvkis2_fill checks, so form and check move together.
  for (int k = 1; k <= listed_letter_rows; ++k)
    for (const char* g : {"sic", "tc", "a", "u", "b"}) f.fields << QString::fromLatin1(g) + QString::number(k);
  f.fields << attachment_fields() << "dagitim" << "dag1" << "dag2" << initials_fields();
  return f;
}

LetterFill grvkis_fill(const LetterPanel& p, const AssignmentHeader& a, frame::Lookups& lookups) {
  LetterFill out;
  // The letter is refused before a field is set, so the caller has to look at `refusal` before
  // using the fill.
  if (text::clip_blanks(p.names).isEmpty()) {
    out.refusal = choose_persons_first;
    return out;
  }
  letter::Fill& f = out.fill;
  f.template_name = QStringLiteral("grvkis");
  f.set("tc_num", colon + p.identity_numbers);
  f.set("esayi", colon + p.number);
  f.set("ekonu", colon + text::clip_blanks(a.kind_text));
  fill_heading(f, p, a);
  f.set("txt1", p.body);
  f.set("txt2", p.closing);
  f.set("oad", p.approver_name);
  frame::fill_approver(f, p.for_rector, p.rector_text, p.approver_title);
  f.set("ad_soy", colon + p.names);
  f.set("gor_yer", colon + p.duty_place);
  fill_assignment(f, a);
  fill_attachments(f, p);
  if (p.distribute[1]) {
    f.set("dagitim", QStringLiteral("DAĞITIM :"));
    f.set("dag1", p.addressee[1]);
  }
  // The second line goes to addressee 2 or, failing that, to addressee 3, so no gap appears. With
  // 1 and 3 marked, dag1 holds addressee 1 and dag2 addressee 3; dag3 is needed only when 2 and 3
  // are both marked.
  if (p.distribute[2]) f.set("dag2", p.addressee[2]);
  else if (p.distribute[3]) f.set("dag2", p.addressee[3]);
  if (p.distribute[2] && p.distribute[3]) f.set("dag3", p.addressee[3]);
  fill_end(f, p, lookups);
  return out;
}

LetterFill grvkis2_fill(const LetterPanel& p, const AssignmentHeader& a, const std::vector<ListedPerson>& list,
                        frame::Lookups& lookups) {
  LetterFill out;
  // A list that is too long is refused whole instead of being cut, so no person is silently left
  // out; a list of exactly the limit passes.
  if (list.size() > size_t(listed_letter_rows)) {
    out.refusal = listed_letter_too_long;
    return out;
  }
  letter::Fill& f = out.fill;
  f.template_name = QStringLiteral("grvkis2");
  // The template has a row for each of the thirty persons it can take; the letter shows the list's.
  f.drop_unfilled_rows = true;
  f.set("esayi", colon + p.number);
  f.set("ekonu", colon + text::clip_blanks(a.kind_text));
  QStringList numbers;
  // Takes the whole list, selected or not, as the numbered rows below do.
  for (const ListedPerson& l : list) numbers << text::clip_blanks(l.person.tc);
  f.set("tc_numx", colon + numbers.join(QStringLiteral(", ")));
  fill_heading(f, p, a);
  f.set("txt1", p.body);
  f.set("txt2", p.closing);
  f.set("oad", p.approver_name);
  // Set directly, since this form has no rektora field; grvkis_fill goes through fill_approver
  // instead.
  f.set("ounvan", p.approver_title);
  fill_assignment(f, a);
  for (size_t i = 0; i < list.size(); ++i) {
    const AssignedPerson& r = list[i].person;
    // The list counts from 0 and the fields from 1: list[0] fills sic1, tc1, a1, u1 and b1.
    const QString n = QString::number(i + 1);
    f.set("sic" + n, QString::number(r.sic_num));
    f.set("tc" + n, text::clip_blanks(r.tc));
    f.set("a" + n, text::clip_blanks(r.name));
    f.set("u" + n, text::clip_blanks(r.title));
    f.set("b" + n, listed_unit_text(r));
  }
  fill_attachments(f, p);
  if (p.distribute[1]) {
    f.set("dagitim", QStringLiteral("DAĞITIM :"));
    f.set("dag1", p.addressee[1]);
    // Addressee 3 takes the second line, because this form ends at dag2.
    if (p.distribute[3]) f.set("dag2", p.addressee[3]);
  }
  fill_end(f, p, lookups);
  return out;
}

// Year and number together are the assignment's key, so files of different assignments under one
// stem get different names: stem "liste", year 2020 and number 7 give "liste-2020-7".
QString assignment_file_name(const QString& stem, const AssignmentHeader& a) {
  return stem + QLatin1Char('-') + QString::number(a.row.YIL) + QLatin1Char('-') + QString::number(a.row.GRV_NUM);
}

// Flattens each row into the record the shared sheet builder takes. Dates, place, travel, payment
// and subject come from the assignment and so repeat on each of its persons' lines.
sheet::Workbook assignment_person_sheet(const std::vector<AssignmentPersonRow>& rows, const QDate& today) {
  std::vector<AssignmentPerson> people;
  people.reserve(rows.size());
  for (const AssignmentPersonRow& r : rows) {
    AssignmentPerson p;
    p.sic_num = r.person.sic_num;
    p.title = r.person.title;
    p.first_name = r.person.name;  // the whole name on the first line, nothing under it
    p.unit = r.person.main_unit;
    p.start = r.assignment.row.BAS_TAR;
    p.end = r.assignment.row.BIT_TAR;
    p.city = r.assignment.row.IL;
    p.country = r.assignment.row.ULKE;
    p.travel_text = r.assignment.travel_text;
    p.payment_text = r.assignment.payment_text;
    p.subject = r.assignment.row.KONU;
    people.push_back(std::move(p));
  }
  return assignment_sheet(person_list_layout(), people, today);
}

}  // namespace assignments
