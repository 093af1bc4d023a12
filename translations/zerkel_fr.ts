<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CalcError</name>
    <message>
        <source>This is not expression</source>
        <translation>Ceci n&apos;est pas une expression</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Erreur de syntaxe</translation>
    </message>
    <message>
        <source>Except )</source>
        <translation>«&#xa0;)&#xa0;» attendue</translation>
    </message>
    <message>
        <source>Expression too deeply nested</source>
        <translation>Expression trop profondément imbriquée</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division entière par zéro</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur en virgule flottante valide</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire la valeur &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer la valeur &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Impossible d&apos;ouvrir le presse-papiers</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desk, scientific and programmer&apos;s calculator that keeps each result in a pocket.</source>
        <translation>Calculatrice de bureau, scientifique et pour programmeur qui garde chaque résultat dans un carnet.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Print the name and version and end.</source>
        <translation>Affiche le nom et la version et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CustomButtons</name>
    <message>
        <source>Custom button %1</source>
        <translation>Bouton personnalisé %1</translation>
    </message>
    <message>
        <source>, not programmed yet: pressing it offers to fill it</source>
        <translation>, pas encore programmé&#xa0;: un appui propose de le remplir</translation>
    </message>
    <message>
        <source>formula </source>
        <translation>formule </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Hint%1</source>
        <translation>Info-bulle%1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Unable to activate help</source>
        <translation>Impossible d&apos;afficher l&apos;aide</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zerkel Help</source>
        <translation>Aide de Zerkel</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Rubrique d&apos;aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Shows the list of topics</source>
        <translation>Affiche la liste des rubriques</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Goes back to the topic shown before</source>
        <translation>Revient à la rubrique affichée auparavant</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Goes forward again to the topic left with Back</source>
        <translation>Revient à la rubrique quittée avec Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Complex expression</source>
        <translation>Expression complexe</translation>
    </message>
    <message>
        <source>Opens a dialog to type a whole expression and calculate it</source>
        <translation>Ouvre une boîte de dialogue pour saisir une expression entière et la calculer</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Removes the last digit typed</source>
        <translation>Efface le dernier chiffre saisi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>C: clears the number and the operation under way</source>
        <translation>C&#xa0;: efface le nombre et l&apos;opération en cours</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Effacement de la mémoire</translation>
    </message>
    <message>
        <source>MC: sets the memory to 0</source>
        <translation>MC&#xa0;: remet la mémoire à 0</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Divisé par</translation>
    </message>
    <message>
        <source>/: divides by the next number</source>
        <translation>/&#xa0;: divise par le nombre suivant</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Square root of the number on the display</source>
        <translation>Racine carrée du nombre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel de la mémoire</translation>
    </message>
    <message>
        <source>MR: shows the number in the memory</source>
        <translation>MR&#xa0;: affiche le nombre en mémoire</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Multiplié par</translation>
    </message>
    <message>
        <source>*: multiplies by the next number</source>
        <translation>*&#xa0;: multiplie par le nombre suivant</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>%: the next number as a percentage of this one</source>
        <translation>%&#xa0;: le nombre suivant en pourcentage de celui-ci</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Mise en mémoire</translation>
    </message>
    <message>
        <source>MS: puts the number on the display into the memory</source>
        <translation>MS&#xa0;: met le nombre de l&apos;afficheur en mémoire</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>-: subtracts the next number</source>
        <translation>-&#xa0;: soustrait le nombre suivant</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>1/X: one divided by the number on the display</source>
        <translation>1/X&#xa0;: un divisé par le nombre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Ajout en mémoire</translation>
    </message>
    <message>
        <source>M+: adds the number on the display to the memory</source>
        <translation>M+&#xa0;: ajoute le nombre de l&apos;afficheur à la mémoire</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changement de signe</translation>
    </message>
    <message>
        <source>+/-: changes the sign of the number on the display</source>
        <translation>+/-&#xa0;: change le signe du nombre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Starts the fraction of the number being typed</source>
        <translation>Commence la partie décimale du nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>+: adds the next number</source>
        <translation>+&#xa0;: ajoute le nombre suivant</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>=: completes the calculation and files the result in the pocket</source>
        <translation>=&#xa0;: termine le calcul et range le résultat dans le carnet</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hexadecimal digit A</source>
        <translation>Chiffre hexadécimal A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Hexadecimal digit B</source>
        <translation>Chiffre hexadécimal B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Hexadecimal digit C</source>
        <translation>Chiffre hexadécimal C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hexadecimal digit D</source>
        <translation>Chiffre hexadécimal D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Hexadecimal digit E</source>
        <translation>Chiffre hexadécimal E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Hexadecimal digit F</source>
        <translation>Chiffre hexadécimal F</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Remainder of the division by the next number, both rounded to integers</source>
        <translation>Reste de la division par le nombre suivant, tous deux arrondis à des entiers</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Bitwise OR with the next number</source>
        <translation>OR bit à bit avec le nombre suivant</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Bitwise AND with the next number</source>
        <translation>AND bit à bit avec le nombre suivant</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Bitwise exclusive OR with the next number</source>
        <translation>OR exclusif bit à bit avec le nombre suivant</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Rounds the number on the display to the nearest integer</source>
        <translation>Arrondit le nombre de l&apos;afficheur à l&apos;entier le plus proche</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>!: factorial of the number on the display</source>
        <translation>!&#xa0;: factorielle du nombre de l&apos;afficheur</translation>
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
        <translation>sin&#xa0;: dans l&apos;unité d&apos;angle choisie plus bas</translation>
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
        <translation>cos&#xa0;: dans l&apos;unité d&apos;angle choisie plus bas</translation>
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
        <translation>tan&#xa0;: dans l&apos;unité d&apos;angle choisie plus bas</translation>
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
        <translation>ctan&#xa0;: dans l&apos;unité d&apos;angle choisie plus bas</translation>
    </message>
    <message>
        <source>lg</source>
        <translation>lg</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>lg: logarithm to the base 10</source>
        <translation>lg&#xa0;: logarithme de base 10</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>ln: logarithm to the base e</source>
        <translation>ln&#xa0;: logarithme de base e</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e puissance x</translation>
    </message>
    <message>
        <source>e^x: e raised to the number on the display</source>
        <translation>e^x&#xa0;: e élevé à la puissance du nombre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x puissance y</translation>
    </message>
    <message>
        <source>x^y: this number raised to the power of the next number</source>
        <translation>x^y&#xa0;: ce nombre élevé à la puissance du nombre suivant</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y puissance x</translation>
    </message>
    <message>
        <source>y^x: the next number raised to the power of this one</source>
        <translation>y^x&#xa0;: le nombre suivant élevé à la puissance de celui-ci</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>x^2: the number on the display squared</source>
        <translation>x^2&#xa0;: le carré du nombre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>x^3: the number on the display cubed</source>
        <translation>x^3&#xa0;: le cube du nombre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>(: starts a part that is calculated first</source>
        <translation>(&#xa0;: commence une partie calculée en premier</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>arcsin: angle in the unit chosen below</source>
        <translation>arcsin&#xa0;: angle dans l&apos;unité choisie plus bas</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>arccos: angle in the unit chosen below</source>
        <translation>arccos&#xa0;: angle dans l&apos;unité choisie plus bas</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>arctan: angle in the unit chosen below</source>
        <translation>arctan&#xa0;: angle dans l&apos;unité choisie plus bas</translation>
    </message>
    <message>
        <source>arcct</source>
        <translation>arcct</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>Arc cotangente</translation>
    </message>
    <message>
        <source>arcct: angle in the unit chosen below</source>
        <translation>arcct&#xa0;: angle dans l&apos;unité choisie plus bas</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>Logarithme en base quelconque</translation>
    </message>
    <message>
        <source>log: logarithm of the next number to the base of this one</source>
        <translation>log&#xa0;: logarithme du nombre suivant dans la base donnée par celui-ci</translation>
    </message>
    <message>
        <source>Logarithm of x to the base y</source>
        <translation>Logarithme de x en base y</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>Sinus hyperbolique</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>Cosinus hyperbolique</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>Tangente hyperbolique</translation>
    </message>
    <message>
        <source>ctanh</source>
        <translation>ctanh</translation>
    </message>
    <message>
        <source>Hyperbolic cotangent</source>
        <translation>Cotangente hyperbolique</translation>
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
        <translation>PI&#xa0;: met 3,14159265359 sur l&apos;afficheur</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>): ends the part begun by the open parenthesis</source>
        <translation>)&#xa0;: termine la partie commencée par la parenthèse ouvrante</translation>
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
        <translation>Non disponible sous Wayland&#xa0;: seul le bureau décide quelles fenêtres restent au premier plan.</translation>
    </message>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows the taskbar shows.</source>
        <translation>Non disponible sous Wayland&#xa0;: seul le bureau décide quelles fenêtres la barre des tâches affiche.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zerkel is already running with the files in %1. This copy ends without changing them.</source>
        <translation>Zerkel est déjà en cours d&apos;exécution avec les fichiers de %1. Cette instance se termine sans les modifier.</translation>
    </message>
    <message>
        <source>Zerkel cannot make sure that no other copy uses the files in %1: the lock file %2 cannot be used (%3), and there is no session bus. This copy ends without changing them.</source>
        <translation>Zerkel ne peut pas s&apos;assurer qu&apos;aucune autre instance n&apos;utilise les fichiers de %1 : le fichier de verrou %2 est inutilisable (%3) et il n&apos;y a pas de bus de session. Cette instance se termine sans les modifier.</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zerkel developers</source>
        <translation>Copyright © 2026 Les développeurs de Zerkel</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Ce programme est fourni SANS AUCUNE GARANTIE. C&apos;est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read the license</source>
        <translation>Lire la licence</translation>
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
        <translation>Saisir une expression complexe</translation>
    </message>
    <message>
        <source>An expression with numbers, + - * / ^ %, parentheses and functions; OK puts its value on the display</source>
        <translation>Une expression avec des nombres, + - * / ^ %, des parenthèses et des fonctions&#xa0;; OK met sa valeur sur l&apos;afficheur</translation>
    </message>
    <message>
        <source>Calculates the expression</source>
        <translation>Calcule l&apos;expression</translation>
    </message>
    <message>
        <source>Opens the help on the mathematical functions</source>
        <translation>Ouvre l&apos;aide sur les fonctions mathématiques</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt; For example: %1 &gt;</source>
        <extracomment>The example expression, between angle brackets, below the field.</extracomment>
        <translation>&lt;&#xa0;Exemple&#xa0;: %1&#xa0;&gt;</translation>
    </message>
