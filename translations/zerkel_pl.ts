<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CalcError</name>
    <message>
        <source>This is not expression</source>
        <translation>To nie jest wyrażenie</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Błąd składni</translation>
    </message>
    <message>
        <source>Except )</source>
        <translation>Oczekiwano nawiasu zamykającego „)”</translation>
    </message>
    <message>
        <source>Expression too deeply nested</source>
        <translation>Wyrażenie jest zbyt głęboko zagnieżdżone</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Dzielenie całkowite przez zero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; nie jest prawidłową wartością zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się odczytać danych dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Nie można otworzyć schowka</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desk, scientific and programmer&apos;s calculator that keeps each result in a pocket.</source>
        <translation>Kalkulator biurowy, naukowy i programisty, który zachowuje każdy wynik na liście wyników.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the name and version and end.</source>
        <translation>Wyświetla nazwę oraz wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
</context>
<context>
    <name>CustomButtons</name>
    <message>
        <source>Custom button %1</source>
        <translation>Klawisz użytkownika %1</translation>
    </message>
    <message>
        <source>, not programmed yet: pressing it offers to fill it</source>
        <translation>, jeszcze niezaprogramowany: po naciśnięciu proponuje zaprogramowanie</translation>
    </message>
    <message>
        <source>formula </source>
        <translation>wzór </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>Hint%1</source>
        <translation>Podpowiedź%1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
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
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Unable to activate help</source>
        <translation>Nie można otworzyć pomocy</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zerkel Help</source>
        <translation>Pomoc programu Zerkel</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Temat pomocy</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Shows the list of topics</source>
        <translation>Pokazuje listę tematów</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Goes back to the topic shown before</source>
        <translation>Wraca do poprzednio wyświetlanego tematu</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Goes forward again to the topic left with Back</source>
        <translation>Przechodzi ponownie do tematu opuszczonego przyciskiem Wstecz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Complex expression</source>
        <translation>Wprowadź wyrażenie</translation>
    </message>
    <message>
        <source>Opens a dialog to type a whole expression and calculate it</source>
        <translation>Otwiera okno dialogowe, w którym można wpisać i obliczyć całe wyrażenie</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Removes the last digit typed</source>
        <translation>Usuwa ostatnio wpisaną cyfrę</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>C: clears the number and the operation under way</source>
        <translation>C: usuwa liczbę i bieżące działanie</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Wyczyść pamięć</translation>
    </message>
    <message>
        <source>MC: sets the memory to 0</source>
        <translation>MC: ustawia pamięć na 0</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Podzielić przez</translation>
    </message>
    <message>
        <source>/: divides by the next number</source>
        <translation>/: dzieli przez następną liczbę</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Square root of the number on the display</source>
        <translation>Pierwiastek kwadratowy z liczby na wyświetlaczu</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Odczytaj pamięć</translation>
    </message>
    <message>
        <source>MR: shows the number in the memory</source>
        <translation>MR: wyświetla liczbę z pamięci</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Razy</translation>
    </message>
    <message>
        <source>*: multiplies by the next number</source>
        <translation>*: mnoży przez następną liczbę</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>%: the next number as a percentage of this one</source>
        <translation>%: następna liczba jako procent tej liczby</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Zapisz w pamięci</translation>
    </message>
    <message>
        <source>MS: puts the number on the display into the memory</source>
        <translation>MS: zapisuje liczbę z wyświetlacza w pamięci</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>-: subtracts the next number</source>
        <translation>-: odejmuje następną liczbę</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Odwrotność</translation>
    </message>
    <message>
        <source>1/X: one divided by the number on the display</source>
        <translation>1/X: jeden podzielony przez liczbę na wyświetlaczu</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Dodaj do pamięci</translation>
    </message>
    <message>
        <source>M+: adds the number on the display to the memory</source>
        <translation>M+: dodaje liczbę z wyświetlacza do pamięci</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Zmiana znaku</translation>
    </message>
    <message>
        <source>+/-: changes the sign of the number on the display</source>
        <translation>+/-: zmienia znak liczby na wyświetlaczu</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Starts the fraction of the number being typed</source>
        <translation>Rozpoczyna część ułamkową wpisywanej liczby</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>+: adds the next number</source>
        <translation>+: dodaje następną liczbę</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>=: completes the calculation and files the result in the pocket</source>
        <translation>=: kończy obliczenie i zapisuje wynik na liście wyników</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hexadecimal digit A</source>
        <translation>Cyfra szesnastkowa A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Hexadecimal digit B</source>
        <translation>Cyfra szesnastkowa B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Hexadecimal digit C</source>
        <translation>Cyfra szesnastkowa C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hexadecimal digit D</source>
        <translation>Cyfra szesnastkowa D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Hexadecimal digit E</source>
        <translation>Cyfra szesnastkowa E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Hexadecimal digit F</source>
        <translation>Cyfra szesnastkowa F</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Remainder of the division by the next number, both rounded to integers</source>
        <translation>Reszta z dzielenia przez następną liczbę, obie zaokrąglone do liczb całkowitych</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Bitwise OR with the next number</source>
        <translation>Bitowa alternatywa (OR) z następną liczbą</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Bitwise AND with the next number</source>
        <translation>Bitowa koniunkcja (AND) z następną liczbą</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Bitwise exclusive OR with the next number</source>
        <translation>Bitowa alternatywa wykluczająca (XOR) z następną liczbą</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Rounds the number on the display to the nearest integer</source>
        <translation>Zaokrągla liczbę na wyświetlaczu do najbliższej liczby całkowitej</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Silnia</translation>
    </message>
    <message>
        <source>!: factorial of the number on the display</source>
        <translation>!: silnia liczby na wyświetlaczu</translation>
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
        <translation>sin: w jednostce kąta wybranej poniżej</translation>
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
        <translation>cos: w jednostce kąta wybranej poniżej</translation>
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
        <translation>tan: w jednostce kąta wybranej poniżej</translation>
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
        <translation>ctan: w jednostce kąta wybranej poniżej</translation>
    </message>
    <message>
        <source>lg</source>
        <translation>lg</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarytm dziesiętny</translation>
    </message>
    <message>
        <source>lg: logarithm to the base 10</source>
        <translation>lg: logarytm o podstawie 10</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarytm naturalny</translation>
    </message>
    <message>
        <source>ln: logarithm to the base e</source>
        <translation>ln: logarytm o podstawie e</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e do potęgi x</translation>
    </message>
    <message>
        <source>e^x: e raised to the number on the display</source>
        <translation>e^x: e podniesione do potęgi równej liczbie na wyświetlaczu</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x do potęgi y</translation>
    </message>
    <message>
        <source>x^y: this number raised to the power of the next number</source>
        <translation>x^y: ta liczba podniesiona do potęgi następnej liczby</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y do potęgi x</translation>
    </message>
    <message>
        <source>y^x: the next number raised to the power of this one</source>
        <translation>y^x: następna liczba podniesiona do potęgi tej liczby</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>x^2: the number on the display squared</source>
        <translation>x^2: kwadrat liczby na wyświetlaczu</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>x^3: the number on the display cubed</source>
        <translation>x^3: sześcian liczby na wyświetlaczu</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Nawias otwierający</translation>
    </message>
    <message>
        <source>(: starts a part that is calculated first</source>
        <translation>(: rozpoczyna część obliczaną w pierwszej kolejności</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>arcsin: angle in the unit chosen below</source>
        <translation>arcsin: kąt w jednostce wybranej poniżej</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>arccos: angle in the unit chosen below</source>
        <translation>arccos: kąt w jednostce wybranej poniżej</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>arctan: angle in the unit chosen below</source>
        <translation>arctan: kąt w jednostce wybranej poniżej</translation>
    </message>
    <message>
        <source>arcct</source>
        <translation>arcct</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcus cotangens</translation>
    </message>
    <message>
        <source>arcct: angle in the unit chosen below</source>
        <translation>arcct: kąt w jednostce wybranej poniżej</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarytm o dowolnej podstawie</translation>
    </message>
    <message>
        <source>log: logarithm of the next number to the base of this one</source>
        <translation>log: logarytm następnej liczby przy podstawie równej tej liczbie</translation>
    </message>
    <message>
        <source>Logarithm of x to the base y</source>
        <translation>Logarytm z x przy podstawie y</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Wartość bezwzględna</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Sinus hiperboliczny</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Cosinus hiperboliczny</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangens hiperboliczny</translation>
    </message>
    <message>
        <source>ctanh</source>
        <translation>ctanh</translation>
    </message>
    <message>
        <source>Hyperbolic cotangent</source>
        <translation>Cotangens hiperboliczny</translation>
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
        <translation>PI: wstawia 3,14159265359 na wyświetlacz</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Nawias zamykający</translation>
    </message>
    <message>
        <source>): ends the part begun by the open parenthesis</source>
        <translation>): kończy część rozpoczętą nawiasem otwierającym</translation>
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
        <translation>Niedostępne w sesji Wayland: wyłącznie środowisko pulpitu decyduje, które okna pozostają na wierzchu.</translation>
    </message>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows the taskbar shows.</source>
        <translation>Niedostępne w sesji Wayland: wyłącznie środowisko pulpitu decyduje, które okna pokazuje pasek zadań.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zerkel is already running with the files in %1. This copy ends without changing them.</source>
        <translation>Zerkel jest już uruchomiony z plikami w %1. Ta kopia programu kończy działanie, nie zmieniając ich.</translation>
    </message>
    <message>
        <source>Zerkel cannot make sure that no other copy uses the files in %1: the lock file %2 cannot be used (%3), and there is no session bus. This copy ends without changing them.</source>
        <translation>Zerkel nie może upewnić się, że żadna inna kopia programu nie używa plików w %1: pliku blokady %2 nie można użyć (%3), a magistrala sesji jest niedostępna. Ta kopia programu kończy działanie, nie zmieniając ich.</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>O programie Zerkel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zerkel developers</source>
        <translation>Copyright © 2026 Twórcy programu Zerkel</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Ten program jest dostarczany BEZ JAKIEJKOLWIEK GWARANCJI. Jest to wolne oprogramowanie: można je rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU w wersji 3 lub (według uznania) dowolnej późniejszej wersji.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read the license</source>
        <translation>Przeczytaj licencję</translation>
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
        <translation>Wprowadź wyrażenie</translation>
    </message>
    <message>
        <source>An expression with numbers, + - * / ^ %, parentheses and functions; OK puts its value on the display</source>
        <translation>Wyrażenie z liczbami, + - * / ^ %, nawiasami i funkcjami; OK umieszcza jego wartość na wyświetlaczu</translation>
    </message>
    <message>
        <source>Calculates the expression</source>
        <translation>Oblicza wyrażenie</translation>
    </message>
    <message>
        <source>Opens the help on the mathematical functions</source>
        <translation>Otwiera pomoc dotyczącą funkcji matematycznych</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&lt; For example: %1 &gt;</source>
        <extracomment>The example expression, between angle brackets, below the field.</extracomment>
        <translation>&lt; Na przykład: %1 &gt;</translation>
    </message>
