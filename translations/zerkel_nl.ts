<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>CalcError</name>
    <message>
        <source>This is not expression</source>
        <translation>Dit is geen uitdrukking</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Syntaxisfout</translation>
    </message>
    <message>
        <source>Except )</source>
        <translation>Sluithaakje &apos;)&apos; verwacht</translation>
    </message>
    <message>
        <source>Expression too deeply nested</source>
        <translation>Uitdrukking te diep genest</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Drijvendekommadeling door nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Drijvendekommaoverloop</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Gehele deling door nul</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is geen geldige drijvendekommawaarde</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Fout bij het lezen van de gegevens voor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Fout bij het schrijven van de gegevens voor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Het klembord kan niet worden geopend</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desk, scientific and programmer&apos;s calculator that keeps each result in a pocket.</source>
        <translation>Rekenmachine voor kantoor, wetenschap en programmeurs, met een resultatenlijst die elke uitkomst bewaart.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Print the name and version and end.</source>
        <translation>Naam en versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Typ &apos;%1 --help&apos; voor meer informatie.</translation>
    </message>
</context>
<context>
    <name>CustomButtons</name>
    <message>
        <source>Custom button %1</source>
        <translation>Eigen toets %1</translation>
    </message>
    <message>
        <source>, not programmed yet: pressing it offers to fill it</source>
        <translation>, nog niet geprogrammeerd: indrukken biedt aan hem te programmeren</translation>
    </message>
    <message>
        <source>formula </source>
        <translation>formule </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Hint%1</source>
        <translation>Tip%1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop added to an error message that has none</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Unable to activate help</source>
        <translation>De help kan niet worden geopend</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zerkel Help</source>
        <translation>Zerkel-help</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Helponderwerp</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Shows the list of topics</source>
        <translation>Toont de lijst met onderwerpen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Goes back to the topic shown before</source>
        <translation>Gaat terug naar het onderwerp dat eerder werd getoond</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Goes forward again to the topic left with Back</source>
        <translation>Gaat weer vooruit naar het onderwerp dat u met Terug hebt verlaten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Complex expression</source>
        <translation>Uitdrukking invoeren</translation>
    </message>
    <message>
        <source>Opens a dialog to type a whole expression and calculate it</source>
        <translation>Opent een dialoogvenster om een hele uitdrukking in te typen en te berekenen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Removes the last digit typed</source>
        <translation>Verwijdert het laatst getypte cijfer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>C: clears the number and the operation under way</source>
        <translation>C: wist het getal en de lopende bewerking</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>MC: sets the memory to 0</source>
        <translation>MC: zet het geheugen op 0</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Gedeeld door</translation>
    </message>
    <message>
        <source>/: divides by the next number</source>
        <translation>/: deelt door het volgende getal</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Vierkantswortel</translation>
    </message>
    <message>
        <source>Square root of the number on the display</source>
        <translation>Vierkantswortel van het getal op het display</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Geheugen oproepen</translation>
    </message>
    <message>
        <source>MR: shows the number in the memory</source>
        <translation>MR: toont het getal in het geheugen</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Maal</translation>
    </message>
    <message>
        <source>*: multiplies by the next number</source>
        <translation>*: vermenigvuldigt met het volgende getal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>%: the next number as a percentage of this one</source>
        <translation>%: het volgende getal als percentage van dit getal</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Geheugen opslaan</translation>
    </message>
    <message>
        <source>MS: puts the number on the display into the memory</source>
        <translation>MS: zet het getal op het display in het geheugen</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>-: subtracts the next number</source>
        <translation>-: trekt het volgende getal af</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Omgekeerde</translation>
    </message>
    <message>
        <source>1/X: one divided by the number on the display</source>
        <translation>1/X: één gedeeld door het getal op het display</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Geheugen optellen</translation>
    </message>
    <message>
        <source>M+: adds the number on the display to the memory</source>
        <translation>M+: telt het getal op het display op bij het geheugen</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Teken omkeren</translation>
    </message>
    <message>
        <source>+/-: changes the sign of the number on the display</source>
        <translation>+/-: keert het teken van het getal op het display om</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Starts the fraction of the number being typed</source>
        <translation>Begint het deel achter de komma van het getal dat u typt</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>+: adds the next number</source>
        <translation>+: telt het volgende getal op</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>=: completes the calculation and files the result in the pocket</source>
        <translation>=: voltooit de berekening en bewaart de uitkomst in de resultatenlijst</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hexadecimal digit A</source>
        <translation>Hexadecimaal cijfer A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Hexadecimal digit B</source>
        <translation>Hexadecimaal cijfer B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Hexadecimal digit C</source>
        <translation>Hexadecimaal cijfer C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hexadecimal digit D</source>
        <translation>Hexadecimaal cijfer D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Hexadecimal digit E</source>
        <translation>Hexadecimaal cijfer E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Hexadecimal digit F</source>
        <translation>Hexadecimaal cijfer F</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Remainder of the division by the next number, both rounded to integers</source>
        <translation>Rest van de deling door het volgende getal, beide afgerond op gehele getallen</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Bitwise OR with the next number</source>
        <translation>Bitsgewijze OR met het volgende getal</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Bitwise AND with the next number</source>
        <translation>Bitsgewijze AND met het volgende getal</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Bitwise exclusive OR with the next number</source>
        <translation>Bitsgewijze exclusieve OR met het volgende getal</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Rounds the number on the display to the nearest integer</source>
        <translation>Rondt het getal op het display af op het dichtstbijzijnde gehele getal</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faculteit</translation>
    </message>
    <message>
        <source>!: factorial of the number on the display</source>
        <translation>!: faculteit van het getal op het display</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>sin: in the angle unit chosen below</source>
        <translation>sin: in de hieronder gekozen hoekeenheid</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>cos: in the angle unit chosen below</source>
        <translation>cos: in de hieronder gekozen hoekeenheid</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>tan: in the angle unit chosen below</source>
        <translation>tan: in de hieronder gekozen hoekeenheid</translation>
    </message>
    <message>
        <source>ctan</source>
        <translation>ctan</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>ctan: in the angle unit chosen below</source>
        <translation>ctan: in de hieronder gekozen hoekeenheid</translation>
    </message>
    <message>
        <source>lg</source>
        <translation>lg</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Briggse logaritme</translation>
    </message>
    <message>
        <source>lg: logarithm to the base 10</source>
        <translation>lg: logaritme met grondtal 10</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natuurlijke logaritme</translation>
    </message>
    <message>
        <source>ln: logarithm to the base e</source>
        <translation>ln: logaritme met grondtal e</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e tot de macht x</translation>
    </message>
    <message>
        <source>e^x: e raised to the number on the display</source>
        <translation>e^x: e tot de macht van het getal op het display</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x tot de macht y</translation>
    </message>
    <message>
        <source>x^y: this number raised to the power of the next number</source>
        <translation>x^y: dit getal tot de macht van het volgende getal</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y tot de macht x</translation>
    </message>
    <message>
        <source>y^x: the next number raised to the power of this one</source>
        <translation>y^x: het volgende getal tot de macht van dit getal</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadraat</translation>
    </message>
    <message>
        <source>x^2: the number on the display squared</source>
        <translation>x^2: het kwadraat van het getal op het display</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Derde macht</translation>
    </message>
    <message>
        <source>x^3: the number on the display cubed</source>
        <translation>x^3: de derde macht van het getal op het display</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Haakje openen</translation>
    </message>
    <message>
        <source>(: starts a part that is calculated first</source>
        <translation>(: begint een deel dat eerst wordt berekend</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>arcsin: angle in the unit chosen below</source>
        <translation>arcsin: hoek in de hieronder gekozen eenheid</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>arccos: angle in the unit chosen below</source>
        <translation>arccos: hoek in de hieronder gekozen eenheid</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arctangens</translation>
    </message>
    <message>
        <source>arctan: angle in the unit chosen below</source>
        <translation>arctan: hoek in de hieronder gekozen eenheid</translation>
    </message>
    <message>
        <source>arcct</source>
        <translation>arcct</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arccotangens</translation>
    </message>
    <message>
        <source>arcct: angle in the unit chosen below</source>
        <translation>arcct: hoek in de hieronder gekozen eenheid</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritme met een grondtal</translation>
    </message>
    <message>
        <source>log: logarithm of the next number to the base of this one</source>
        <translation>log: logaritme van het volgende getal met dit getal als grondtal</translation>
    </message>
    <message>
        <source>Logarithm of x to the base y</source>
        <translation>Logaritme van x met grondtal y</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Absolute waarde</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Cosinus hyperbolicus</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <source>ctanh</source>
        <translation>ctanh</translation>
    </message>
    <message>
        <source>Hyperbolic cotangent</source>
        <translation>Cotangens hyperbolicus</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>PI: puts 3,14159265359 on the display</source>
        <translation>PI: zet 3,14159265359 op het display</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Haakje sluiten</translation>
    </message>
    <message>
        <source>): ends the part begun by the open parenthesis</source>
        <translation>): sluit het deel af dat met het openingshaakje begon</translation>
    </message>
    <message>
        <source>1/X</source>
        <translation>1/X</translation>
    </message>
    <message>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <source>x^y</source>
        <translation>x^y</translation>
    </message>
    <message>
        <source>y^x</source>
        <translation>y^x</translation>
    </message>
    <message>
        <source>x^2</source>
        <translation>x^2</translation>
    </message>
    <message>
        <source>x^3</source>
        <translation>x^3</translation>
    </message>
