# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the program ships: one code per line, each with its file
# zerkel_<code>.ts in this folder. To add a language, add its code here and
# build the target zerkel_lupdate, which writes the new file with every text
# to translate (the test Translations.Fresh fails until each is translated).
set(ZERKEL_LANGUAGES
  de
  es
  fr
  it
  ja
  nl
  pl
  pt_BR
  ru
  zh_CN
)
