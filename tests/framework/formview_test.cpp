// The static texts of every form: one with a mnemonic shows it underlined, never the '&',
// which a label does only as the label of a control.
#include "framework/formview.h"

#include "forms/formtemplate.h"

#include <QKeySequence>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(FormView, EveryStaticTextWithAMnemonicShowsItInEveryForm)
{
    int mnemonics = 0;
    for (const halden::FormTemplate* form : halden::AllFormTemplates()) {
        CFormView view(*form);
        for (QLabel* label : view.FormPage()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (QKeySequence::mnemonic(label->text()).isEmpty())
                continue;
            ++mnemonics;
            EXPECT_NE(label->buddy(), nullptr) << "form " << form->id << ": " << label->text().toStdString();
        }
    }
    EXPECT_GT(mnemonics, 0);
}

} // namespace
