<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CalcError</name>
    <message>
        <source>This is not expression</source>
        <translation>Это не выражение</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Синтаксическая ошибка</translation>
    </message>
    <message>
        <source>Except )</source>
        <translation>Ожидается «)»</translation>
    </message>
    <message>
        <source>Expression too deeply nested</source>
        <translation>Слишком глубокая вложенность выражения</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль при операции с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение при операции с плавающей точкой</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Целочисленное деление на ноль</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось прочитать значение &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать значение &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных у значения &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Не удаётся открыть буфер обмена</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desk, scientific and programmer&apos;s calculator that keeps each result in a pocket.</source>
        <translation>Калькулятор: обычный, инженерный и для программистов; каждый результат сохраняется в списке результатов.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Print the name and version and end.</source>
        <translation>Показать название и версию и выйти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Попробуйте «%1 --help».</translation>
    </message>
</context>
<context>
    <name>CustomButtons</name>
    <message>
        <source>Custom button %1</source>
        <translation>Пользовательская кнопка %1</translation>
    </message>
    <message>
        <source>, not programmed yet: pressing it offers to fill it</source>
        <translation>, ещё не запрограммирована: при нажатии будет предложено задать для неё формулу</translation>
    </message>
    <message>
        <source>formula </source>
        <translation>формула </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Hint%1</source>
        <translation>Подсказка%1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Unable to activate help</source>
        <translation>Не удаётся открыть справку</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zerkel Help</source>
        <translation>Справка Zerkel</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Раздел справки</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Shows the list of topics</source>
        <translation>Показывает список разделов</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Goes back to the topic shown before</source>
        <translation>Возвращает к разделу, открытому ранее</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Goes forward again to the topic left with Back</source>
        <translation>Снова переходит к разделу, из которого вы вернулись кнопкой «Назад»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Complex expression</source>
        <translation>Ввод выражения</translation>
    </message>
    <message>
        <source>Opens a dialog to type a whole expression and calculate it</source>
        <translation>Открывает окно, в котором можно ввести и вычислить целое выражение</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Removes the last digit typed</source>
        <translation>Удаляет последнюю введённую цифру</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>C: clears the number and the operation under way</source>
        <translation>C: сбрасывает число и текущую операцию</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>MC: sets the memory to 0</source>
        <translation>MC: обнуляет память</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>/: divides by the next number</source>
        <translation>/: делит на следующее число</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Square root of the number on the display</source>
        <translation>Квадратный корень из числа на экране</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message>
        <source>MR: shows the number in the memory</source>
        <translation>MR: показывает число из памяти</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>*: multiplies by the next number</source>
        <translation>*: умножает на следующее число</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>%: the next number as a percentage of this one</source>
        <translation>%: следующее число как процент от этого</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Записать в память</translation>
    </message>
    <message>
        <source>MS: puts the number on the display into the memory</source>
        <translation>MS: записывает число с экрана в память</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>-: subtracts the next number</source>
        <translation>-: вычитает следующее число</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратное число</translation>
    </message>
    <message>
        <source>1/X: one divided by the number on the display</source>
        <translation>1/X: единица, делённая на число на экране</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Прибавить к памяти</translation>
    </message>
    <message>
        <source>M+: adds the number on the display to the memory</source>
        <translation>M+: прибавляет число на экране к памяти</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Смена знака</translation>
    </message>
    <message>
        <source>+/-: changes the sign of the number on the display</source>
        <translation>+/-: меняет знак числа на экране</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Starts the fraction of the number being typed</source>
        <translation>Начинает дробную часть вводимого числа</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>+: adds the next number</source>
        <translation>+: прибавляет следующее число</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>=: completes the calculation and files the result in the pocket</source>
        <translation>=: завершает вычисление и сохраняет результат в списке результатов</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hexadecimal digit A</source>
        <translation>Шестнадцатеричная цифра A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Hexadecimal digit B</source>
        <translation>Шестнадцатеричная цифра B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Hexadecimal digit C</source>
        <translation>Шестнадцатеричная цифра C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hexadecimal digit D</source>
        <translation>Шестнадцатеричная цифра D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Hexadecimal digit E</source>
        <translation>Шестнадцатеричная цифра E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Hexadecimal digit F</source>
        <translation>Шестнадцатеричная цифра F</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Remainder of the division by the next number, both rounded to integers</source>
        <translation>Остаток от деления на следующее число; оба числа округляются до целых</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Bitwise OR with the next number</source>
        <translation>Побитовое ИЛИ со следующим числом</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Bitwise AND with the next number</source>
        <translation>Побитовое И со следующим числом</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Bitwise exclusive OR with the next number</source>
        <translation>Побитовое исключающее ИЛИ со следующим числом</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Rounds the number on the display to the nearest integer</source>
        <translation>Округляет число на экране до ближайшего целого</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Факториал</translation>
    </message>
    <message>
        <source>!: factorial of the number on the display</source>
        <translation>!: факториал числа на экране</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>sin: in the angle unit chosen below</source>
        <translation>sin: в единицах угла, выбранных ниже</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>cos: in the angle unit chosen below</source>
        <translation>cos: в единицах угла, выбранных ниже</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>tan: in the angle unit chosen below</source>
        <translation>tan: в единицах угла, выбранных ниже</translation>
    </message>
    <message>
        <source>ctan</source>
        <translation>ctan</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Котангенс</translation>
    </message>
    <message>
        <source>ctan: in the angle unit chosen below</source>
        <translation>ctan: в единицах угла, выбранных ниже</translation>
    </message>
    <message>
        <source>lg</source>
        <translation>lg</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>lg: logarithm to the base 10</source>
        <translation>lg: логарифм по основанию 10</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>ln: logarithm to the base e</source>
        <translation>ln: логарифм по основанию e</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e в степени x</translation>
    </message>
    <message>
        <source>e^x: e raised to the number on the display</source>
        <translation>e^x: e в степени числа на экране</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x в степени y</translation>
    </message>
    <message>
        <source>x^y: this number raised to the power of the next number</source>
        <translation>x^y: это число в степени следующего числа</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y в степени x</translation>
    </message>
    <message>
        <source>y^x: the next number raised to the power of this one</source>
        <translation>y^x: следующее число в степени этого</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>x^2: the number on the display squared</source>
        <translation>x^2: квадрат числа на экране</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>x^3: the number on the display cubed</source>
        <translation>x^3: куб числа на экране</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Открывающая скобка</translation>
    </message>
    <message>
        <source>(: starts a part that is calculated first</source>
        <translation>(: начинает часть, которая вычисляется первой</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>arcsin: angle in the unit chosen below</source>
        <translation>arcsin: угол в единицах, выбранных ниже</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>arccos: angle in the unit chosen below</source>
        <translation>arccos: угол в единицах, выбранных ниже</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>arctan: angle in the unit chosen below</source>
        <translation>arctan: угол в единицах, выбранных ниже</translation>
    </message>
    <message>
        <source>arcct</source>
        <translation>arcct</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Арккотангенс</translation>
    </message>
    <message>
        <source>arcct: angle in the unit chosen below</source>
        <translation>arcct: угол в единицах, выбранных ниже</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Логарифм по основанию</translation>
    </message>
    <message>
        <source>log: logarithm of the next number to the base of this one</source>
        <translation>log: логарифм следующего числа по основанию этого</translation>
    </message>
    <message>
        <source>Logarithm of x to the base y</source>
        <translation>Логарифм x по основанию y</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Модуль числа</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Гиперболический синус</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Гиперболический косинус</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Гиперболический тангенс</translation>
    </message>
    <message>
        <source>ctanh</source>
        <translation>ctanh</translation>
    </message>
    <message>
        <source>Hyperbolic cotangent</source>
        <translation>Гиперболический котангенс</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>PI: puts 3,14159265359 on the display</source>
        <translation>PI: выводит на экран 3,14159265359</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Закрывающая скобка</translation>
    </message>
    <message>
        <source>): ends the part begun by the open parenthesis</source>
        <translation>): завершает часть, начатую открывающей скобкой</translation>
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
        <translation>Недоступно в Wayland: только сама среда рабочего стола решает, какие окна остаются поверх остальных.</translation>
    </message>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows the taskbar shows.</source>
        <translation>Недоступно в Wayland: только сама среда рабочего стола решает, какие окна показываются на панели задач.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zerkel is already running with the files in %1. This copy ends without changing them.</source>
        <translation>Zerkel уже запущен с файлами в %1. Эта копия завершает работу, не изменяя их.</translation>
    </message>
    <message>
        <source>Zerkel cannot make sure that no other copy uses the files in %1: the lock file %2 cannot be used (%3), and there is no session bus. This copy ends without changing them.</source>
        <translation>Zerkel не может убедиться, что другая копия не использует файлы в %1: файл блокировки %2 недоступен (%3), а сеансовой шины нет. Эта копия завершает работу, не изменяя их.</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zerkel developers</source>
        <translation>Copyright © 2026 Разработчики Zerkel</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Эта программа поставляется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ. Это свободное программное обеспечение: вы можете распространять и/или изменять его на условиях Стандартной общественной лицензии GNU версии 3 или (по вашему выбору) любой более поздней версии.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Read the license</source>
        <translation>Прочитать лицензию</translation>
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
        <translation>Введите выражение</translation>
    </message>
    <message>
        <source>An expression with numbers, + - * / ^ %, parentheses and functions; OK puts its value on the display</source>
        <translation>Выражение из чисел, знаков + - * / ^ %, скобок и функций; «ОК» выводит его значение на экран</translation>
    </message>
    <message>
        <source>Calculates the expression</source>
        <translation>Вычисляет выражение</translation>
    </message>
    <message>
        <source>Opens the help on the mathematical functions</source>
        <translation>Открывает справку по математическим функциям</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&lt; For example: %1 &gt;</source>
        <extracomment>The example expression, between angle brackets, below the field.</extracomment>
        <translation>&lt; Например: %1 &gt;</translation>
    </message>
