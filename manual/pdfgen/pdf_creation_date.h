#pragma once

#include <string>

// The PDF with the day of its creation stamp set to day ("YYYY-MM-DD") at midnight, in place:
// the stamp keeps its length, so no offset moves. Two builds of one source then write the
// same bytes. Throws std::runtime_error when the PDF has no stamp or day is no date.
std::string WithCreationDay(std::string pdf, const std::string& day);
