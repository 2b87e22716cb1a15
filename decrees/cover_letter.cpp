/*
 * Builds the letter that accompanies decree copies, in two forms: a printed page for up to five
 * marked persons and a workbook sheet for one. For the page, cover_letter_inputs takes the
 * defaults from the login state, cover_letter_refusal checks the selection, and
 * print_decree_cover_letter fills a fixed layout with values. Layout and values meet only through
 * field names, so a name changed in build_report must change in decree_cover_letter_values as
 * well. The sheet is written cell by cell from its own input and shares just the date line and the
 * footer texts with the page.
 */
#include "decrees/cover_letter.h"

#include "platform/text/text_utils.h"
#include "platform/sheet/letter_sheet.h"
#include "decrees/decree_text.h"

namespace decrees {

namespace {

using report::Font;
using report::Item;

// Each text is cut to the width of its field on the page.
QString fit(const QString& s, int width) { return s.left(width); }

// Joins the texts of codes 1 to 3 of list 70. An empty text still keeps its place, leaving two
// separators side by side. The caller chooses the separator: six spaces on the page, three on the
// sheet.
QString footer_line(frame::Lookups& lookups, const QString& between) {
  QStringList parts;
  for (int n = 1; n <= 3; ++n) parts << text::clip_white(lookups.code_text(1, 70, n));
  return parts.join(between);
}

// The rows of the persons and of the initials, top edges in the band.
constexpr int person_rows[5] = {6740, 6927, 7115, 7292, 7469};
constexpr int initials_rows[6] = {9292, 9500, 9719, 9917, 10125, 10313};

// Holds positions, fonts and field names but no data of a letter, which is why one report can
// serve every print.
report::Report build_report() {
  report::Report r;
  // The band is taller than a page inside the usual margins: the letter's own.
  r.page.margins = QMarginsF(10, 6, 10, 6);
  r.font = Font{QStringLiteral("Times New Roman"), 12};
  const Font bold{QString(), 12, true};
  const Font small{QString(), 10};
  const Font underlined{QString(), 12, false, false, true};
  report::Band& b = r.detail;
  b.height = 11198;
  // Vertical centring is added to whatever alignment the caller gives, so an item that needs
  // another vertical position cannot be made with this helper.
  auto field = [&](int x, int y, int w, int h, const char* name, Font f = {}, Qt::Alignment a = Qt::AlignLeft) {
    b.items.push_back(report::field_item(QRect(x, y, w, h), QString::fromLatin1(name), f, a | Qt::AlignVCenter));
  };
  // Created with an empty path; the LOGO field set on it brings in the picture's path with the
  // values at print time.
  Item logo = report::picture_item(QRect(3438, 365, 594, 573), QString());
  logo.field = QStringLiteral("LOGO");
  b.items.push_back(logo);
  b.items.push_back(report::text_item(QRect(3583, 969, 510, 198), QStringLiteral("T.C. "), bold));
  b.items.push_back(report::text_item(QRect(2260, 1198, 3479, 219), QStringLiteral("VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"), bold));
  b.items.push_back(report::text_item(QRect(2896, 1417, 2198, 208), QStringLiteral("Personel Daire Başkanlığı"), bold));
  field(198, 2292, 4198, 188, "WESAYI");
  field(198, 2490, 4302, 188, "WEKONU");
  field(281, 3188, 6490, 188, "WNER1", {}, Qt::AlignHCenter);
  field(281, 3375, 6490, 188, "WNER2", {}, Qt::AlignHCenter);
  field(281, 3563, 6490, 188, "WNER3", {}, Qt::AlignHCenter);
  // Built without the helper because the text runs over several lines: it starts at the top of its
  // 990-unit box and wraps.
  Item body = report::field_item(QRect(208, 4083, 7031, 990), QStringLiteral("WTEXT10"), {}, Qt::AlignLeft | Qt::AlignTop);
  body.wrap = true;
  b.items.push_back(body);
  field(3167, 5240, 4198, 167, "WAD", {}, Qt::AlignHCenter);
  field(3177, 5438, 4198, 167, "WUNVAN", {}, Qt::AlignHCenter);
  const struct {
    int x, w;
    const char* text;
  } heads[] = {{260, 406, "Sicil"}, {854, 615, "TC No"}, {2063, 740, "Unvanı"}, {4385, 1146, "Adı ve Soyadı"}};
  for (const auto& h : heads) b.items.push_back(report::text_item(QRect(h.x, 6510, h.w, 188), QString::fromUtf8(h.text)));
  b.items.push_back(report::line_item(QRect(219, 6719, 7115, 0)));
  // Names count from 1 while the array counts from 0, giving WS1 to WS5 and so on. The joined name
  // is a temporary, but it lasts until the call ends and the helper makes its own string from it.
  for (int k = 0; k < 5; ++k) {
    const QByteArray n = QByteArray::number(k + 1);
    const int y = person_rows[k];
    field(125, y, 479, 188, ("WS" + n).constData(), {}, Qt::AlignRight);
    field(823, y, 1063, 188, ("WTC" + n).constData());
    field(2052, y, 2292, 188, ("WU" + n).constData());
    field(4396, y, 3021, 188, ("WADSOY" + n).constData());
  }
  field(208, 8063, 5865, 188, "WEK1");
  field(219, 8271, 5865, 188, "WEK2");
  field(198, 8563, 6271, 188, "WDAG1", underlined);
  field(198, 8740, 6271, 188, "WDAG2");
  field(198, 8917, 6271, 188, "WDAG3");
  // The numbers 1 to 6 are also the indexes of the officials in the values. WAD1 to WAD6 are these
  // initials lines; plain WAD is the signature above.
  for (int k = 0; k < 6; ++k) {
    const QByteArray n = QByteArray::number(k + 1);
    field(198, initials_rows[k], 3250, 198, ("WUN" + n).constData());
    field(3490, initials_rows[k], 2583, 198, ("WAD" + n).constData());
  }
  b.items.push_back(report::line_item(QRect(177, 10583, 7000, 0)));
  field(146, 10635, 7021, 198, "WALTB", small);
  field(146, 10823, 2583, 198, "WEMAIL", small);
  return r;
}

}  // namespace

// The flag adds nothing but a space after the first sentence; the wording is the same for both
// kinds of letter.
QString cover_letter_body(bool approval) {
  return QStringLiteral("      Aşağıda adı, soyadı ve unvanı yer alan Üniversitemiz personeli ile ilgili karar örneği ekte "
                        "gönderilmiştir.") +
         (approval ? QStringLiteral(" ") : QString()) + QStringLiteral("\r\n      Bilgilerinizi ve gereğini rica ederim");
}

// Day and month stay dotted and only the year is filled in: any day of 2031 gives ".../.../2031".
QString cover_date_line(const QDate& today) { return QStringLiteral(".../.../") + QString::number(today.year()); }

// Sets only what the login state and the flag determine; the addressee lines and the signature
// keep their defaults for the caller to fill. A user code that is no number becomes 0.
CoverLetterInputs cover_letter_inputs(const frame::LoginState& state, bool approval) {
  CoverLetterInputs in;
  in.number_line = approval ? QString() : register_number_line;
  in.KUL_KOD = state.PKUL_KOD.trimmed().toInt();
  in.KULAD = state.PKULAD;
  in.officials.name = state.PAD;
  in.officials.title = state.PUN;
  in.TEXT1 = cover_letter_body(approval);
  return in;
}

// An empty result means the letter may be printed. The kinds are compared before the count, so
// seven persons of mixed kinds get the message about kinds. An empty selection skips the loop, so
// front() is not touched, and passes.
QString cover_letter_refusal(const std::vector<CoverPerson>& marked) {
  for (const CoverPerson& p : marked)
    if (p.kind != marked.front().kind) return one_kind_only;
  return marked.size() > 5 ? five_at_most : QString();
}

// Built on first use and kept for the life of the program, so the reference handed out stays
// valid.
const report::Report& decree_cover_letter_report() {
  static const report::Report r = build_report();
  return r;
}

report::Values decree_cover_letter_values(const CoverLetterInputs& in, const std::vector<CoverPerson>& marked,
                                          frame::Lookups& lookups, const QDate& today, const QString& logo) {
  report::Values v;
  v[QStringLiteral("LOGO")] = logo;
  v[QStringLiteral("WESAYI")] = fit(in.number_line, 50);
  QString subject = QStringLiteral("Konu  : ");
  // The first person's kind speaks for all, which relies on cover_letter_refusal having turned
  // mixed kinds away.
  if (!marked.empty()) subject += text::clip_white(marked.front().kind_name);
  if (marked.size() == 1) subject += QStringLiteral(" /VLM-") + QString::number(marked.front().sic_num);
  // The fixed parts of a one-person subject take 8 + 6 = 14 characters, so kind name and number
  // together have 36; anything longer loses the end of the number first.
  v[QStringLiteral("WEKONU")] = fit(subject, 50);
  v[QStringLiteral("WNER1")] = fit(in.NER1, 80);
  v[QStringLiteral("WNER2")] = fit(in.NER2, 80);
  v[QStringLiteral("WNER3")] = fit(in.NER3, 80);
  // Not cut like its neighbours, because this field wraps.
  v[QStringLiteral("WTEXT10")] = in.TEXT1;
  v[QStringLiteral("WAD")] = fit(in.A1, 50);
  v[QStringLiteral("WUNVAN")] = fit(in.A2, 50);
  v[QStringLiteral("WDAG1")] = QStringLiteral("DAĞITIM  :");
  // The first two addressee lines are repeated as the distribution list; the third is not.
  v[QStringLiteral("WDAG2")] = fit(in.NER1, 90);
  v[QStringLiteral("WDAG3")] = fit(in.NER2, 90);
  // The layout has five person rows, so the bound drops further persons even if the caller skipped
  // the refusal check.
  for (size_t k = 0; k < marked.size() && k < 5; ++k) {
    const CoverPerson& p = marked[k];
    const QString n = QString::number(k + 1);
    v[QStringLiteral("WS") + n] = QString::number(p.sic_num);
    v[QStringLiteral("WTC") + n] = p.tc_number;
    v[QStringLiteral("WU") + n] = text::clip_white(p.title);
    v[QStringLiteral("WADSOY") + n] = text::clip_white(p.first_name) + u' ' + text::clip_white(p.surname);
  }
  const QString date = cover_date_line(today);
  for (int k = 1; k <= 6; ++k) {
    // An official without a title leaves the line of that number blank; the later ones do not move
    // up.
    if (text::clip_white(in.officials.title[k]).isEmpty()) continue;
    const QString n = QString::number(k);
    v[QStringLiteral("WUN") + n] = date + u' ' + in.officials.title[k];
    // The cut counts the leading ": ", so 28 characters of the name remain.
    v[QStringLiteral("WAD") + n] = fit(QStringLiteral(": ") + in.officials.name[k], 30);
  }
  v[QStringLiteral("WALTB")] = fit(footer_line(lookups, QStringLiteral("      ")), 120);
  // Code 4 of list 70 is the mail address, kept apart from the three footer texts. The label uses
  // 8 of the 40 characters.
  v[QStringLiteral("WEMAIL")] = fit(QStringLiteral("Email : ") + text::clip_white(lookups.code_text(1, 70, 4)), 40);
  return v;
}

// The whole letter is one band, so a single print call fills the page; it is then ended before the
// pages are collected.
report::Pages print_decree_cover_letter(const CoverLetterInputs& in, const std::vector<CoverPerson>& marked,
                                        frame::Lookups& lookups, const QDate& today, const QString& logo) {
  const report::Report& r = decree_cover_letter_report();
  report::Composer c(r);
  c.print(r.detail, decree_cover_letter_values(in, marked, lookups, today, logo));
  c.end_page();
  return c.finish();
}

QString form_cover_letter_text(const QString& kind_name) {
  return QStringLiteral("     Aşağıda adı, soyadı, unvanı ve birimi yer alan Üniversitemiz personelinin ") + text::clip_white(kind_name) +
         QStringLiteral(" ile ilgili karar örneği ekte gönderilmiştir.\r\n    Bilgilerinizi ve gereğini rica ederim.");
}

// Cells are addressed by row and column counted from 1, so put(39, 1) and Range("A39") mean the
// same cell. The third addressee line is a fixed text here, unlike on the printed page.
sheet::Workbook decree_cover_letter_sheet(const FormCoverLetter& in, frame::Lookups& lookups, const QDate& today,
                                          const QString& logo) {
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook wb;
  // s refers to a sheet inside wb, so wb has to stay in place until the last cell is written.
  sheet::Worksheet& s = sheet::open_letter_sheet(wb, QStringLiteral("PERSONEL GÖREVLENDİRME"), 12, 12, "A1:M114");
  s.h_align(Range("F2"), HAlign::Center);
  if (!logo.isEmpty()) s.insert_picture(Range("F2"), logo, sheet::PictureSize{0, 34.5});  // a missing file: no picture
  frame::write_letter_lines(s, {
                                   {Range("A5:K5"), HAlign::Center, true, QStringLiteral("T.C.")},
                                   {Range("A6:K6"), HAlign::Center, true, QStringLiteral("VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ")},
                                   {Range("A7:K7"), HAlign::Center, true, QStringLiteral("Personel Daire Başkanlığı")},
                                   {Range("A11:K11"), HAlign::General, false, in.ESAYI},
                                   {Range("A12:K12"), HAlign::General, false, in.EKONU},
                                   {Range("A18:J18"), HAlign::Center, false, in.NER1},
                                   {Range("A19:J19"), HAlign::Center, false, in.NER2},
                                   {Range("A20:J20"), HAlign::Center, false, QStringLiteral("NORVEST")},
                               });
  // The text box of 480 x 60 points at 0, 340 covers these cells of 15-point rows.
  s.text_box(Range("A23:J27"), text::clip_white(in.text));
  // Empty texts are skipped, leaving the cell unset instead of holding an empty string.
  auto put = [&](int row, int column, const QString& text) {
    if (!text.isEmpty()) s.set(row, column, text);
  };
  put(29, 7, in.POL_UNV);
  put(30, 7, in.POL_ADI);
  put(33, 1, QStringLiteral("Ek : 1 Karar örneği"));
  const QString colon = QStringLiteral(":");
  put(34, 1, QStringLiteral("Sicil No    "));
  put(34, 2, colon);
  put(34, 3, QString::number(in.sic_num));
  put(35, 1, QStringLiteral("Adı Soyadı"));
  put(35, 2, colon);
  put(35, 3, text::clip_white(in.first_name) + u' ' + text::clip_white(in.surname));
  put(36, 1, QStringLiteral("Unvanı"));
  put(36, 2, colon);
  put(36, 3, in.YKAD);
  put(37, 1, QStringLiteral("Birimi"));
  put(37, 2, colon);
  put(37, 3, in.unit_names);
  put(39, 1, QStringLiteral("DAĞITIM :"));
  s.underline(Range("A39"));
  put(40, 1, text::clip_white(in.NER1));
  put(41, 1, text::clip_white(in.NER2));
  const QString date = cover_date_line(today);
  // Official n goes to row 42 + n, so 1 to 6 fill rows 43 to 48, with the name in column 4. A
  // blank title leaves its row empty.
  for (int n = 1; n <= 6; ++n) {
    if (text::clip_white(in.officials.title[n]).isEmpty()) continue;
    put(42 + n, 1, date + u' ' + in.officials.title[n]);
    put(42 + n, 4, QStringLiteral(" : ") + in.officials.name[n]);
  }
  // The prefix is spreadsheet footer code: it sets Times New Roman at 8 points for the text that
  // follows.
  s.page().left_footer = QStringLiteral("&\"Times New Roman\"&8") + sheet::section_text(footer_line(lookups, QStringLiteral("   ")));
  return wb;
}

// Person 1234 with decree 56 gives "ust_yazi-1234-56", without an extension. The same pair always
// gives the same name.
QString cover_letter_file_name(qint64 sic_num, qint64 decree_number) {
  return QStringLiteral("ust_yazi-") + QString::number(sic_num) + u'-' + QString::number(decree_number);
}

}  // namespace decrees
