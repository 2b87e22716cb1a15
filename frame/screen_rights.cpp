#include <QHash>

#include "frame/screen_registry.h"

namespace frame {

namespace {

// The flags that let each screen open, from the screen list (the open flag of the groups the
// screen tests) and from the program list (the flags of the menu items and popup entries that
// open it). A screen this table does not name never opens: a new screen must be declared here.
QHash<QString, OpenRight> declared_rights() {
  using G = std::vector<int>;
  const OpenRight free{{}, {}, true};
  return {
      // cadres and reference tables
      {"kadro", {G{1}, {}}},
      {"katelist", {G{1, 45}, {231}}},
      {"kadhata", {G{1}, {236}}},
      {"kadroakt", {G{1}, {175}}},
      {"serkont", {G{1}, {234}}},
      {"hizmet", {G{2}, {227}}},
      {"unvan", {G{3}, {229}}},
      {"kodlar", {G{24}, {237}}},
      {"hickod", {G{24}, {230}}},
      {"fser", {G{33}, {}}},
      {"bd", {G{42}, {228}}},
      {"pdef", {G{45}, {235}}},
      {"pekgos", {G{54}, {240}}},
      {"pude", {G{51}, {156}}},
      {"m_tahak", {G{4, 5, rights_group::salary}, {}}},
      {"m_sabit", {G{rights_group::salary}, {}}},
      // person records
      {"qpr", {G{4, 45}, {212}}},
      {"pnk", {G{5}, {211}}},
      {"cuzdan", {G{5}, {210}}},
      {"kimgos", {G{5, 4}, {211, 212}}},
      {"qterk", {G{6}, {218}}},
      {"qpt", {G{6}, {217}}},
      {"terkgos", {G{6}, {218}}},
      {"egitek", {G{7}, {220}}},
      {"sicoz", {G{7, 8}, {223}}},
      {"sicopr", {G{7}, {173}}},
      {"sicdok", {G{7}, {173}}},
      {"fisci", {G{7, rights_group::fisci_workers}, {254}}},
      {"qonce", {G{8}, {223, 173}}},
      {"dil", {G{9}, {190}}},
      {"fsen", {G{10}, {193}}},
      {"asker", {G{11, 13}, {219}}},
      {"ayri", {G{12}, {188}}},
      {"borc", {G{13}, {186}}},
      {"fcez", {G{14}, {145}}},
      {"cezdis", {G{14}, {145}}},
      {"grv", {G{15}, {201}}},
      {"qidgor", {G{16}, {10}}},
      {"fiht", {G{17}, {192}}},
      {"izin", {G{18}, {182}}},
      {"dernek", {G{21}, {187}}},
      {"kurs", {G{22}, {184}}},
      {"folsic", {G{23}, {195}}},
      {"fist", {G{25}, {183}}},
      {"tophiz", {G{11, 13, 18, 25, 34}, {226}}},
      {"mustafi", {G{26}, {189}}},
      {"sakinca", {G{27}, {191}}},
      {"psevk", {G{28}, {197}}},
      {"qfsic", {G{29}, {194}}},
      {"fsb", {G{34}, {196}}},
      {"miskad", {G{35}, {214}}},
      {"mk", {G{35}, {215}}},
      {"eusr", {G{36}, {222}}},
      {"meusrst", {G{36}, {147}}},
      {"fiskim", {G{38}, {224}}},
      {"mispnk", {G{40}, {216}}},
      {"psak", {G{41}, {198}}},
      {"fpbd", {G{43}, {185}}},
      {"pakr", {G{46}, {221}}},
      {"ptpkad", {G{47}, {213}}},
      {"pgor13b", {G{49}, {202}}},
      {"pprf", {G{50}, {148}}},
      {"fsenaid", {G{56}, {242}}},
      {"sicrez", {G{57}, {}}},
      {"tzmnt", {G{60}, {253}}},
      {"eimz", {G{rights_group::eimz}, {246}}},
      {"kadtlp", {G{rights_group::kadtlp}, {244}}},
      {"prv", {G{44}, {199}}},
      {"fkar", {G{19}, {15}}},
      {"fkarolr", {G{19}, {}}},
      {"aktete", {{}, {13}}},
      {"boskarar", {{}, {14}}},
      {"grvkis", {G{15}, {}}},
      {"qgorev", {G{4, 7, 15}, {}}},
      {"ast", {G{4, 5, 7, 11}, {}}},
      {"evgel", {G{30}, {}}},
      {"evgid", {G{31}, {}}},
      {"evkar", {G{32}, {}}},
      {"petk", {G{48}, {}}},
      {"sozkar", {{}, {158}}},  // the menu item's flag; the register tests only its delete flag
      {"hitpud", {G{58}, {}}},
      {"hitmah", {G{59}, {}}},
      {"idadef", {G{45}, {}}},
      {"ataaka", {G{45}, {153}}},
      {"ataida", {G{45}, {152}}},
      {"yakkar", {G{rights_group::yakkar_yidkar}, {}}},
      {"yidkar", {G{rights_group::yakkar_yidkar}, {}}},
      {"hizal", {{}, {245}}},
      {"eksik", {{}, {225}}},
      {"dmsr", {{}, {180}}},
      {"faksicoz", {{}, {239}}},
      {"istirak", {{}, {12}}},
      {"kidsrhs", {{}, {19}}},
      {"oesr", {{}, {179}}},
      {"gen55", {{}, {57}}},
      {"riko", {{}, {30}}},
      {"akddef", {{}, {32}}},
      {"akddeftu", {{}, {150}}},
      {"bollst", {{}, {23}}},
      {"tlf", {{}, {241}}},
      {"akdter", {{}, {40}}},
      {"dtd", {{}, {18}}},
      {"tekoli", {{}, {35}}},
      {"gordok", {{}, {46}}},
      {"idater", {{}, {38}}},
      {"akterlst", {{}, {8}}},
      {"xidater", {{}, {39}}},
      {"itd", {{}, {36}}},
      {"itdyil", {{}, {37}}},
      {"yenter", {{}, {50}}},
      // academic cadre distributions
      {"gen112", {{}, {96}}},
      {"gen113", {{}, {97}}},
      {"gen112e", {{}, {96}}},
      {"cetvel1", {{}, {109}}},
      {"gen11z", {{}, {175}}},
      {"dilo2", {{}, {84}}},
      {"akdgra", {{}, {106}}},
      {"bkf", {{}, {95}}},
      {"gen145", {{}, {58}}},
      {"gen144", {{}, {100}}},
      {"gen30", {{}, {63}}},
      {"unsider3", {{}, {64}}},
      {"unvder", {{}, {65}}},
      {"undedb", {{}, {66}}},
      {"unsider", {{}, {67}}},
      {"unsider2", {{}, {68}}},
      {"sayceta", {{}, {101}}},
      {"saycetb", {{}, {102}}},
      {"saycetc", {{}, {103}}},
      {"gen44b", {{}, {62}}},
      {"kadharek", {{}, {85}}},
      {"gen11", {{}, {98}}},
      {"gen21", {{}, {99}}},
      {"gen60", {{}, {59}}},
      {"gen35", {{}, {104}}},
      {"unvder2", {{}, {105}}},
      {"gen3", {{}, {69}}},
      {"gen32", {{}, {70}}},
      {"gen4", {{}, {71}}},
      {"sinhizde", {{}, {34}}},
      // education of staff
      {"egicin", {{}, {94}}},
      {"memeg", {{}, {93}}},
      {"ek10", {{}, {90}}},
      {"egisin", {{}, {251}}},
      {"gen6", {{}, {72}}},
      {"idagra", {{}, {33}}},
      // headcounts by sex
      {"cinbir", {{}, {53}}},
      {"fakcin", {{}, {205}}},
      {"fbircin", {{}, {206}}},
      {"akdyas", {{}, {92}}},
      {"gen147", {{}, {112}}},
      // staff education lists
      {"gen7", {{}, {73}}},
      {"gen8", {{}, {74}}},
      {"gen15", {{}, {110}}},
      {"ogrhiz", {{}, {28}}},
      // headcount and education lists
      {"fakegi", {{}, {75}}},
      {"maho", {{}, {44}}},
      // staff lists of the headcount reports
      {"dogyer", {{}, {22}}},
      {"egicindu", {{}, {24}}},
      {"egihiztr", {{}, {29}}},
      {"maho2", {{}, {45}}},
      // title, degree and age counts
      {"udbb", {{}, {76}}},
      {"usekdb", {{}, {252}}},
      {"yasbul", {{}, {42}}},
      {"yasmem", {{}, {91}}},
      // the rights editors, also in the menu's user section (flag 173)
      {"phak", {G{37}, {}}},
      {"vthak", {G{37}, {173}}},
      {"prghak", {G{37}, {173}}},
      {"perprghk", {G{37}, {173}}},
      {"user", {{}, {173}}},
      // The letters of the YAZI menu: the menu item decides (whole-university staff); the
      // window tests no right but its popup entries'.
      {"gby", free},
      {"gbyh", free},
      {"yazsab", free},
      {"bosyaz", free},
      {"tebrik", free},
      {"sicilbil", free},
      {"senato", free},
      {"istifa", free},
      {"istolur", free},
      {"docolr", free},
      {"docbel", free},
      {"uzegi", free},
      {"evlilik", free},
      {"soydeg", free},
      {"biled", free},
      {"teblig", free},
      {"degcet", free},
      {"gayr", free},
      {"muvaf", free},
      {"sicdos", free},
      {"imame", free},
      {"ucizol", free},
      {"yiy", free},
      {"grv13ba", free},
      {"grv13bi", free},
      {"ilkesol", free},
      {"vekgorol", free},
      {"askbir", free},
      {"emek", free},
      {"senuye", free},
      {"ek4form", free},
      {"hizcethk", free},
      {"sskhizhk", free},
      {"sighiz", free},
      {"ssktah", free},
      {"hpasport", free},
      {"pasport3", free},
      // the outbox
      {"pog", {{}, {250}}},
      // Tools of the menu's user (173) and special (175) sections, which have no flag of their own.
      {"fsbsic", {{}, {173}}},
      {"asksic", {{}, {173}}},
      {"ekgoshes", {{}, {173}}},
      {"akrakt", {{}, {175}}},
      {"aktar", {{}, {175}}},
      {"hicakt", {{}, {175}}},
      {"unvakt", {{}, {175}}},
      // moving data into the assignment tables: the add flag is tested at the steps
      {"grvakt", {G{15}, {175}}},
      {"p13bakt", {G{49}, {175}}},
      {"kimkim", {{}, {175}}},
      {"mailgnd", {{}, {175}}},
      {"pnkkont", {{}, {175}}},
      {"sicnumko", {{}, {175}}},
      {"ver", {{}, {175}}},
      // Screens that open without a right of their own: the finder and the directory, look-up
      // aids that many screens offer and that change nothing; the user's own rights and password.
      {"perbul", free},
      {"perhak", free},
      {"fihrist", free},
      {"change_own_password", free},
  };
}

}  // namespace

const OpenRight* open_right(const QString& procedure) {
  static const QHash<QString, OpenRight> rights = declared_rights();
  auto it = rights.constFind(procedure);
  return it == rights.constEnd() ? nullptr : &*it;
}

bool may_open_screen(const Rights& rights, const QString& procedure) {
  const OpenRight* r = open_right(procedure);
  if (!r) return false;
  if (r->free) return true;
  for (int g : r->groups)
    if (rights.may_open(g)) return true;
  for (int k : r->programs)
    if (rights.program(k)) return true;
  return false;
}

}  // namespace frame
