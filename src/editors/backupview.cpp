// The backup switch editor: one fixed line.
#include "editors/backupview.h"

#include "editors/editortable.h"

CBackupView::CBackupView(QWidget* parent) : CInputView(1930, parent) {}

int CBackupView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CBackupView::Store() { StoreLine(halden::BackupForm::Format(), m_type); }
