#pragma once
// Leaving the cadre (`qpt`, 217): the active record moves to the leavers,
// the leaving event is numbered, the post is given back to the cadre counts
// and the change message (code 5) is queued, all in one unit of work; the
// notification e-mails go out only once it is committed.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "frame/lookups.h"
#include "frame/mailgnd.h"
#include "frame/outbox.h"
#include "frame/screen_registry.h"
#include "person/person_form.h"
#include "person/qpr.h"

class QComboBox;
class QLabel;

namespace person {

// The move tests the group its menu item is offered by (add, change or delete of group 6).
inline constexpr int leaving_rights_group = 6;

// What the clerk enters about the leaving.
struct LeavingEvent {
  QDate AYR_TAR;
  qint64 SEB_KOD = 0;  // 0: no reason chosen
  QString ACIK;        // the reason's text, 30 characters
  QString ADRES;
};

// The message of a leaving: the record as loaded, its identity numbers and the reason.
struct LeaverMessage {
  CadreMessage c;
  qint64 SEB_KOD = 0;
};
const frame::outbox::Layout<LeaverMessage>& leaver_outbox_layout();  // code 5, 29 fields

// The union line: the first membership that has started and not ended by `today`.
QString union_line(db::Database& db, qint64 sic_num, const QDate& today);
// The disability line of the last psak row read.
QString disability_line(db::Database& db, qint64 sic_num);

enum class LeaveEnd {
  kept,     // refused or failed: the form keeps the person
  shown,    // moved: the screen still shows the person
  cleared,  // a move without event: the form empties itself
  closed,   // the screen closes
};

struct LeaveResult {
  int status = -1;  // 0 when committed
  LeaveEnd end = LeaveEnd::kept;
  qint64 AYR_NUM = 0;                      // the number the event got
  std::vector<frame::MailArgs> mails;      // to send now that the move is committed
};

// "Terk Aktar" after Yes to the question. Every refusal and failure has been
// shown; on a failure nothing is stored.
LeaveResult leave_cadre(db::Database& db, const frame::LoginState& state, const schema::Fpkad& loaded,
                        const LeavingEvent& event, const frame::outbox::PayloadContext& context = {});

class QptScreen : public PersonForm {
  Q_OBJECT
 public:
  explicit QptScreen(frame::ScreenContext& context, QWidget* parent = nullptr);
  LeavingEvent leaving_event() const;
  QPushButton* move_button() const { return accept_button(); }

 protected:
  bool offers_new_person() override { return false; }
  void person_read(bool found) override;
  void cleared() override;
  void accept_pressed() override;
  void delete_pressed() override {}

 private:
  void show_texts();
  frame::Lookups lookups();

  frame::ScreenContext own_;
  QLabel *adsoy_ = nullptr, *cal_adi_ = nullptr, *kad_adi_ = nullptr, *gor_adi_ = nullptr, *esk_adi_ = nullptr,
         *kad_unv_adi_ = nullptr, *esk_kad_unv_adi_ = nullptr, *gor_unv_adi_ = nullptr, *esk_gor_unv_adi_ = nullptr,
         *sendika_ = nullptr, *ozur_ = nullptr, *ayr_num_ = nullptr, *user_ = nullptr, *date_ = nullptr;
  QLineEdit *ayr_tar_ = nullptr, *seb_kod_ = nullptr, *acik_ = nullptr, *adres_ = nullptr;
  QComboBox* reasons_ = nullptr;
  QPushButton* specialisation_ = nullptr;
};

void qpt(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
