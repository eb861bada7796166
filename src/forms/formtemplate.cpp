// The forms table: the registered families, searched by form id.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using FormFamily = std::span<const FormTemplate> (*)();

// The same list that declares the families in the header expands here to function pointers, so its
// line order is the search order.
constexpr FormFamily kFamilies[] = {
#define FORM_FAMILY(family) family,
#include "forms/formfamilies.inc"
#undef FORM_FAMILY
};

} // namespace

// Should two forms share an id, the first one in family order wins.
const FormTemplate* FindFormTemplate(int id)
{
    for (FormFamily family : kFamilies)
        for (const FormTemplate& form : family())
            if (form.id == id)
                return &form;
    return nullptr;
}

std::vector<const FormTemplate*> AllFormTemplates()
{
    std::vector<const FormTemplate*> forms;
    // The pointers refer to the families' own tables, not to copies.
    for (FormFamily family : kFamilies)
        for (const FormTemplate& form : family())
            forms.push_back(&form);
    return forms;
}

} // namespace halden
