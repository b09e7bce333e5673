#pragma once

#include <QListView>

class QStringListModel;

namespace Korvane {

// A read-only text of any length, shown line by line: only the lines in sight are laid out, so that
// tens of thousands of lines show at once. The text breaks into lines where a plain text box breaks
// it (a line feed, a carriage return with or without one, a line or paragraph separator); a line
// wider than the view scrolls sideways. Lines are chosen whole, and Copy puts the chosen ones on the
// clipboard.
class LinesView : public QListView
{
    Q_OBJECT

public:
    explicit LinesView(QWidget* parent = nullptr);

    // The text, its lines joined by line feeds.
    QString toPlainText() const;
    void setPlainText(const QString& text);
    // Adds the text at the end, as typed there: its first line goes on at the end of the last line.
    void appendText(const QString& text);
    void clear();

signals:
    void textChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showLines(QStringList lines);

    QStringListModel* m_model;
    QStringList m_lines;
};

} // namespace Korvane
