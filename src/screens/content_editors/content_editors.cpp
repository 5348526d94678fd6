/*
 * Finds a content category, makes its editor and shows it in the window that belongs to the
 * editor's table. A modal form is run here and dies with this function; any other is handed over
 * to the desktop, which then owns it.
 */
#include "screens/content_editors/content_editors.h"

#include "core/content/category_search.h"
#include "core/content/editors.h"
#include "screens/content_editors/editor_form.h"
#include "screens/shell/desktop.h"

namespace yp {

bool editCategory(Desktop& desktop, const QString& whichdbf, const QString& lcWhichYear)
{
    const Session& session = desktop.session();
    const std::optional<Category> category = seekCategory(session, whichdbf);
    if (!category)
        return false;

    std::unique_ptr<ContentEditor> editor = makeContentEditor(session, category->dbfname);
    // Taken before the next line moves the editor into the form.
    const EditorWindow window = editorWindow(editor->rules().table);
    auto form = std::make_unique<EditorForm>(desktop, std::move(editor), window, category->heading(), lcWhichYear);
    if (window.modal)
        form->runModal();
    else
        desktop.openBeside(std::move(form));
    return true;
}

} // namespace yp
