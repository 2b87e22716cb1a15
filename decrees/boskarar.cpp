// The blank decree: every value typed or picked, the page composed on the
// promotion form's frame with the form's own fields and signature band.
#include "decrees/boskarar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/text/text_utils.h"
#include "decrees/approval_form.h"
#include "decrees/decree_text.h"
#include "decrees/form_entries.h"
#include "platform/report/pages.h"
#include "platform/report/page_print.h"
#include "platform/report/report.h"
#include "platform/ui/screen.h"

namespace decrees {

// The whole field must parse as a number: "3.7" is cut to 3, while "3 abc" fails and gives 0.
// Callers read 0 as "no code", so typed prose and an empty field end up in the same branch.
int code_value(const QString& field) {
  bool ok = false;
  const double v = field.trimmed().toDouble(&ok);
  return ok ? int(v) : 0;
}

// The flag matters for code 0 alone. With SURET "5" both callers get the list's text for 5; with
// SURET empty, leaving the name field puts dots where the manner goes, to be replaced once a row
// is chosen.
QString blank_decree_approval(const Boskarar& f, frame::Lookups& lookups, bool name_accepted) {
  const int code = code_value(f.SURET);
  QString manner = text::clip_white(lookups.code_text(1, 30, code));
  if (name_accepted && code == 0) manner = QStringLiteral(".......");
  return QStringLiteral("Yukarıda durumu açık olan ") + text::clip_white(f.ADSOY) + QStringLiteral(" `in ") + manner +
         QStringLiteral(" `ni olurlarınıza arz ederim.");
}

namespace {

using B = const Boskarar&;

// What the form's fields are filled from: the form, its titles and its code texts.
struct BlankDecreeInput {
  // These are references and a raw pointer, so the struct must not outlive the call that builds
  // it. compose_blank_decree keeps it on its stack while both value tables are evaluated.
  const Boskarar& f;
  db::Database& db;
  // Can be null, since the screen passes on whatever the login state holds. Here it is only handed
  // to form_title.
  const frame::CodeLists* lists;
  frame::Lookups& lookups;

