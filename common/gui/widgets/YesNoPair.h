#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QAbstractButton;

namespace Korvane {

// A question answered by two check boxes, Yes and No. A user's click on either box (mouse or space
// bar) toggles it, and the other box then takes the opposite state, so that after the first click
// exactly one is checked and each later click switches the answer. Boxes set by code take exactly
// the states set.
class YesNoPair : public QObject
{
    Q_OBJECT

public:
    YesNoPair(QAbstractButton* yes, QAbstractButton* no, QObject* parent = nullptr);

    QAbstractButton* yes() const { return m_yes; }
    QAbstractButton* no() const { return m_no; }

    bool isAnswered() const;
    // True for Yes, false for No, none while unanswered; Yes wins should code check both.
    std::optional<bool> answer() const;
    // Sets the boxes by code: Yes, No, or neither checked.
    void setAnswer(std::optional<bool> answer);
    void setEnabled(bool enabled);
    // Names the boxes for assistive technology as the answers to the question of the number: "Yes to
    // question 1" and "No to question 1", each described by the question's text.
    void nameAnswers(int number, const QString& question);

signals:
    // After a user's click has been answered by the other box.
    void answered();

private:
    void follow(QAbstractButton* clicked, QAbstractButton* other);

    QAbstractButton* m_yes;
    QAbstractButton* m_no;
};

} // namespace Korvane
