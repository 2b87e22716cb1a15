/*
 * Builds the letter reporting that a person took up duty after a change of duty place, title or
 * both. gbyh_decl hands the window its hooks: gbyh_fields adds the new values, the start date and
 * two tick boxes, gbyh_body composes the texts from them, and after_person turns old and new
 * values into numbered caption and value pairs. The functions pass values to one another through
 * the window's named fields, so a renamed field must be changed wherever it is read. The tick
 * boxes steer only the sentence, while the comparison rows follow the new values entered.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "letters/gby.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "platform/ui/controls.h"

namespace letters {

namespace {


// The start date as typed; a text that is no date gives none.
QDate start_date(const LetterWindow& w) { return w.date(QStringLiteral("BAS_TAR")); }

// Runs again on every box click and finished date edit, so a hand edit in a field it sets lasts
// only until the next rebuild.
void gbyh_body(LetterWindow& w) {
  const bool place = w.checked(QStringLiteral("GYD")), title = w.checked(QStringLiteral("GUD"));
  // Each variant brings its own leading blank. With neither box ticked the piece is empty and the
  // sentence goes straight on to " değiştirilmiş olup; ", which has a blank of its own.
  const QString changed = place && title ? QStringLiteral(" görev yeri ve görev unvanı")
                          : place        ? QStringLiteral(" görev yeri")
                          : title        ? QStringLiteral(" görev unvanı")
                                         : QString();
  w.set_text(QStringLiteral("TXT1"), text::clip_blanks(QStringLiteral("Üniversitemizde görev yapan aşağıda özellikleri belirtilen personelin")) +
                                         changed + QStringLiteral(" değiştirilmiş olup; ") +
                                         text::day_month_year(start_date(w)) +
                                         QStringLiteral(" tarihinde görevine başladığını") +
                                         QStringLiteral(" gösteren göreve başlama yazısı ve karar örneği ekte gönderilmiştir.."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve gereğini arz ederim."));
  frame::Lookups& l = w.lookups();
  // Replaces the fixed addressee that gbyh_fields puts here when the fields are built.
  w.set_text(QStringLiteral("NER1"), l.code_text(1, 79, 98));
  w.set_text(QStringLiteral("EK1"), l.code_text(1, 78, 1));
  w.set_text(QStringLiteral("EK2"), l.code_text(1, 78, 4));
  w.set_text(QStringLiteral("EK3"), l.code_text(1, 78, 9));
}

void gbyh_fields(LetterWindow& w) {
  QGridLayout* g = w.own_grid();
  // rowCount is the next free row, so the order of these calls is the order on the screen.
  g->addWidget(new QLabel(QStringLiteral("ESKİ"), &w), g->rowCount(), 1);
  w.add_line(QStringLiteral("GOR_HIZ_ADI2"), QStringLiteral("YENİ Görev Yeri"), 100);
  w.add_line(QStringLiteral("GOR_UNV_ADI2"), QStringLiteral("YENİ Görev Unvanı"), 100);
  ui::DateField* start = w.add_typed_date(QStringLiteral("BAS_TAR"), QStringLiteral("Başlama Tarihi ....."));
  // A date field: what is typed is shown back as dd/mm/yyyy.
  QObject::connect(start, &QLineEdit::editingFinished, &w, [&w, start] {
    // Only a valid date is written back; an unfinished or mistyped text stays as it is for the
    // user to correct.
    if (const QDate d = start_date(w); d.isValid()) start->set_date(d);
    gbyh_body(w);
  });
  // The names are plain ASCII, but the captions hold Turkish letters, hence fromLatin1 for one and
  // fromUtf8 for the other.
  for (const auto& [name, caption] : {std::pair{"GYD", "Görev Yeri Değişikliği"}, std::pair{"GUD", "Görev Ünvanı Değişikliği"}}) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), &w);
    box->setObjectName(QString::fromLatin1(name));
    g->addWidget(box, g->rowCount(), 1);
    // clicked comes from the user only; ticking a box from code with setChecked would not rebuild
    // the text.
    QObject::connect(box, &QCheckBox::clicked, &w, [&w] { gbyh_body(w); });
  }
  w.set_text(QStringLiteral("EKONU"), QStringLiteral("Göreve başlama yazısı hakkında"));
  w.set_text(QStringLiteral("NER1"), QStringLiteral("İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA"));
}

}  // namespace

// Title rows come before unit rows. With a new title but a blank new unit the result is a1/b1 old
// title, a2/b2 new title, a3/b3 the unit under its plain caption, and no a4 or b4. Both new values
// give eight pairs, neither gives four.
std::vector<std::pair<QString, QString>> comparison_block(const QString& old_title, const QString& new_title,
                                                          const QString& old_unit, const QString& new_unit) {
  const bool unit = !text::clip_blanks(new_unit).isEmpty();
  std::vector<std::pair<QString, QString>> rows;
  if (!text::clip_blanks(new_title).isEmpty()) {
    rows = {{QStringLiteral("Eski görev unvanı"), old_title}, {QStringLiteral("Yeni görev unvanı"), new_title}};
  } else {
    rows = {{QStringLiteral("Görev unvanı"), old_title}};
  }
  if (unit) {
    rows.push_back({QStringLiteral("Eski görev yeri"), old_unit});
    rows.push_back({QStringLiteral("Yeni görev yeri"), new_unit});
  } else {
    rows.push_back({QStringLiteral("Görev yeri"), old_unit});
  }
  std::vector<std::pair<QString, QString>> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Numbering follows the rows actually built, so a shorter block closes up without gaps.
    const QString n = QString::number(i + 1);
    out.push_back({QStringLiteral("a") + n, rows[i].first});
    out.push_back({QStringLiteral("b") + n, QStringLiteral(": ") + rows[i].second});
  }
  return out;
}

LetterDecl gbyh_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("gbyh");
  s.title = QStringLiteral("GÖREVE BAŞLAMA YAZISI HAKKINDA  (gbyh)");
  s.template_name = QStringLiteral("gbyh");
  s.file_plan_row = 10;
  s.save_prefix = QStringLiteral("gbyhak");
  s.attachments = 3;
  s.distribution = false;
  s.prints_sic_num = true;
  // The old unit and title are read back by these names in after_person, which passes them to
  // comparison_block.
  s.person_fields = {
      {QStringLiteral("GOR_HIZ_ADI"), QStringLiteral("ESKİ Görev Yeri"), 100, PersonData::duty_unit, QString()},
      {QStringLiteral("GOR_UNV_ADI"), QStringLiteral("ESKİ Görev Unvanı"), 100, PersonData::duty_title, QString()},
      {QStringLiteral("KAD_DER"), QStringLiteral("Derece"), 2, PersonData::cadre_degree, QStringLiteral("kad_der")}};
  s.own_fields = gbyh_fields;
  s.body_texts = gbyh_body;
  s.after_person = [](LetterWindow& w, letter::Fill& f) {
    for (const auto& [name, value] :
         comparison_block(w.text(QStringLiteral("GOR_UNV_ADI")), w.text(QStringLiteral("GOR_UNV_ADI2")),
                          w.text(QStringLiteral("GOR_HIZ_ADI")), w.text(QStringLiteral("GOR_HIZ_ADI2"))))
      f.set(name, value);
  };
  // All eight names are declared, although comparison_block may fill only four or six of them.
  for (int k = 1; k <= 4; ++k) s.own_form_fields << QStringLiteral("a%1").arg(k) << QStringLiteral("b%1").arg(k);
  return s;
}

}  // namespace letters
