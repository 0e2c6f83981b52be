#pragma once
// The Tab key visits a window's controls in the order of its definition, as the form
// library's tab order does: the controls of each container in the order they were
// defined, and a container's controls where the container stands. Qt instead puts a
// control at the end of its window's chain when it is made, so a panel filled in after
// its window was defined, or a radio item made anew, would come last.

#include <QList>

class QWidget;

// Orders the Tab stops of the whole window as its definition does.
void FollowDefinitionTabOrder(QWidget* window);
// Puts one control made after its window was ordered at its place in the definition.
void PlaceInTabOrder(QWidget* control);
// Puts controls made one after another (a rebuilt group's items) at their place, in the
// order given, in one pass: the place is looked up once, not for each control.
void PlaceInTabOrder(const QList<QWidget*>& controls);