</context>
<context>
    <name>PlatformLimits</name>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows stay on top.</source>
        <translation>Niet beschikbaar onder Wayland: alleen de desktopomgeving bepaalt welke vensters bovenaan blijven.</translation>
    </message>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows the taskbar shows.</source>
        <translation>Niet beschikbaar onder Wayland: alleen de desktopomgeving bepaalt welke vensters de taakbalk toont.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zerkel is already running with the files in %1. This copy ends without changing them.</source>
        <translation>Zerkel draait al met de bestanden in %1. Dit exemplaar sluit af zonder ze te wijzigen.</translation>
    </message>
    <message>
        <source>Zerkel cannot make sure that no other copy uses the files in %1: the lock file %2 cannot be used (%3), and there is no session bus. This copy ends without changing them.</source>
        <translation>Zerkel kan niet nagaan of geen ander exemplaar de bestanden in %1 gebruikt: het vergrendelingsbestand %2 is niet bruikbaar (%3) en er is geen sessiebus. Dit exemplaar sluit af zonder ze te wijzigen.</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Over Zerkel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zerkel developers</source>
        <translation>Copyright © 2026 De ontwikkelaars van Zerkel</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Dit programma wordt geleverd ZONDER ENIGE GARANTIE. Het is vrije software: u mag het verder verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License, versie 3 of (naar uw keuze) een latere versie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read the license</source>
        <translation>Licentie lezen</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
