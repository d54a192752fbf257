/*
 * Declares a QMainWindow subclass whose constructor takes an optional Qt parent.
 */
#pragma once
#include <QMainWindow>
namespace mirelto {
class TMireltoMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMireltoMainForm(QWidget* parent = nullptr);
};
}
