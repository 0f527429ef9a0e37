#pragma once

#include <QString>

// Who makes the program and how to reach them: the web site the start menu
// and the about window open, and the mail link of the information window.
namespace Maker {

// The product and its maker, as the about window's caption names them.
QString ProductName();  // "Tecnodesk"
QString Name();         // "Lampadinerosso"

QString WebAddress();   // "https://www.tecnodesk.example"
QString MailAddress();  // "info@tecnodesk.example"

// The target the information window hands to the desktop: in double quotes,
// "mailto:" and the mail address with a subject and a first line already
// written. Subject and body are given as they read, spaces included; the
// opener makes a valid link of them.
QString MailLink();

}  // namespace Maker
