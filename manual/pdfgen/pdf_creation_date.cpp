/*
 * Sets a PDF's creation stamp to the given day at midnight by overwriting the digits after the
 * first "/CreationDate (D:", keeping the byte count so that no offset in the file moves.
 */
#include "manual/pdfgen/pdf_creation_date.h"

#include <cctype>
#include <stdexcept>

namespace {

// "YYYY-MM-DD" as the PDF date's "YYYYMMDD".
std::string DateDigits(const std::string& day) {
    const bool shaped = day.size() == 10 && day[4] == '-' && day[7] == '-';
    std::string digits;
    for (char c : day)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (!shaped || digits.size() != 8) throw std::runtime_error("'" + day + "' is no date");
    return digits;
}

} // namespace

std::string WithCreationDay(std::string pdf, const std::string& day) {
    const std::string key = "/CreationDate (D:";
    const std::size_t at = pdf.find(key);
    if (at == std::string::npos) throw std::runtime_error("the PDF has no creation date");
    const std::size_t start = at + key.size();
    std::size_t end = start;
    while (end < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[end])))
        ++end;
    const std::string stamp = DateDigits(day) + "000000";
    // The existing run of digits must be exactly fourteen long, so the replacement neither leaves
    // old digits behind nor overwrites what follows them.
    if (end - start != stamp.size())
        throw std::runtime_error("the PDF's creation date is not YYYYMMDDHHmmSS");
    pdf.replace(start, stamp.size(), stamp);
    return pdf;
}