</context>
<context>
    <name>TFormForFillCustomButton</name>
    <message>
        <source>The text shown on the button</source>
        <translation>Le texte affiché sur le bouton</translation>
    </message>
    <message>
        <source>What the button calculates; the letter X stands for the number on the display</source>
        <translation>Ce que calcule le bouton&#xa0;; la lettre X représente le nombre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>The hint shown when the mouse rests on the button</source>
        <translation>L&apos;info-bulle affichée quand la souris s&apos;arrête sur le bouton</translation>
    </message>
    <message>
        <source>Opens the help on customizing buttons</source>
        <translation>Ouvre l&apos;aide sur la personnalisation des boutons</translation>
    </message>
    <message>
        <source>Fill all fields</source>
        <translation>Remplir tous les champs</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TFormForPreferences</name>
    <message>
        <source>Puts the settings into effect and keeps the dialog open</source>
        <translation>Applique les réglages et garde la boîte de dialogue ouverte</translation>
    </message>
    <message>
        <source>Opens the help on the options</source>
        <translation>Ouvre l&apos;aide sur les options</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>The arrow keys switch between the pages</source>
        <translation>Les touches fléchées passent d&apos;une page à l&apos;autre</translation>
    </message>
    <message>
        <source>The basic keypad only</source>
        <translation>Le pavé de base seulement</translation>
    </message>
    <message>
        <source>All keys, the pocket and the custom buttons</source>
        <translation>Toutes les touches, le carnet et les boutons personnalisés</translation>
    </message>
    <message>
        <source>Keeps the calculator above other windows</source>
        <translation>Garde la calculatrice au-dessus des autres fenêtres</translation>
    </message>
    <message>
        <source>Custom buttons</source>
        <translation>Boutons personnalisés</translation>
    </message>
    <message>
        <source>One row per custom button: its caption, hint and formula</source>
        <translation>Une ligne par bouton personnalisé&#xa0;: son libellé, son info-bulle et sa formule</translation>
    </message>
    <message>
        <source>Clears the custom button selected in the list</source>
        <translation>Vide le bouton personnalisé sélectionné dans la liste</translation>
    </message>
    <message>
        <source>Changes the caption, formula and hint of the custom button selected in the list</source>
        <translation>Modifie le libellé, la formule et l&apos;info-bulle du bouton personnalisé sélectionné dans la liste</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Customizing buttons</source>
        <translation>Personnalisation des boutons</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Select row</source>
        <translation>Sélectionnez une ligne</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Show simple window</source>
        <translation>Afficher la fenêtre simple</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Afficher la fenêtre complète</translation>
    </message>
    <message>
        <source>Show Zerkel In</source>
        <translation>Afficher Zerkel dans</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>Barre des tâches uniquement</translation>
    </message>
    <message>
        <source>System tray only</source>
        <translation>Zone de notification uniquement</translation>
    </message>
    <message>
        <source>Both Taskbar and System Tray</source>
        <translation>Barre des tâches et zone de notification</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nulle part</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Do You want fill this button</source>
        <translation>Voulez-vous remplir ce bouton&#xa0;?</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Show simple desk</source>
        <translation>Afficher la calculatrice simple</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>Afficher la fenêtre complète</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pocket and settings</source>
        <translation>Carnet et réglages</translation>
    </message>
    <message>
        <source>Clear pocket</source>
        <translation>Vider le carnet</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Display panel</source>
        <translation>Panneau d&apos;affichage</translation>
    </message>
    <message>
        <source>Display: the number being typed or the last result</source>
        <translation>Afficheur&#xa0;: le nombre en cours de saisie ou le dernier résultat</translation>
    </message>
    <message>
        <source>Memory: the number in the memory</source>
        <translation>Mémoire&#xa0;: le nombre en mémoire</translation>
    </message>
    <message>
        <source>The first number of the operation under way</source>
        <translation>Le premier nombre de l&apos;opération en cours</translation>
    </message>
    <message>
        <source>The operation under way</source>
        <translation>L&apos;opération en cours</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>History: the calculation so far</source>
        <translation>Historique&#xa0;: le calcul jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Pocket</source>
        <translation>Carnet</translation>
    </message>
    <message>
        <source>Results filed by equals, newest first, each with the calculation that gave it</source>
        <translation>Résultats rangés par la touche =, du plus récent au plus ancien, chacun avec le calcul qui l&apos;a donné</translation>
    </message>
    <message>
        <source>Number base</source>
        <translation>Base de numération</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unité d&apos;angle</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>Grades</translation>
    </message>
</context>
<context>
    <name>TWindowDisplay</name>
    <message>
        <source>Divide by zero</source>
        <translation>Division par zéro</translation>
    </message>
</context>
<context>
    <name>license::LicenseWindow</name>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>Texte de la licence</translation>
    </message>
    <message>
        <source>The license text is not installed with the program. The GNU General Public License is published at https://www.gnu.org/licenses/</source>
        <translation>Le texte de la licence n&apos;est pas installé avec le programme. La licence publique générale GNU est publiée à l&apos;adresse https://www.gnu.org/licenses/</translation>
    </message>
</context>
</TS>
