/*
 * Builds the two field layouts that turn a service record message into an outbox row, one for adds
 * and changes and one for deletes. Both start from the same list of 23 fields, whose order is the
 * message format; the first then gains the two old dates. Each entry holds an accessor that reads
 * its value from the message when the layout is applied, so the layouts keep no row data and can
 * be shared.
 */
#include "frame/service_record_outbox.h"

namespace frame {

namespace {

using F = outbox::Fields<ServiceRecordMessage>;
using M = ServiceRecordMessage;

// Captures only the member pointer and returns the value by copy, so the accessor stays usable
// after this call.
template <class T>
auto of(T schema::Sicoz::*member) {
  return [member](const M& m) { return m.row.*member; };
}
auto as_number(qint64 schema::Sicoz::*member) {
  return [member](const M& m) { return double(m.row.*member); };
}
auto as_number(double schema::Sicoz::*member) {
  return [member](const M& m) { return m.row.*member; };
}

// Fields 1 to 23; the delete pads the workplace and leaves the HITAP number out.
outbox::Layout<M> common_fields(bool deleting) {
  // The trim_so_far entries take no field number: without them KON_TAR is field 14, the HITAP
  // number 15 and XSEB_KOD 23.
  return {
      F::text(&M::tc_11),
      F::number(as_number(&schema::Sicoz::TTAR)),
      F::date(of(&schema::Sicoz::BAS_TAR)),
      F::date(of(&schema::Sicoz::BIT_TAR)),
      F::trim_so_far(),
      F::number(as_number(&schema::Sicoz::EME_DER)),
      F::number(as_number(&schema::Sicoz::EME_GOS)),
      F::number(as_number(&schema::Sicoz::EME_KAD)),
      deleting ? F::padded(of(&schema::Sicoz::ONC_YER), 60) : F::text(of(&schema::Sicoz::ONC_YER)),
      F::clipped(of(&schema::Sicoz::SIN_ADI)),
      F::trim_so_far(),
      F::number(as_number(&schema::Sicoz::KAD_DER)),
      F::number(as_number(&schema::Sicoz::KAZ_DER)),
      F::number(as_number(&schema::Sicoz::KHA_GOS)),
      F::number(as_number(&schema::Sicoz::KAZ_KAD)),
      F::date(of(&schema::Sicoz::KON_TAR)),
      F::trim_so_far(),
      deleting ? F::empty()
               : outbox::Field<M>{outbox::Encoding::text,
                                  [](const M& m) {
                                    // Both branches yield a QVariant holding text, since the field
                                    // is encoded as text even when empty.
                                    return m.hitap_number ? QVariant(outbox_number(double(m.row.HKAY_NUM)))
                                                          : QVariant(QString());
                                  },
                                  0,
                                  {}},
      F::number(as_number(&schema::Sicoz::GOR_DER)),
      F::number(as_number(&schema::Sicoz::KHA_GOS)),
      F::number(as_number(&schema::Sicoz::GOR_KAD)),
      F::clipped(&M::tc_11),
      F::trim_so_far(),
      F::empty(),
      F::number(as_number(&schema::Sicoz::UNV_KOD)),
      F::empty(),
      F::number(as_number(&schema::Sicoz::XSEB_KOD)),
  };
}

}  // namespace

const outbox::Layout<ServiceRecordMessage>& service_record_layout() {
  static const outbox::Layout<M> layout = [] {
    auto l = common_fields(false);
    // Fields 24 and 25, which must follow the common 23.
    l.push_back(F::date(&M::old_start));
    l.push_back(F::date(&M::old_end));
    return l;
  }();
  return layout;
}

const outbox::Layout<ServiceRecordMessage>& service_record_delete_layout() {
  static const outbox::Layout<M> layout = common_fields(true);
  return layout;
}

}  // namespace frame
