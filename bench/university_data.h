#pragma once
// The fixed material of the synthetic university: its unit tree, titles,
// reason codes, names, places and schools. Only the generator reads it.
#include <vector>

namespace demo::data {

enum class UnitKind { Rectorate, Hospital, Faculty, Institute, School, Vocational, Centre };

// Which mix of non-academic titles works in a unit.
enum class Profile {
  None, Office, DeanOffice, Lab, Clinic, HospitalOffice, Technical, It, Library, Legal, Security, HealthCentre, Pharmacy
};

// Where a person's education was, for the education rows.
enum class Field {
  Own,  // academic staff: the field of their department
  Office, Nurse, Midwife, HealthTech, Medicine, Dentistry, Pharmacy, Engineering, Architecture, Computing,
  Technician, Law, Library, Psychology, Social, Nutrition, Physio, Science, Support, Security
};

// Highest education a title asks for, as a mix.
enum class Edu {
  Senior,            // doctorate (medical speciality in medicine, art proficiency in arts)
  Lecturer,          // master, some doctorates
  ResearchAssistant, // bachelor, some master
  Bachelor, BachelorPlus, Associate, HighSchool, Primary, Medical, Specialist, Nursing
};

struct SubDecl {
  const char* name;  // academic units: without "Bölümü"
  Profile profile = Profile::None;
  int weight = 0;  // share of non-academic staff
  // Departments: "name" or "name|branch|branch..." (science branches of fbd).
  std::vector<const char*> abds = {};
};

struct UnitDecl {
  int ana;
  const char* name;
  const char* short_name;
  UnitKind kind;
  int uni = 1;
  bool active = true;
  int academic_weight = 0;  // share of academic staff per department
  int office_weight = 0;    // share of non-academic staff in the main unit's own office
  bool labs = false;        // departments employ technicians
  std::vector<SubDecl> subs = {};
};

struct TitleDecl {
  int code;
  const char* service_class;  // SIN_ADI
  const char* name;
  const char* short_name;
  int xyz;  // list group and order
  int in_use;
  int union_bar;
  int degree_min, degree_max;
  Edu edu;
  Field field;
  int service_min, service_max;  // years in service of holders
};

struct ReasonDecl {
  int code;
  const char* text;
  int academic, administrative, needs_start, needs_end, kind;
};

struct WeightedTitle {
  int code;
  int weight;
};

const std::vector<UnitDecl>& units();
const std::vector<TitleDecl>& titles();
const std::vector<ReasonDecl>& reasons();
const std::vector<WeightedTitle>& profile_titles(Profile p);

const std::vector<const char*>& male_names();
const std::vector<const char*>& female_names();
const std::vector<const char*>& surnames();
const std::vector<const char*>& provinces();
const std::vector<const char*>& districts();
const std::vector<const char*>& neighbourhoods();
const std::vector<const char*>& streets();
const std::vector<const char*>& universities();
const std::vector<const char*>& foreign_universities();
const std::vector<const char*>& banks();
const std::vector<const char*>& private_employers();
const std::vector<const char*>& public_employers();
const std::vector<const char*>& spouse_employers();
const std::vector<const char*>& garrisons();

// Bachelor's studies of a field: faculty and department pairs.
struct Study {
  const char* faculty;
  const char* department;
};
const std::vector<Study>& bachelor_studies(Field f);
// Two-year programmes of a field (empty when the field has none).
const std::vector<const char*>& associate_programmes(Field f);

}  // namespace demo::data
