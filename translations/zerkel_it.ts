<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CalcError</name>
    <message>
        <source>This is not expression</source>
        <translation>Questa non è un&apos;espressione</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Errore di sintassi</translation>
    </message>
    <message>
        <source>Except )</source>
        <translation>Era attesa una &apos;)&apos;</translation>
    </message>
    <message>
        <source>Expression too deeply nested</source>
        <translation>Espressione con troppi livelli di annidamento</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisione intera per zero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; non è un valore in virgola mobile valido</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile leggere i dati di &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Impossibile aprire gli appunti</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desk, scientific and programmer&apos;s calculator that keeps each result in a pocket.</source>
        <translation>Calcolatrice da tavolo, scientifica e per programmatori che conserva ogni risultato in un taccuino.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Print the name and version and end.</source>
        <translation>Mostra il nome e la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Provare &apos;%1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>CustomButtons</name>
    <message>
        <source>Custom button %1</source>
        <translation>Pulsante personalizzato %1</translation>
    </message>
    <message>
        <source>, not programmed yet: pressing it offers to fill it</source>
        <translation>, non ancora programmato: premendolo si propone di programmarlo</translation>
    </message>
    <message>
        <source>formula </source>
        <translation>formula </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Hint%1</source>
        <translation>Suggerimento%1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Unable to activate help</source>
        <translation>Impossibile aprire la guida</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zerkel Help</source>
        <translation>Guida di Zerkel</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Argomento della guida</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Shows the list of topics</source>
        <translation>Mostra l&apos;elenco degli argomenti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Goes back to the topic shown before</source>
        <translation>Torna all&apos;argomento mostrato prima</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Goes forward again to the topic left with Back</source>
        <translation>Torna avanti all&apos;argomento lasciato con Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Complex expression</source>
        <translation>Espressione complessa</translation>
    </message>
    <message>
        <source>Opens a dialog to type a whole expression and calculate it</source>
        <translation>Apre una finestra di dialogo per digitare un&apos;intera espressione e calcolarla</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Removes the last digit typed</source>
        <translation>Cancella l&apos;ultima cifra digitata</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>C: clears the number and the operation under way</source>
        <translation>C: cancella il numero e l&apos;operazione in corso</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Cancella memoria</translation>
    </message>
    <message>
        <source>MC: sets the memory to 0</source>
        <translation>MC: riporta la memoria a 0</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>/: divides by the next number</source>
        <translation>/: divide per il numero successivo</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Square root of the number on the display</source>
        <translation>Radice quadrata del numero sul display</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Richiama memoria</translation>
    </message>
    <message>
        <source>MR: shows the number in the memory</source>
        <translation>MR: mostra il numero in memoria</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>*: multiplies by the next number</source>
        <translation>*: moltiplica per il numero successivo</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>%: the next number as a percentage of this one</source>
        <translation>%: il numero successivo come percentuale di questo</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Salva in memoria</translation>
    </message>
    <message>
        <source>MS: puts the number on the display into the memory</source>
        <translation>MS: mette il numero sul display in memoria</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>-: subtracts the next number</source>
        <translation>-: sottrae il numero successivo</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciproco</translation>
    </message>
    <message>
        <source>1/X: one divided by the number on the display</source>
        <translation>1/X: uno diviso il numero sul display</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Aggiungi alla memoria</translation>
    </message>
    <message>
        <source>M+: adds the number on the display to the memory</source>
        <translation>M+: somma il numero sul display alla memoria</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambia segno</translation>
    </message>
    <message>
        <source>+/-: changes the sign of the number on the display</source>
        <translation>+/-: cambia il segno del numero sul display</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Starts the fraction of the number being typed</source>
        <translation>Inizia la parte decimale del numero che si sta digitando</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>+: adds the next number</source>
        <translation>+: somma il numero successivo</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>=: completes the calculation and files the result in the pocket</source>
        <translation>=: completa il calcolo e archivia il risultato nel taccuino</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hexadecimal digit A</source>
        <translation>Cifra esadecimale A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Hexadecimal digit B</source>
        <translation>Cifra esadecimale B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Hexadecimal digit C</source>
        <translation>Cifra esadecimale C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hexadecimal digit D</source>
        <translation>Cifra esadecimale D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Hexadecimal digit E</source>
        <translation>Cifra esadecimale E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Hexadecimal digit F</source>
        <translation>Cifra esadecimale F</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Remainder of the division by the next number, both rounded to integers</source>
        <translation>Resto della divisione per il numero successivo, entrambi arrotondati all&apos;intero</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Bitwise OR with the next number</source>
        <translation>OR bit a bit con il numero successivo</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Bitwise AND with the next number</source>
        <translation>AND bit a bit con il numero successivo</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Bitwise exclusive OR with the next number</source>
        <translation>OR esclusivo bit a bit con il numero successivo</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Rounds the number on the display to the nearest integer</source>
        <translation>Arrotonda il numero sul display all&apos;intero più vicino</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fattoriale</translation>
    </message>
    <message>
        <source>!: factorial of the number on the display</source>
        <translation>!: fattoriale del numero sul display</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>sin: in the angle unit chosen below</source>
        <translation>sin: nell&apos;unità angolare scelta sotto</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>cos: in the angle unit chosen below</source>
        <translation>cos: nell&apos;unità angolare scelta sotto</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>tan: in the angle unit chosen below</source>
        <translation>tan: nell&apos;unità angolare scelta sotto</translation>
    </message>
    <message>
        <source>ctan</source>
        <translation>ctan</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>ctan: in the angle unit chosen below</source>
        <translation>ctan: nell&apos;unità angolare scelta sotto</translation>
    </message>
    <message>
        <source>lg</source>
        <translation>lg</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimale</translation>
    </message>
    <message>
        <source>lg: logarithm to the base 10</source>
        <translation>lg: logaritmo in base 10</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>ln: logarithm to the base e</source>
        <translation>ln: logaritmo in base e</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e elevato alla x</translation>
    </message>
    <message>
        <source>e^x: e raised to the number on the display</source>
        <translation>e^x: e elevato al numero sul display</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x elevato alla y</translation>
    </message>
    <message>
        <source>x^y: this number raised to the power of the next number</source>
        <translation>x^y: questo numero elevato alla potenza del numero successivo</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y elevato alla x</translation>
    </message>
    <message>
        <source>y^x: the next number raised to the power of this one</source>
        <translation>y^x: il numero successivo elevato alla potenza di questo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>x^2: the number on the display squared</source>
        <translation>x^2: il numero sul display al quadrato</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>x^3: the number on the display cubed</source>
        <translation>x^3: il numero sul display al cubo</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parentesi aperta</translation>
    </message>
    <message>
        <source>(: starts a part that is calculated first</source>
        <translation>(: apre una parte che viene calcolata per prima</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>arcsin: angle in the unit chosen below</source>
        <translation>arcsin: angolo nell&apos;unità scelta sotto</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>arccos: angle in the unit chosen below</source>
        <translation>arccos: angolo nell&apos;unità scelta sotto</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>arctan: angle in the unit chosen below</source>
        <translation>arctan: angolo nell&apos;unità scelta sotto</translation>
    </message>
    <message>
        <source>arcct</source>
        <translation>arcct</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arcocotangente</translation>
    </message>
    <message>
        <source>arcct: angle in the unit chosen below</source>
        <translation>arcct: angolo nell&apos;unità scelta sotto</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logaritmo in base qualsiasi</translation>
    </message>
    <message>
        <source>log: logarithm of the next number to the base of this one</source>
        <translation>log: logaritmo del numero successivo nella base data da questo</translation>
    </message>
    <message>
        <source>Logarithm of x to the base y</source>
        <translation>Logaritmo di x in base y</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Seno iperbolico</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Coseno iperbolico</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente iperbolica</translation>
    </message>
    <message>
        <source>ctanh</source>
        <translation>ctanh</translation>
    </message>
    <message>
        <source>Hyperbolic cotangent</source>
        <translation>Cotangente iperbolica</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>PI: puts 3,14159265359 on the display</source>
        <translation>PI: mette 3,14159265359 sul display</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parentesi chiusa</translation>
    </message>
    <message>
        <source>): ends the part begun by the open parenthesis</source>
        <translation>): chiude la parte iniziata dalla parentesi aperta</translation>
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
        <translation>Non disponibile su Wayland: solo il desktop decide quali finestre restano in primo piano.</translation>
    </message>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows the taskbar shows.</source>
        <translation>Non disponibile su Wayland: solo il desktop decide quali finestre mostra la barra delle applicazioni.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zerkel is already running with the files in %1. This copy ends without changing them.</source>
        <translation>Zerkel è già in esecuzione con i file in %1. Questa istanza termina senza modificarli.</translation>
    </message>
    <message>
        <source>Zerkel cannot make sure that no other copy uses the files in %1: the lock file %2 cannot be used (%3), and there is no session bus. This copy ends without changing them.</source>
        <translation>Zerkel non può garantire che nessun&apos;altra istanza usi i file in %1: il file di blocco %2 non è utilizzabile (%3) e non c&apos;è un bus di sessione. Questa istanza termina senza modificarli.</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zerkel developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Zerkel</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Questo programma è fornito SENZA ALCUNA GARANZIA. È software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License, versione 3 o (a scelta) qualsiasi versione successiva.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read the license</source>
        <translation>Leggi la licenza</translation>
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
        <translation>Inserisci un&apos;espressione complessa</translation>
    </message>
    <message>
        <source>An expression with numbers, + - * / ^ %, parentheses and functions; OK puts its value on the display</source>
        <translation>Un&apos;espressione con numeri, + - * / ^ %, parentesi e funzioni; OK ne porta il valore sul display</translation>
    </message>
    <message>
        <source>Calculates the expression</source>
        <translation>Calcola l&apos;espressione</translation>
    </message>
    <message>
        <source>Opens the help on the mathematical functions</source>
        <translation>Apre la guida sulle funzioni matematiche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&lt; For example: %1 &gt;</source>
        <extracomment>The example expression, between angle brackets, below the field.</extracomment>
        <translation>&lt; Per esempio: %1 &gt;</translation>
    </message>
