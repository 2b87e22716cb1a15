#pragma once
// The blank numbered letter: a correctly numbered letter with its subject,
// initials and footer, its body left to be written. The file-plan row is picked,
// not fixed. Either a document from its template or a printed letterhead page.
#include <QString>

#include "frame/screen_registry.h"
#include "letters/letterhead.h"
#include "platform/letter/letter.h"

namespace letters {

// A prefix-list pick: the entry's first 23 characters with their blanks, then the
// file-plan code directly, then the person's bracketed number.
QString bosyaz_prefix_number(const QString& entry, const QString& file_plan_code, qint64 sic_num);
// A file-plan pick: the current entry's first 23 characters clipped, then the code
// directly, then the person's bracketed number.
QString bosyaz_plan_number(const QString& entry, const QString& file_plan_code, qint64 sic_num);
// An accepted registry number: the number it gives replaces a bracketed one already
// at the end, so a second person does not pile up behind the first.
QString with_registry_number(const QString& number, qint64 sic_num);

letter::Form bosyaz_form();

void bosyaz(frame::ScreenContext& context);

}  // namespace letters
