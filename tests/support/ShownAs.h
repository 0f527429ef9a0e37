#pragma once

#include <QWidget>

#include <stdexcept>
#include <string>

// The window a scripted step was handed, as the window class W the test
// expects to be shown; throws, failing the test, when another was shown.
//
//     modal.then([](QWidget &window) { ShownAs<TfrmLogo>(window).btnApplica->click(); });
template <class W>
W &ShownAs(QWidget &window)
{
    auto *shown = qobject_cast<W *>(&window);
    if (!shown) {
        throw std::runtime_error(std::string("the window shown is a ") + window.metaObject()->className()
                                 + ", not a " + W::staticMetaObject.className());
    }
    return *shown;
}
