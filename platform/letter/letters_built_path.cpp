// Where the build put the packed letter templates: used when neither the code
// table nor the settings name a folder that holds them (a program run from the build tree).
#include <QString>

namespace letter {

QString built_templates_folder() {
#ifdef PERSONEL_BUILT_LETTERS
  return QStringLiteral(PERSONEL_BUILT_LETTERS);
#else
  return {};
#endif
}

}  // namespace letter
