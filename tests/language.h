#pragma once
// A test's texts and pictures in another language, chosen as the program chooses it: LANGUAGE under
// the C.UTF-8 locale (the C locale ignores LANGUAGE), with the catalogues of this build; German
// again when the value goes.
#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/translation.h"

class Language {
public:
    explicit Language(const char* language) {
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        platform::chooseLanguage(ZELMO_TEST_CATALOGUES);
    }
    ~Language() {
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        // A change of locale also makes gettext forget what it looked up.
        std::setlocale(LC_MESSAGES, "C");
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
};
