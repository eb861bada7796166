// CMyPropertyPage4: the Conjuror's step 4: the files to distribute, a sorted list of full paths.
#pragma once

#include "generators/dialogs/mypropertypage.h"

#include <vector>

class QListWidget;

class CMyPropertyPage4 : public CMyPropertyPage {
    Q_OBJECT
public:
    CMyPropertyPage4();

    // The list's entries in list order: sorted without regard to case.
    std::vector<std::string> Entries() const;
    QListWidget* FileList() const { return m_fileList; }

    void OnAddFiles();
    void OnDeleteFiles();

    // Filled at Finish: the list's entries.
    std::vector<std::string> m_files;

protected:
    void OnCommand(int id) override;
    bool Validate() override;

private:
    QListWidget* m_fileList;
};