</context>
<context>
    <name>TFormForEnterExpression</name>
    <message>
        <source>Enter complex expression</source>
        <translation>Uitdrukking invoeren</translation>
    </message>
    <message>
        <source>An expression with numbers, + - * / ^ %, parentheses and functions; OK puts its value on the display</source>
        <translation>Een uitdrukking met getallen, + - * / ^ %, haakjes en functies; OK zet de waarde ervan op het display</translation>
    </message>
    <message>
        <source>Calculates the expression</source>
        <translation>Berekent de uitdrukking</translation>
    </message>
    <message>
        <source>Opens the help on the mathematical functions</source>
        <translation>Opent de help over de wiskundige functies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt; For example: %1 &gt;</source>
        <extracomment>The example expression, between angle brackets, below the field.</extracomment>
        <translation>&lt; Bijvoorbeeld: %1 &gt;</translation>
    </message>
</context>
<context>
    <name>TFormForFillCustomButton</name>
    <message>
        <source>The text shown on the button</source>
        <translation>De tekst die op de toets staat</translation>
    </message>
    <message>
        <source>What the button calculates; the letter X stands for the number on the display</source>
        <translation>Wat de toets berekent; de letter X staat voor het getal op het display</translation>
    </message>
    <message>
        <source>The hint shown when the mouse rests on the button</source>
        <translation>De tip die verschijnt wanneer de muis op de toets rust</translation>
    </message>
    <message>
        <source>Opens the help on customizing buttons</source>
        <translation>Opent de help over het aanpassen van toetsen</translation>
    </message>
    <message>
        <source>Fill all fields</source>
        <translation>Vul alle velden in</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Opschrift</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TFormForPreferences</name>
    <message>
        <source>Puts the settings into effect and keeps the dialog open</source>
        <translation>Past de voorkeuren toe en houdt het dialoogvenster open</translation>
    </message>
    <message>
        <source>Opens the help on the options</source>
        <translation>Opent de help over de opties</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>The arrow keys switch between the pages</source>
        <translation>Met de pijltoetsen wisselt u tussen de pagina&apos;s</translation>
    </message>
    <message>
        <source>The basic keypad only</source>
        <translation>Alleen het basistoetsenblok</translation>
    </message>
    <message>
        <source>All keys, the pocket and the custom buttons</source>
        <translation>Alle toetsen, de resultatenlijst en de eigen toetsen</translation>
    </message>
    <message>
        <source>Keeps the calculator above other windows</source>
        <translation>Houdt de rekenmachine boven andere vensters</translation>
    </message>
    <message>
        <source>Custom buttons</source>
        <translation>Eigen toetsen</translation>
    </message>
    <message>
        <source>One row per custom button: its caption, hint and formula</source>
        <translation>Eén rij per eigen toets: opschrift, tip en formule</translation>
    </message>
    <message>
        <source>Clears the custom button selected in the list</source>
        <translation>Maakt de in de lijst geselecteerde eigen toets leeg</translation>
    </message>
    <message>
        <source>Changes the caption, formula and hint of the custom button selected in the list</source>
        <translation>Wijzigt het opschrift, de formule en de tip van de in de lijst geselecteerde eigen toets</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Customizing buttons</source>
        <translation>Toetsen aanpassen</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Opschrift</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Legen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Select row</source>
        <translation>Selecteer eerst een rij</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Venstergrootte</translation>
    </message>
    <message>
        <source>Show simple window</source>
        <translation>Eenvoudige weergave</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Volledige weergave</translation>
    </message>
    <message>
        <source>Show Zerkel In</source>
        <translation>Zerkel tonen in</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Alleen taakbalk</translation>
    </message>
    <message>
        <source>System tray only</source>
        <translation>Alleen systeemvak</translation>
    </message>
    <message>
        <source>Both Taskbar and System Tray</source>
        <translation>Taakbalk en systeemvak</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nergens</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Altijd bovenaan</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Do You want fill this button</source>
        <translation>Wilt u deze toets programmeren?</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Show simple desk</source>
        <translation>Eenvoudige weergave</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Volledige weergave</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Zerkel</translation>
    </message>
    <message>
        <source>Pocket and settings</source>
        <translation>Resultatenlijst en voorkeuren</translation>
    </message>
    <message>
        <source>Clear pocket</source>
        <translation>Resultatenlijst wissen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Display panel</source>
        <translation>Displaypaneel</translation>
    </message>
    <message>
        <source>Display: the number being typed or the last result</source>
        <translation>Display: het getal dat u typt of de laatste uitkomst</translation>
    </message>
    <message>
        <source>Memory: the number in the memory</source>
        <translation>Geheugen: het getal in het geheugen</translation>
    </message>
    <message>
        <source>The first number of the operation under way</source>
        <translation>Het eerste getal van de lopende bewerking</translation>
    </message>
    <message>
        <source>The operation under way</source>
        <translation>De lopende bewerking</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>History: the calculation so far</source>
        <translation>Geschiedenis: de berekening tot nu toe</translation>
    </message>
    <message>
        <source>Pocket</source>
        <translation>Resultatenlijst</translation>
    </message>
    <message>
        <source>Results filed by equals, newest first, each with the calculation that gave it</source>
        <translation>Met de =-toets bewaarde uitkomsten, nieuwste eerst, elk met de berekening die ertoe leidde</translation>
    </message>
    <message>
        <source>Number base</source>
        <translation>Talstelsel</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimaal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimaal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octaal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binair</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Hoekeenheid</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graden</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radialen</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Gon</translation>
    </message>
</context>
<context>
    <name>TWindowDisplay</name>
    <message>
        <source>Divide by zero</source>
        <translation>Deling door nul</translation>
    </message>
</context>
<context>
    <name>license::LicenseWindow</name>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Licentietekst</translation>
    </message>
    <message>
        <source>The license text is not installed with the program. The GNU General Public License is published at https://www.gnu.org/licenses/</source>
        <translation>De licentietekst is niet met het programma geïnstalleerd. De GNU General Public License is gepubliceerd op https://www.gnu.org/licenses/</translation>
    </message>
</context>
</TS>