</context>
<context>
    <name>TFormForFillCustomButton</name>
    <message>
        <source>The text shown on the button</source>
        <translation>Tekst wyświetlany na klawiszu</translation>
    </message>
    <message>
        <source>What the button calculates; the letter X stands for the number on the display</source>
        <translation>Co oblicza klawisz; litera X oznacza liczbę na wyświetlaczu</translation>
    </message>
    <message>
        <source>The hint shown when the mouse rests on the button</source>
        <translation>Podpowiedź wyświetlana, gdy wskaźnik myszy zatrzyma się na klawiszu</translation>
    </message>
    <message>
        <source>Opens the help on customizing buttons</source>
        <translation>Otwiera pomoc dotyczącą dostosowywania klawiszy</translation>
    </message>
    <message>
        <source>Fill all fields</source>
        <translation>Wypełnij wszystkie pola</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>TFormForPreferences</name>
    <message>
        <source>Puts the settings into effect and keeps the dialog open</source>
        <translation>Stosuje ustawienia i pozostawia okno dialogowe otwarte</translation>
    </message>
    <message>
        <source>Opens the help on the options</source>
        <translation>Otwiera pomoc dotyczącą opcji</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>The arrow keys switch between the pages</source>
        <translation>Klawisze strzałek przełączają między stronami</translation>
    </message>
    <message>
        <source>The basic keypad only</source>
        <translation>Tylko podstawowa klawiatura</translation>
    </message>
    <message>
        <source>All keys, the pocket and the custom buttons</source>
        <translation>Wszystkie klawisze, lista wyników i klawisze użytkownika</translation>
    </message>
    <message>
        <source>Keeps the calculator above other windows</source>
        <translation>Utrzymuje kalkulator nad innymi oknami</translation>
    </message>
    <message>
        <source>Custom buttons</source>
        <translation>Klawisze użytkownika</translation>
    </message>
    <message>
        <source>One row per custom button: its caption, hint and formula</source>
        <translation>Jeden wiersz na każdy klawisz użytkownika: etykieta, podpowiedź i wzór</translation>
    </message>
    <message>
        <source>Clears the custom button selected in the list</source>
        <translation>Czyści klawisz użytkownika zaznaczony na liście</translation>
    </message>
    <message>
        <source>Changes the caption, formula and hint of the custom button selected in the list</source>
        <translation>Zmienia etykietę, wzór i podpowiedź klawisza użytkownika zaznaczonego na liście</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Customizing buttons</source>
        <translation>Dostosowanie klawiszy</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Select row</source>
        <translation>Najpierw zaznacz wiersz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Rozmiar okna</translation>
    </message>
    <message>
        <source>Show simple window</source>
        <translation>Widok prosty</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Widok pełny</translation>
    </message>
    <message>
        <source>Show Zerkel In</source>
        <translation>Pokazuj Zerkel</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Tylko na pasku zadań</translation>
    </message>
    <message>
        <source>System tray only</source>
        <translation>Tylko w zasobniku</translation>
    </message>
    <message>
        <source>Both Taskbar and System Tray</source>
        <translation>Na pasku zadań i w zasobniku</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nigdzie</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Do You want fill this button</source>
        <translation>Czy chcesz zaprogramować ten klawisz?</translation>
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
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Show simple desk</source>
        <translation>Widok prosty</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Widok pełny</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie Zerkel</translation>
    </message>
    <message>
        <source>Pocket and settings</source>
        <translation>Lista wyników i ustawienia</translation>
    </message>
    <message>
        <source>Clear pocket</source>
        <translation>Wyczyść listę wyników</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Display panel</source>
        <translation>Panel wyświetlacza</translation>
    </message>
    <message>
        <source>Display: the number being typed or the last result</source>
        <translation>Wyświetlacz: wpisywana liczba lub ostatni wynik</translation>
    </message>
    <message>
        <source>Memory: the number in the memory</source>
        <translation>Pamięć: liczba zapisana w pamięci</translation>
    </message>
    <message>
        <source>The first number of the operation under way</source>
        <translation>Pierwsza liczba bieżącego działania</translation>
    </message>
    <message>
        <source>The operation under way</source>
        <translation>Bieżące działanie</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>History: the calculation so far</source>
        <translation>Historia: dotychczasowe obliczenia</translation>
    </message>
    <message>
        <source>Pocket</source>
        <translation>Lista wyników</translation>
    </message>
    <message>
        <source>Results filed by equals, newest first, each with the calculation that gave it</source>
        <translation>Wyniki zapisane klawiszem =, od najnowszego, każdy wraz z obliczeniem, z którego pochodzi</translation>
    </message>
    <message>
        <source>Number base</source>
        <translation>System liczbowy</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowy</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętny</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ósemkowy</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dwójkowy</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Jednostka kąta</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Grady</translation>
    </message>
</context>
<context>
    <name>TWindowDisplay</name>
    <message>
        <source>Divide by zero</source>
        <translation>Dzielenie przez zero</translation>
    </message>
</context>
<context>
    <name>license::LicenseWindow</name>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Tekst licencji</translation>
    </message>
    <message>
        <source>The license text is not installed with the program. The GNU General Public License is published at https://www.gnu.org/licenses/</source>
        <translation>Tekst licencji nie został zainstalowany wraz z programem. Powszechna Licencja Publiczna GNU jest opublikowana pod adresem https://www.gnu.org/licenses/</translation>
    </message>
</context>
</TS>