</context>
<context>
    <name>TFormForFillCustomButton</name>
    <message>
        <source>The text shown on the button</source>
        <translation>Текст на кнопке</translation>
    </message>
    <message>
        <source>What the button calculates; the letter X stands for the number on the display</source>
        <translation>Что вычисляет кнопка; буква X обозначает число на экране</translation>
    </message>
    <message>
        <source>The hint shown when the mouse rests on the button</source>
        <translation>Подсказка, которая появляется при наведении мыши на кнопку</translation>
    </message>
    <message>
        <source>Opens the help on customizing buttons</source>
        <translation>Открывает справку по настройке кнопок</translation>
    </message>
    <message>
        <source>Fill all fields</source>
        <translation>Заполните все поля</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>TFormForPreferences</name>
    <message>
        <source>Puts the settings into effect and keeps the dialog open</source>
        <translation>Применяет настройки, не закрывая окно</translation>
    </message>
    <message>
        <source>Opens the help on the options</source>
        <translation>Открывает справку по параметрам</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>The arrow keys switch between the pages</source>
        <translation>Клавиши со стрелками переключают страницы</translation>
    </message>
    <message>
        <source>The basic keypad only</source>
        <translation>Только основная клавиатура</translation>
    </message>
    <message>
        <source>All keys, the pocket and the custom buttons</source>
        <translation>Все клавиши, список результатов и пользовательские кнопки</translation>
    </message>
    <message>
        <source>Keeps the calculator above other windows</source>
        <translation>Держит калькулятор поверх других окон</translation>
    </message>
    <message>
        <source>Custom buttons</source>
        <translation>Пользовательские кнопки</translation>
    </message>
    <message>
        <source>One row per custom button: its caption, hint and formula</source>
        <translation>По строке на каждую пользовательскую кнопку: её надпись, подсказка и формула</translation>
    </message>
    <message>
        <source>Clears the custom button selected in the list</source>
        <translation>Очищает пользовательскую кнопку, выбранную в списке</translation>
    </message>
    <message>
        <source>Changes the caption, formula and hint of the custom button selected in the list</source>
        <translation>Изменяет надпись, формулу и подсказку пользовательской кнопки, выбранной в списке</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Customizing buttons</source>
        <translation>Настройка кнопок</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Select row</source>
        <translation>Выберите строку</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Show simple window</source>
        <translation>Простой вид</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Полный вид</translation>
    </message>
    <message>
        <source>Show Zerkel In</source>
        <translation>Где показывать Zerkel</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Только панель задач</translation>
    </message>
    <message>
        <source>System tray only</source>
        <translation>Только системный лоток</translation>
    </message>
    <message>
        <source>Both Taskbar and System Tray</source>
        <translation>Панель задач и системный лоток</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нигде</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Do You want fill this button</source>
        <translation>Задать формулу для этой кнопки?</translation>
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
        <translation>Значение</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>Пара&amp;метры</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Show simple desk</source>
        <translation>Простой вид</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Полный вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Pocket and settings</source>
        <translation>Список результатов и настройки</translation>
    </message>
    <message>
        <source>Clear pocket</source>
        <translation>Очистить список результатов</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Display panel</source>
        <translation>Панель экрана</translation>
    </message>
    <message>
        <source>Display: the number being typed or the last result</source>
        <translation>Экран: вводимое число или последний результат</translation>
    </message>
    <message>
        <source>Memory: the number in the memory</source>
        <translation>Память: число в памяти</translation>
    </message>
    <message>
        <source>The first number of the operation under way</source>
        <translation>Первое число текущей операции</translation>
    </message>
    <message>
        <source>The operation under way</source>
        <translation>Текущая операция</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>History: the calculation so far</source>
        <translation>История: вычисление до текущего момента</translation>
    </message>
    <message>
        <source>Pocket</source>
        <translation>Список результатов</translation>
    </message>
    <message>
        <source>Results filed by equals, newest first, each with the calculation that gave it</source>
        <translation>Результаты, сохранённые клавишей «=», начиная с последнего, каждый вместе с вычислением, которое его дало</translation>
    </message>
    <message>
        <source>Number base</source>
        <translation>Система счисления</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадцатеричная система</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятичная система</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Восьмеричная система</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичная система</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Единица угла</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Грады</translation>
    </message>
</context>
<context>
    <name>TWindowDisplay</name>
    <message>
        <source>Divide by zero</source>
        <translation>Деление на ноль</translation>
    </message>
</context>
<context>
    <name>license::LicenseWindow</name>
    <message>
        <source>License</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Текст лицензии</translation>
    </message>
    <message>
        <source>The license text is not installed with the program. The GNU General Public License is published at https://www.gnu.org/licenses/</source>
        <translation>Текст лицензии не установлен вместе с программой. Стандартная общественная лицензия GNU опубликована по адресу https://www.gnu.org/licenses/</translation>
    </message>
</context>
</TS>
