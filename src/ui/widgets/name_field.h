#pragma once

class QLineEdit;

// Keeps a line edit to what a company name may be: at most CompanyName::MAX_LENGTH whole
// characters (an emoji is never cut in half) and no control characters. Text typed or pasted
// beyond the bound is cut where it goes in, as a field's maximum length cuts it.
void bound_to_company_name(QLineEdit* edit);