</context>
<context>
    <name>TFormForFillCustomButton</name>
    <message>
        <source>The text shown on the button</source>
        <translation>Il testo mostrato sul pulsante</translation>
    </message>
    <message>
        <source>What the button calculates; the letter X stands for the number on the display</source>
        <translation>Ciò che calcola il pulsante; la lettera X rappresenta il numero sul display</translation>
    </message>
    <message>
        <source>The hint shown when the mouse rests on the button</source>
        <translation>Il suggerimento mostrato quando il mouse si ferma sul pulsante</translation>
    </message>
    <message>
        <source>Opens the help on customizing buttons</source>
        <translation>Apre la guida sulla personalizzazione dei pulsanti</translation>
    </message>
    <message>
        <source>Fill all fields</source>
        <translation>Compila tutti i campi</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>TFormForPreferences</name>
    <message>
        <source>Puts the settings into effect and keeps the dialog open</source>
        <translation>Applica le impostazioni e lascia aperta la finestra di dialogo</translation>
    </message>
    <message>
        <source>Opens the help on the options</source>
        <translation>Apre la guida sulle opzioni</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>The arrow keys switch between the pages</source>
        <translation>I tasti freccia passano da una pagina all&apos;altra</translation>
    </message>
    <message>
        <source>The basic keypad only</source>
        <translation>Solo il tastierino di base</translation>
    </message>
    <message>
        <source>All keys, the pocket and the custom buttons</source>
        <translation>Tutti i tasti, il taccuino e i pulsanti personalizzati</translation>
    </message>
    <message>
        <source>Keeps the calculator above other windows</source>
        <translation>Mantiene la calcolatrice sopra le altre finestre</translation>
    </message>
    <message>
        <source>Custom buttons</source>
        <translation>Pulsanti personalizzati</translation>
    </message>
    <message>
        <source>One row per custom button: its caption, hint and formula</source>
        <translation>Una riga per pulsante personalizzato: etichetta, suggerimento e formula</translation>
    </message>
    <message>
        <source>Clears the custom button selected in the list</source>
        <translation>Svuota il pulsante personalizzato selezionato nell&apos;elenco</translation>
    </message>
    <message>
        <source>Changes the caption, formula and hint of the custom button selected in the list</source>
        <translation>Modifica etichetta, formula e suggerimento del pulsante personalizzato selezionato nell&apos;elenco</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Customizing buttons</source>
        <translation>Personalizza pulsanti</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Select row</source>
        <translation>Selezionare una riga</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Dimensione della finestra</translation>
    </message>
    <message>
        <source>Show simple window</source>
        <translation>Mostra finestra semplice</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Mostra finestra completa</translation>
    </message>
    <message>
        <source>Show Zerkel In</source>
        <translation>Mostra Zerkel in</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Solo barra delle applicazioni</translation>
    </message>
    <message>
        <source>System tray only</source>
        <translation>Solo area di notifica</translation>
    </message>
    <message>
        <source>Both Taskbar and System Tray</source>
        <translation>Barra delle applicazioni e area di notifica</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Da nessuna parte</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Do You want fill this button</source>
        <translation>Programmare questo pulsante?</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Show simple desk</source>
        <translation>Mostra calcolatrice semplice</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Mostra finestra completa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Pocket and settings</source>
        <translation>Taccuino e impostazioni</translation>
    </message>
    <message>
        <source>Clear pocket</source>
        <translation>Svuota taccuino</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Display panel</source>
        <translation>Pannello del display</translation>
    </message>
    <message>
        <source>Display: the number being typed or the last result</source>
        <translation>Display: il numero in digitazione o l&apos;ultimo risultato</translation>
    </message>
    <message>
        <source>Memory: the number in the memory</source>
        <translation>Memoria: il numero in memoria</translation>
    </message>
    <message>
        <source>The first number of the operation under way</source>
        <translation>Il primo numero dell&apos;operazione in corso</translation>
    </message>
    <message>
        <source>The operation under way</source>
        <translation>L&apos;operazione in corso</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>History: the calculation so far</source>
        <translation>Cronologia: il calcolo finora</translation>
    </message>
    <message>
        <source>Pocket</source>
        <translation>Taccuino</translation>
    </message>
    <message>
        <source>Results filed by equals, newest first, each with the calculation that gave it</source>
        <translation>Risultati archiviati con il tasto =, dal più recente al più vecchio, ciascuno con il calcolo che lo ha prodotto</translation>
    </message>
    <message>
        <source>Number base</source>
        <translation>Base numerica</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ottale</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unità angolare</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Gradi centesimali</translation>
    </message>
</context>
<context>
    <name>TWindowDisplay</name>
    <message>
        <source>Divide by zero</source>
        <translation>Impossibile dividere per zero</translation>
    </message>
</context>
<context>
    <name>license::LicenseWindow</name>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Testo della licenza</translation>
    </message>
    <message>
        <source>The license text is not installed with the program. The GNU General Public License is published at https://www.gnu.org/licenses/</source>
        <translation>Il testo della licenza non è installato con il programma. La GNU General Public License è pubblicata all&apos;indirizzo https://www.gnu.org/licenses/</translation>
    </message>
</context>
</TS>
