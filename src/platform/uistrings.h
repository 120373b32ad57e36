#pragma once
// String-table texts for display: the built-in French text of an id, passed through the
// installed translators (context "StringTable", the French text as source), then formatted.
#include <QString>
#include <QStringList>

QString UiString(int id);
// "%s", "%d" and "%i" take the arguments in order; "%%" gives "%". Nothing else is read.
QString UiFormat(int id, const QStringList& args);