  QString code(int list, int c) const { return text::clip_white(lookups.code_text(1, list, c)); }
  // The list's text of a code, the typed text for code 0.
  QString code_or(int list, int c, const QString& typed) const { return c == 0 ? typed : code(list, c); }
  // Code 0 means no title was given and is answered without going to form_title. A nonzero code
  // can still come back without a title, so callers have to test the result.
  std::optional<schema::Funv> title(int c) const { return c == 0 ? std::nullopt : form_title(db, lists, c); }
  QString title_name(int c) const {
    const auto t = title(c);
    return t ? text::clip_white(t->UNV_ADI) : QString();
  }
  // The typed text is used for code 0 alone. A nonzero code without a title prints an empty field,
  // even when something was typed beside it.
  QString title_or(int c, const QString& typed) const { return c == 0 ? typed : title_name(c); }
};
using I = const BlankDecreeInput&;
using Field = FormField<BlankDecreeInput>;

QString ds(int d, int k) { return degree_step(d, k); }

// The manner line: a code of list 30 prints its text, as the sentence names it.
QString manner_line(I in) {
  // Three cases: a code with a text in the list prints that text, a code without one prints as
  // typed, and free prose (code 0) prints as typed too. So the manner line can show words where
  // the approval sentence has dots.
  const int c = code_value(in.f.SURET);
  const QString text = c != 0 ? in.code(30, c) : QString();
  return text.isEmpty() ? in.f.SURET : text;
}

// One table serves two steps: add_form_fields places the items and form_values computes their
// contents, so a new field needs only a row here. The numbers in the degree and pay names run
// crosswise: the upper half's XKAD_DER2, XODE2 and XKAZ2 read KAD_DER1, ODE_DER and KAZ_DER, while
// the lower half's XKAD_DER1, XODE1 and XKAZ1 read the members ending in 2. Go by the top
// coordinate, not the digit.
const std::vector<Field>& form_fields() {
  // Built on the first call and shared afterwards. That works because the lambdas capture nothing
  // and get the form's data through their argument, so no value of an earlier decree can stay in
  // the table.
  static const std::vector<Field> fields = {
      // The registry number is never cut, however many digits it has.
      {"XSIC_NUM", 1073, 583, 0, [](I in) { return QStringLiteral("VLM - ") + QString::number(in.f.SIC_NUM); }},
      {"XXPER_ADI", 3531, 583, 35, [](I in) { return text::clip_white(in.f.ADSOY); }},
      {"XXDOG_YER", 1323, 833, 20, [](I in) { return text::clip_white(in.f.DOGYER); }},
      {"XXDOG_TAR", 2792, 833, 10, [](I in) { return form_date(in.f.DOGTAR); }},
      {"MOKU_ADI", 1292, 1115, 90, [](I in) { return in.f.OKU_ADI; }},
      {"XUNV_AD21", 2458, 1448, 40,
       [](I in) {
         // UNV111 is kept as text, hence the conversion to a code first. Name and class come from
         // the same title row, printed as "Name ( Class )"; without a title the field stays empty
         // instead of showing bare brackets.
         const auto t = in.title(code_value(in.f.UNV111));
         return t ? text::clip_white(t->UNV_ADI) + QStringLiteral(" ( ") + text::clip_white(t->SIN_ADI) + QStringLiteral(" )") : QString();
       }},
      {"XBIR_AD21", 4188, 1688, 30, [](I in) { return in.f.ANA_ADI; }},
      {"XBIR_AD22", 2438, 1865, 70, [](I in) { return in.f.ALT_ADI; }},
      {"XUNV_AD22", 2438, 2052, 30, [](I in) { return in.title_name(code_value(in.f.UNV222)); }},
      {"XACI1", 4563, 2052, 20, [](I in) { return in.code_or(28, in.f.SURE, in.f.SURE_STR); }},
      {"XYUKDOK1", 6052, 2052, 20, [](I in) { return in.f.GR_ACIK; }},
      {"XKAD_DER2", 1594, 2531, 0, [](I in) { return QString::number(in.f.KAD_DER1); }},
      {"XODE2", 2719, 2531, 6, [](I in) { return ds(in.f.ODE_DER, in.f.ODE_KAD); }},
      {"XKAZ2", 3990, 2531, 6, [](I in) { return ds(in.f.KAZ_DER, in.f.KAZ_KAD); }},
      {"XEME2", 5531, 2531, 6, [](I in) { return ds(in.f.EME_DER, in.f.EME_KAD); }},
      {"XEK_GOS2", 6771, 2531, 5, [](I in) { return in.f.EK_GOS; }},
      {"XACI2", 1229, 2760, 13, [](I in) { return in.code_or(29, in.f.GSTT1, in.f.GSTT1_STR); }},
      {"XODE_TAR2", 2531, 2760, 10, [](I in) { return form_date(in.f.ODE_TAR); }},
      {"XKAZ_TAR2", 3781, 2760, 10, [](I in) { return form_date(in.f.KAZ_TAR); }},
      {"XEME_TAR2", 5219, 2760, 10, [](I in) { return form_date(in.f.EME_TAR); }},
      {"XSURETLE", 2469, 3010, 55, manner_line},
      {"XUNV_AD11", 2479, 3292, 40, [](I in) { return in.title_or(in.f.KADUNV222, in.f.KADUNV222_STR); }},
      {"XKAD_DER1", 1646, 4542, 0, [](I in) { return QString::number(in.f.KAD_DER2); }},
      {"XBIR_AD11", 2469, 3510, 70, [](I in) { return in.f.ESKIHIZ1; }},
      {"XBIR_AD12", 2469, 3719, 70, [](I in) { return in.f.ESKIHIZ2; }},
      {"XUNV_AD12", 2469, 3927, 30, [](I in) { return in.title_or(in.f.UNV3, in.f.UNV3_STR); }},
      {"XYUKDOK2", 5490, 3927, 20, [](I in) { return in.code_or(28, code_value(in.f.ESKI), in.f.ESKI_STR); }},
      {"XACI3", 1240, 4802, 13, [](I in) { return in.code_or(29, in.f.GSTT2, in.f.GSTT2_STR); }},
      {"XODE1", 2792, 4542, 6, [](I in) { return ds(in.f.ODE_DER2, in.f.ODE_KAD2); }},
      {"XKAZ1", 4042, 4542, 6, [](I in) { return ds(in.f.KAZ_DER2, in.f.KAZ_KAD2); }},
      {"XEME1", 5552, 4542, 6, [](I in) { return ds(in.f.EME_DER2, in.f.EME_KAD2); }},
      {"XEK_GOS1", 6802, 4542, 5, [](I in) { return in.f.EK_GOS2; }},
      {"XODE_TAR1", 2531, 4802, 10, [](I in) { return form_date(in.f.ODE_TAR2); }},
      {"XKAZ_TAR1", 3792, 4802, 10, [](I in) { return form_date(in.f.KAZ_TAR2); }},
      {"XEME_TAR1", 5250, 4802, 10, [](I in) { return form_date(in.f.EME_TAR2); }},
      {"XKIMDEN", 2500, 5083, 75, [](I in) { return in.code_or(31, in.f.KIM, in.f.KIMSTR); }},
      {"XDEK", 2500, 5385, 75, [](I in) { return in.f.DEK; }},
      {"XBIR", 2500, 5646, 75, [](I in) { return in.f.BIR; }},
      {"XYON", 2500, 5937, 75, [](I in) { return in.f.YON; }},
      {"XKAN", 2500, 6198, 75, [](I in) { return in.code_or(32, in.f.KANUN, in.f.KAN); }},
      {"XNOT1", 1375, 6469, 75, [](I in) { return in.f.NOT1; }},
      {"XNOT2", 1375, 6677, 75, [](I in) { return in.f.NOT2; }},
      {"TEXT1", 104, 6927, 300, [](I in) { return in.f.OLUR; }, true, 7500},
  };
  return fields;
}

// One signer code picks two texts, the title from list 25 and the name from list 26, so both lists
// must use the same codes. KISI2 stands at the top of the band (21 and 177); KISI1 stands lower,
// at 719 and 885, under the "Uygundur" placed at 521. Code 0 has no typed text to fall back on
// here.
const std::vector<Field>& signature_fields() {
  static const std::vector<Field> fields = {
      {"XUNV222", 5448, 21, 30, [](I in) { return in.code(25, in.f.KISI2); }},
      {"XAD2", 5448, 177, 35, [](I in) { return in.code(26, in.f.KISI2); }},
      {"XUNV111", 1594, 719, 30, [](I in) { return in.code(25, in.f.KISI1); }},
      {"XAD1", 1594, 885, 35, [](I in) { return in.code(26, in.f.KISI1); }},
  };
  return fields;
}

}  // namespace

report::Pages compose_blank_decree(db::Database& db, const frame::CodeLists* lists, frame::Lookups& lookups,
                                   const Boskarar& form) {
  // Only references are gathered here; nothing is looked up until form_values runs the field
  // functions below.
  const BlankDecreeInput in{form, db, lists, lookups};
  report::Band empty;
  empty.height = 50;
  report::Band body;
  body.height = 7450;
  add_approval_form_frame(body, {QStringLiteral("Kadro Ünvanı"), 6906});
  // The first entry spells out std::tuple so that the braced entries after it take the same type.
  // The texts are narrow literals with Turkish letters, so they go through fromUtf8.
  for (auto [left, top, text] : {std::tuple{115, 583, "Sicil Numarası... : "}, {2260, 583, "Adı ve Soyadı....  :"},
                                 {83, 833, "Doğum Yeri ve Yılı....  :"}, {94, 1115, "Mezun Olduğu Okul . :"},
                                 {2448, 1688, "VELMORA  ÜNİVERSİTESİ"}})
    body.items.push_back(form_text(left, top, QString::fromUtf8(text)));
  // Must use the same table as the form_values call for this band below, as the names tie each
  // item to its value.
  add_form_fields(body, form_fields());
  report::Band signature;
  signature.height = 1100;
  signature.items.push_back(form_text(1750, 521, QStringLiteral("Uygundur")));
  add_form_fields(signature, signature_fields());

  // The print order is the order down the page: a 50-unit gap, the 7450-unit form, then the
  // 1100-unit signature band, 8600 units in all.
  report::Composer composer(approval_form_report());
  composer.print(empty);
  composer.print(body, form_values(form_fields(), in));
  composer.print(signature, form_values(signature_fields(), in));
  return composer.finish();
}

namespace {

// The window works on one Boskarar, form_. The constructor creates the widgets and binds them to
// its members through entries_; take() copies the widgets into form_, and entries_.show() writes
// form_ back. "Kabul" composes a page from form_ into the shared preview queue, and the preview
// and print buttons use that queued page without composing again. An edit made after "Kabul"
// therefore shows up on paper only once "Kabul" is pressed again.
class BoskararScreen : public ui::Screen {
 public:
  // The order of the line, titles, coded and track calls below is the layout: put() fills the grid
  // as they come, and an empty label hangs a widget on the one before it.
  explicit BoskararScreen(frame::ScreenContext& c)
      : ui::Screen(boskarar_title, c.parent), ctx_(c), lists_(c.state.code_lists.get()), lookups_(c.db, lists_) {
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    layout->addLayout(grid_);
    using Bk = Boskarar;
    // The null member sends this call to the overload that makes an unbound edit and keeps it in
    // sic_.
    line("SIC_NUM", "Sicil Numarası .....", nullptr, 9);
    line("ADSOY", "Adı - Soyadı ......", &Bk::ADSOY, 30);
    line("DOGYER", "Doğum yeri ve yılı ......", &Bk::DOGYER, 30);
    line("DOGTAR", "", &Bk::DOGTAR, 10);
    line("OKU_ADI", "Öğrenim ....", &Bk::OKU_ADI, 90);
    heading("ATANDIĞI");
    titles("UNV111", "Kadro ünvanı ....", &Bk::UNV111);
    line("KAD_DER1", "Kadro Derecesi .....", &Bk::KAD_DER1, 3);
    line("ANA_ADI", "Görev yeri .....", &Bk::ANA_ADI, 30);
    line("ALT_ADI", "", &Bk::ALT_ADI, 70);
    titles("UNV222", "Görev ünvanı .............", &Bk::UNV222);
    coded("SURE", "Süresi ......................", &Bk::SURE, 28, "SURE_STR", &Bk::SURE_STR, 30);
    line("GR_ACIK", "Görev  Açık ..............", &Bk::GR_ACIK, 20);
    coded("GSTT1", "GSTT .....", &Bk::GSTT1, 29, "GSTT1_STR", &Bk::GSTT1_STR, 15);
    track("Görev Aylığı .............", {"ODE_DER", "ODE_KAD", "ODE_TAR"}, &Bk::ODE_DER, &Bk::ODE_KAD, &Bk::ODE_TAR);
    track("Kazanılmış Hak ......", {"KAZ_DER", "KAZ_KAD", "KAZ_TAR"}, &Bk::KAZ_DER, &Bk::KAZ_KAD, &Bk::KAZ_TAR);
    track("Emekliliğe Esas .....", {"EME_DER", "EME_KAD", "EME_TAR"}, &Bk::EME_DER, &Bk::EME_KAD, &Bk::EME_TAR);
    line("EK_GOS", "Gösterge Üstü .......", &Bk::EK_GOS, 5);
    // The pointer is kept so that the choice of a row can be connected further down. With codes
    // on, the field receives the code itself, which is what code_value can parse.
    suret_ = list_drop("SURET", "Ne Suretle Atandı ..........", &Bk::SURET, 90, 30, true);
    heading("YAPTIĞI");
    coded_title("KADUNV222", "Kadro ünvanı .......", &Bk::KADUNV222, "KADUNV222_STR", &Bk::KADUNV222_STR);
    line("KAD_DER2", "Kadro Derecesi .....", &Bk::KAD_DER2, 3);
    line("ESKIHIZ1", "Görev yeri .....", &Bk::ESKIHIZ1, 70);
    line("ESKIHIZ2", "", &Bk::ESKIHIZ2, 70);
    coded_title("UNV3", "Görev ünvanı ......", &Bk::UNV3, "UNV3_STR", &Bk::UNV3_STR);
    // The remark is printed from list 28, so list 28 is what it offers.
    list_drop("ESKI", "Görev  Açık ........", &Bk::ESKI, 90, 28, true);
    line("ESKI_STR", "", &Bk::ESKI_STR, 30);
    coded("GSTT2", "GSTT .......", &Bk::GSTT2, 29, "GSTT2_STR", &Bk::GSTT2_STR, 15);
    track("Görev aylığı ..........", {"ODE_DER2", "ODE_KAD2", "ODE_TAR2"}, &Bk::ODE_DER2, &Bk::ODE_KAD2, &Bk::ODE_TAR2);
    track("Kazanılmış hak .......", {"KAZ_DER2", "KAZ_KAD2", "KAZ_TAR2"}, &Bk::KAZ_DER2, &Bk::KAZ_KAD2, &Bk::KAZ_TAR2);
    track("Emekliliğe esas ..........", {"EME_DER2", "EME_KAD2", "EME_TAR2"}, &Bk::EME_DER2, &Bk::EME_KAD2,
          &Bk::EME_TAR2);
    line("EK_GOS2", "Göstege üstü ....", &Bk::EK_GOS2, 5);
    heading(QString());
    coded_list("KIM", "Kimden Açıldı ......", &Bk::KIM, lists_ ? &lists_->KIMQ : nullptr, "KIMSTR", &Bk::KIMSTR, 75);
    line("DEK", "Dekanlığın Teklifi", &Bk::DEK, 75);
    line("BIR", "Birimin Teklifi", &Bk::BIR, 75);
    line("YON", "Yönetim Kurulu Kararı ... :", &Bk::YON, 75);
    // TER5QUE: the law articles of list 32, code and text.
    ter5que_ = frame::CodeList({{QStringLiteral("KOD"), frame::FieldType::Short, 0}, {QStringLiteral("MANA"), frame::FieldType::Text, 180}});
    // Without code lists ter5que_ keeps its two columns and no rows, so the drop list below is
    // empty but still usable for typing.
    if (lists_) {
      const frame::CodeList& q = lists_->qq(32);
      // Rows of code 0 are left out. On the page code 0 stands for the typed KAN, so such a row
      // could never print its own text.
      for (int i = 0; i < q.size(); ++i)
        if (q.number(i, QStringLiteral("KOD")) != 0) ter5que_.append({q.value(i, QStringLiteral("KOD")), q.text(i, QStringLiteral("MANA"))});
    }
    coded_list("KANUN", "Kanun M .....", &Bk::KANUN, &ter5que_, "KAN", &Bk::KAN, 75);
    line("NOT1", "Not ( 1 ) ........", &Bk::NOT1, 75);
    line("NOT2", "Not ( 2 ) .....", &Bk::NOT2, 75);
    // The signers get no text field beside them, so the null name and member and the width 0 go
    // unused; they can be given by code alone.
    coded_list("KISI1", "Onay ......", &Bk::KISI1, lists_ ? &lists_->ONAYQUE : nullptr, nullptr, nullptr, 0);
    coded_list("KISI2", "", &Bk::KISI2, lists_ ? &lists_->ONAYQUE : nullptr, nullptr, nullptr, 0);
    line("OLUR", "Olur ...", &Bk::OLUR, 160);

    // editingFinished comes when the field is left or Enter is pressed, and it rebuilds the
    // sentence each time, replacing whatever was edited by hand in OLUR.
    connect(findChild<QLineEdit*>(QStringLiteral("ADSOY")), &QLineEdit::editingFinished, this, [this] { approval(true); });
    // Connected after show_codes has connected its own handler to the same signal. Qt runs them in
    // that order, so the edit already holds the bare code when approval() reads it; the other way
    // round it would read "5  text" and get code 0.
    connect(suret_, &QComboBox::activated, this, [this] { approval(false); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* accept_button = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
    auto* look = make_button(QStringLiteral("BGORUNTU"), QStringLiteral("Görüntü"));
    auto* print = make_button(QStringLiteral("BYAZDIR"), QStringLiteral("Yazdır"));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    for (auto* b : {accept_button, look, print, cancel}) buttons->addWidget(b);
    layout->addLayout(buttons);
    // The preview queue holds the last composition only.
    report::preview_page_queue().clear();
    // Takes the fields and replaces the queued page, leaving the window open for a preview or
    // further changes.
    connect(accept_button, &QPushButton::clicked, this, [this] {
      take();
      report::preview_page_queue() = compose_blank_decree(ctx_.db, lists_, lookups_, form_);
    });
    connect(look, &QPushButton::clicked, this, [this] {
      if (!report::preview_page_queue().empty()) show_preview(report::preview_page_queue(), boskarar_preview_title, this);
    });
    connect(print, &QPushButton::clicked, this, [this] {
      // The page of the last "Kabul" goes to the printer as the screen closes.
      if (!report::preview_page_queue().empty()) report::print_or_report(report::preview_page_queue());
      // Must come after printing: accept() ends in done(), which empties the queue. With nothing
      // composed the window closes without printing.
      accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last because it reaches only the widgets already bound to entries_.
    entries_.show(form_);  // every field empty or 0, whatever row a drop list stands on
  }

  // QDialog's accept() and reject() both pass through here, so the shared queue is emptied
  // whichever button closes the window and no page is left for the next screen.
  void done(int r) override {
    report::preview_page_queue().clear();
    ui::Screen::done(r);
  }

 private:
  // A grid row holds two groups of three columns: label, widget, companion. The first labelled
  // widget goes to columns 0 and 1, the second to 3 and 4, and the third starts a new row. An
  // unlabelled widget goes to column 2 or 5 of the group just placed, so it must follow a labelled
  // one, and two in a row would share a cell.
  void put(const QString& label, QWidget* w) {
    if (!label.isEmpty()) {
      // column_ stays at 2 until the next label arrives, so that a companion of the second group
      // can still find its place: (2 - 1) * 3 + 2 = 5.
      column_ = column_ >= 2 ? 0 : column_;
      if (column_ == 0) ++row_;
      grid_->addWidget(new QLabel(label, this), row_, column_ * 3);
      grid_->addWidget(w, row_, column_ * 3 + 1);
      ++column_;
    } else {
      grid_->addWidget(w, row_, (column_ - 1) * 3 + 2);
    }
  }
  // A bound edit is created by entries_ and takes part in take() and show(). With a null member
  // the edit is only remembered in sic_, so show() leaves its text alone and take() has to read it
  // separately.
  template <class M>
  QLineEdit* line(const char* name, const char* label, M Boskarar::*member, int width) {
    QLineEdit* e = nullptr;
    if (member) {
      e = entries_.make(this, QString::fromLatin1(name), member, width);
    } else {
      e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(name));
      e->setMaxLength(width);
      sic_ = e;
    }
    put(QString::fromUtf8(label), e);
    return e;
  }
  // A bare nullptr gives the template nothing to deduce M from. This overload catches it and names
  // QString merely to have a typed null pointer to pass on.
  QLineEdit* line(const char* name, const char* label, std::nullptr_t, int width) {
    return line<QString>(name, label, static_cast<QString Boskarar::*>(nullptr), width);
  }
  // Takes a row of its own and resets column_, so the next labelled widget opens a fresh row even
  // if the last one was half full. An empty text makes a plain gap.
  void heading(const QString& text) {
    column_ = 0;
    ++row_;
    auto* l = new QLabel(text, this);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid_->addWidget(l, row_, 0);
  }
  // A drop list over a code list, its text into the field.
  template <class M>
  QComboBox* list_drop(const char* name, const char* label, M Boskarar::*member, int width, int qq, bool codes = false) {
    QComboBox* d = editable_drop(this, QString::fromLatin1(name), width);
    fill_drop(d, lists_ ? &lists_->qq(qq) : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"));
    // Has to follow fill_drop, because show_codes rewrites the rows already in the list.
    if (codes) show_codes(d);
    entries_.bind(d, member);
    put(QString::fromUtf8(label), d);
    return d;
  }
  // A code field: its drop list puts the row's code in, the typed text stands beside it.
  void coded(const char* name, const char* label, int Boskarar::*member, int qq, const char* text_name,
             QString Boskarar::*text_member, int width) {
    coded_list(name, label, member, lists_ ? &lists_->qq(qq) : nullptr, text_name, text_member, width);
  }
  void coded_list(const char* name, const char* label, int Boskarar::*member, const frame::CodeList* list,
                  const char* text_name, QString Boskarar::*text_member, int width) {
    QComboBox* d = editable_drop(this, QString::fromLatin1(name), 5);
    if (list) {
      // Not every code list has a MANA column; those without it are shown by their AD column. The
      // code comes from KOD either way.
      const bool has_mana = list->field_index(QStringLiteral("MANA")) >= 0;
      fill_drop(d, list, has_mana ? QStringLiteral("MANA") : QStringLiteral("AD"), QStringLiteral("KOD"));
    }
    show_codes(d);
    entries_.bind(d, member);
    put(QString::fromUtf8(label), d);
    if (text_name) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(text_name));
      e->setMaxLength(width);
      entries_.bind(e, text_member);
      put(QString(), e);
    }
  }
  // Binds the edit's text to a QString member, so what was typed is kept as it is and turned into
  // a code only at printing. coded_title binds an int and adds a text field for code 0.
  void titles(const char* name, const char* label, QString Boskarar::*member) {
    QComboBox* d = title_drop(name);
    entries_.bind(d, member);
    put(QString::fromUtf8(label), d);
  }
  void coded_title(const char* name, const char* label, int Boskarar::*member, const char* text_name,
                   QString Boskarar::*text_member) {
    QComboBox* d = title_drop(name);
    entries_.bind(d, member);
    put(QString::fromUtf8(label), d);
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(text_name));
    e->setMaxLength(30);
    entries_.bind(e, text_member);
    put(QString(), e);
  }
  // UNVQUE: code and "ÜNVAN"; a row puts its code in.
  QComboBox* title_drop(const char* name) {
    QComboBox* d = editable_drop(this, QString::fromLatin1(name), 20);
    fill_drop(d, lists_ ? &lists_->UNVQUE : nullptr, QStringLiteral("UNV_ADI"), QStringLiteral("UNV_KOD"));
    show_codes(d);
    return d;
  }
  // The drop list shows code and text; choosing a row puts its code into the field.
  static void show_codes(QComboBox* d) {
    for (int i = 0; i < d->count(); ++i) {
      const QString code = d->itemData(i).toString();
      d->setItemText(i, code.isEmpty() || code == QLatin1String("0") ? d->itemText(i) : code + QStringLiteral("  ") + d->itemText(i));
    }
    // Choosing a row first puts its whole text, such as "5  text", into the edit; this cuts it
    // back to "5". A row of code 0 clears the edit.
    QObject::connect(d, &QComboBox::activated, d, [d](int i) {
      const QString code = d->itemData(i).toString();
      d->setEditText(code == QLatin1String("0") ? QString() : code);
    });
  }
  // The three edits share one box and so one grid cell, which keeps the two-group layout intact.
  // Names and members must come in the order degree, step, date, since the loop picks the member
  // by position.
  void track(const char* label, std::array<const char*, 3> names, int Boskarar::*degree, int Boskarar::*step,
             QDate Boskarar::*date) {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
      const QString name = QString::fromLatin1(names[size_t(i)]);
      QLineEdit* e = i == 0 ? entries_.make(box, name, degree, 3)
                   : i == 1 ? entries_.make(box, name, step, 3)
                            : entries_.make(box, name, date, 10);
      if (i != 2) e->setFixedWidth(36);
      row->addWidget(e);
    }
    row->addStretch(1);
    put(QString::fromUtf8(label), box);
  }
  // The only way from the widgets to form_, so it must run before anything reads form_.
  void take() {
    entries_.take(form_);
    // sic_ is not bound to entries_, so its number is read by hand. Text that is no whole number
    // gives 0, which prints as "VLM - 0".
    form_.SIC_NUM = sic_->text().trimmed().toLongLong();
  }
  // Reads all fields before writing them back; without take() first, show() would overwrite fresh
  // typing with the older values in form_.
  void approval(bool name_accepted) {
    take();
    form_.OLUR = blank_decree_approval(form_, lookups_, name_accepted);
    entries_.show(form_);
  }

  frame::ScreenContext& ctx_;
  // Must stay declared before lookups_, which is constructed from it; members are initialised in
  // declaration order.
  const frame::CodeLists* lists_;
  frame::Lookups lookups_;
  Boskarar form_;
  FormEntries<Boskarar> entries_;
  frame::CodeList ter5que_;
  QGridLayout* grid_ = nullptr;
  // put() and heading() raise row_ before using it, so -1 makes the first row 0. column_ counts
  // the labelled groups already placed in the current row.
  int row_ = -1, column_ = 0;
  QLineEdit* sic_ = nullptr;
  QComboBox* suret_ = nullptr;
};

}  // namespace

// The registry number passed in is ignored: the form opens blank for whoever is selected. exec()
// holds the caller until the window closes, and the typed values go with the local screen.
void boskarar(frame::ScreenContext& context, qint64) {
  BoskararScreen screen(context);
  screen.exec();
}

}  // namespace decrees
