<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CalcError</name>
    <message>
        <source>This is not expression</source>
        <translation>これは式ではありません</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>構文エラー</translation>
    </message>
    <message>
        <source>Except )</source>
        <translation>「)」が必要です</translation>
    </message>
    <message>
        <source>Expression too deeply nested</source>
        <translation>式の入れ子が深すぎます</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無効な浮動小数点演算です</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮動小数点数のゼロ除算です</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮動小数点オーバーフローです</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>整数のゼロ除算です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; は有効な浮動小数点数ではありません</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>値を読み込めませんでした: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>値を書き込めませんでした: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>データの型が無効です: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>クリップボードを開けません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desk, scientific and programmer&apos;s calculator that keeps each result in a pocket.</source>
        <translation>標準電卓・関数電卓・プログラマー電卓。計算結果はすべて結果リストに保存されます。</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Print the name and version and end.</source>
        <translation>名前とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」があります。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
</context>
<context>
    <name>CustomButtons</name>
    <message>
        <source>Custom button %1</source>
        <translation>カスタムボタン %1</translation>
    </message>
    <message>
        <source>, not programmed yet: pressing it offers to fill it</source>
        <translation>、未設定: 押すと数式を設定するか確認します</translation>
    </message>
    <message>
        <source>formula </source>
        <translation>数式 </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Hint%1</source>
        <translation>ヒント%1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop added to an error message that has none</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Unable to activate help</source>
        <translation>ヘルプを開けません</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zerkel Help</source>
        <translation>Zerkel ヘルプ</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>ヘルプのトピック</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Shows the list of topics</source>
        <translation>トピックの一覧を表示します</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Goes back to the topic shown before</source>
        <translation>前に表示していたトピックに戻ります</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Goes forward again to the topic left with Back</source>
        <translation>「戻る」で離れたトピックに再び進みます</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Complex expression</source>
        <translation>式の入力</translation>
    </message>
    <message>
        <source>Opens a dialog to type a whole expression and calculate it</source>
        <translation>式全体を入力して計算するダイアログを開きます</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>Removes the last digit typed</source>
        <translation>最後に入力した数字を削除します</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>C: clears the number and the operation under way</source>
        <translation>C: 数値と実行中の演算をクリアします</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>メモリクリア</translation>
    </message>
    <message>
        <source>MC: sets the memory to 0</source>
        <translation>MC: メモリを 0 にします</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>わる</translation>
    </message>
    <message>
        <source>/: divides by the next number</source>
        <translation>/: 次の数値で割ります</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square root of the number on the display</source>
        <translation>表示中の数値の平方根</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>メモリ呼び出し</translation>
    </message>
    <message>
        <source>MR: shows the number in the memory</source>
        <translation>MR: メモリの数値を表示します</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>かける</translation>
    </message>
    <message>
        <source>*: multiplies by the next number</source>
        <translation>*: 次の数値を掛けます</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>%: the next number as a percentage of this one</source>
        <translation>%: 次の数値をこの数値に対するパーセントとして計算します</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>メモリ保存</translation>
    </message>
    <message>
        <source>MS: puts the number on the display into the memory</source>
        <translation>MS: 表示中の数値をメモリに保存します</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>マイナス</translation>
    </message>
    <message>
        <source>-: subtracts the next number</source>
        <translation>-: 次の数値を引きます</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>逆数</translation>
    </message>
    <message>
        <source>1/X: one divided by the number on the display</source>
        <translation>1/X: 1 を表示中の数値で割ります</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>メモリ加算</translation>
    </message>
    <message>
        <source>M+: adds the number on the display to the memory</source>
        <translation>M+: 表示中の数値をメモリに加算します</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>符号反転</translation>
    </message>
    <message>
        <source>+/-: changes the sign of the number on the display</source>
        <translation>+/-: 表示中の数値の符号を反転します</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Starts the fraction of the number being typed</source>
        <translation>入力中の数値の小数部を始めます</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>プラス</translation>
    </message>
    <message>
        <source>+: adds the next number</source>
        <translation>+: 次の数値を足します</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>=: completes the calculation and files the result in the pocket</source>
        <translation>=: 計算を完了し、結果を結果リストに保存します</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hexadecimal digit A</source>
        <translation>16 進数の数字 A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Hexadecimal digit B</source>
        <translation>16 進数の数字 B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Hexadecimal digit C</source>
        <translation>16 進数の数字 C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hexadecimal digit D</source>
        <translation>16 進数の数字 D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Hexadecimal digit E</source>
        <translation>16 進数の数字 E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Hexadecimal digit F</source>
        <translation>16 進数の数字 F</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Remainder of the division by the next number, both rounded to integers</source>
        <translation>次の数値で割った余り (どちらも整数に丸めて計算)</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Bitwise OR with the next number</source>
        <translation>次の数値とのビットごとの OR</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Bitwise AND with the next number</source>
        <translation>次の数値とのビットごとの AND</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Bitwise exclusive OR with the next number</source>
        <translation>次の数値とのビットごとの排他的 OR</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Rounds the number on the display to the nearest integer</source>
        <translation>表示中の数値を最も近い整数に丸めます</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>階乗</translation>
    </message>
    <message>
        <source>!: factorial of the number on the display</source>
        <translation>!: 表示中の数値の階乗</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>サイン</translation>
    </message>
    <message>
        <source>sin: in the angle unit chosen below</source>
        <translation>sin: 下で選んだ角度の単位で計算します</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>コサイン</translation>
    </message>
    <message>
        <source>cos: in the angle unit chosen below</source>
        <translation>cos: 下で選んだ角度の単位で計算します</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>タンジェント</translation>
    </message>
    <message>
        <source>tan: in the angle unit chosen below</source>
        <translation>tan: 下で選んだ角度の単位で計算します</translation>
    </message>
    <message>
        <source>ctan</source>
        <translation>ctan</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>コタンジェント</translation>
    </message>
    <message>
        <source>ctan: in the angle unit chosen below</source>
        <translation>ctan: 下で選んだ角度の単位で計算します</translation>
    </message>
    <message>
        <source>lg</source>
        <translation>lg</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>lg: logarithm to the base 10</source>
        <translation>lg: 10 を底とする対数</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>ln: logarithm to the base e</source>
        <translation>ln: e を底とする対数</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e の x 乗</translation>
    </message>
    <message>
        <source>e^x: e raised to the number on the display</source>
        <translation>e^x: e の (表示中の数値) 乗</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x の y 乗</translation>
    </message>
    <message>
        <source>x^y: this number raised to the power of the next number</source>
        <translation>x^y: この数値の (次の数値) 乗</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y の x 乗</translation>
    </message>
    <message>
        <source>y^x: the next number raised to the power of this one</source>
        <translation>y^x: 次の数値の (この数値) 乗</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>2 乗</translation>
    </message>
    <message>
        <source>x^2: the number on the display squared</source>
        <translation>x^2: 表示中の数値の 2 乗</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>3 乗</translation>
    </message>
    <message>
        <source>x^3: the number on the display cubed</source>
        <translation>x^3: 表示中の数値の 3 乗</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>開き括弧</translation>
    </message>
    <message>
        <source>(: starts a part that is calculated first</source>
        <translation>(: 先に計算する部分を始めます</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>アークサイン</translation>
    </message>
    <message>
        <source>arcsin: angle in the unit chosen below</source>
        <translation>arcsin: 下で選んだ単位の角度を返します</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>アークコサイン</translation>
    </message>
    <message>
        <source>arccos: angle in the unit chosen below</source>
        <translation>arccos: 下で選んだ単位の角度を返します</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>アークタンジェント</translation>
    </message>
    <message>
        <source>arctan: angle in the unit chosen below</source>
        <translation>arctan: 下で選んだ単位の角度を返します</translation>
    </message>
    <message>
        <source>arcct</source>
        <translation>arcct</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>アークコタンジェント</translation>
    </message>
    <message>
        <source>arcct: angle in the unit chosen below</source>
        <translation>arcct: 下で選んだ単位の角度を返します</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>任意の底の対数</translation>
    </message>
    <message>
        <source>log: logarithm of the next number to the base of this one</source>
        <translation>log: この数値を底とする、次の数値の対数</translation>
    </message>
    <message>
        <source>Logarithm of x to the base y</source>
        <translation>y を底とする x の対数</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>絶対値</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>ハイパボリックサイン</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>ハイパボリックコサイン</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>ハイパボリックタンジェント</translation>
    </message>
    <message>
        <source>ctanh</source>
        <translation>ctanh</translation>
    </message>
    <message>
        <source>Hyperbolic cotangent</source>
        <translation>ハイパボリックコタンジェント</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message>
        <source>PI: puts 3,14159265359 on the display</source>
        <translation>PI: 3,14159265359 を表示します</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>閉じ括弧</translation>
    </message>
    <message>
        <source>): ends the part begun by the open parenthesis</source>
        <translation>): 開き括弧で始めた部分を終えます</translation>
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
        <translation>Wayland では使用できません。どのウィンドウを最前面に表示するかはデスクトップ環境だけが決定します。</translation>
    </message>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows the taskbar shows.</source>
        <translation>Wayland では使用できません。どのウィンドウをタスクバーに表示するかはデスクトップ環境だけが決定します。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zerkel is already running with the files in %1. This copy ends without changing them.</source>
        <translation>Zerkel は %1 のファイルを使用してすでに実行中です。このプロセスはファイルを変更せずに終了します。</translation>
    </message>
    <message>
        <source>Zerkel cannot make sure that no other copy uses the files in %1: the lock file %2 cannot be used (%3), and there is no session bus. This copy ends without changing them.</source>
        <translation>%1 のファイルを他の Zerkel が使用していないことを確認できません。ロックファイル %2 を使用できず (%3)、セッションバスもありません。このプロセスはファイルを変更せずに終了します。</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Zerkel について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zerkel developers</source>
        <translation>Copyright © 2026 Zerkel 開発者</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>このプログラムは完全に無保証です。このプログラムはフリーソフトウェアです。GNU General Public License バージョン 3、または (任意で) それ以降のバージョンの条件に従って、再頒布や改変を行うことができます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Read the license</source>
        <translation>ライセンスを読む</translation>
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
        <translation>式の入力</translation>
    </message>
    <message>
        <source>An expression with numbers, + - * / ^ %, parentheses and functions; OK puts its value on the display</source>
        <translation>数値、+ - * / ^ %、括弧、関数からなる式。「OK」を押すとその値を表示します</translation>
    </message>
    <message>
        <source>Calculates the expression</source>
        <translation>式を計算します</translation>
    </message>
    <message>
        <source>Opens the help on the mathematical functions</source>
        <translation>数学関数のヘルプを開きます</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&lt; For example: %1 &gt;</source>
        <extracomment>The example expression, between angle brackets, below the field.</extracomment>
        <translation>&lt; 例: %1 &gt;</translation>
    </message>
</context>
<context>
    <name>TFormForFillCustomButton</name>
    <message>
        <source>The text shown on the button</source>
        <translation>ボタンに表示するテキスト</translation>
    </message>
    <message>
        <source>What the button calculates; the letter X stands for the number on the display</source>
        <translation>ボタンで計算する内容。文字 X は表示中の数値を表します</translation>
    </message>
    <message>
        <source>The hint shown when the mouse rests on the button</source>
        <translation>マウスをボタンの上に置いたときに表示されるヒント</translation>
    </message>
    <message>
        <source>Opens the help on customizing buttons</source>
        <translation>ボタンのカスタマイズのヘルプを開きます</translation>
    </message>
    <message>
        <source>Fill all fields</source>
        <translation>すべての項目を入力してください</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>TFormForPreferences</name>
    <message>
        <source>Puts the settings into effect and keeps the dialog open</source>
        <translation>ダイアログを開いたまま設定を適用します</translation>
    </message>
    <message>
        <source>Opens the help on the options</source>
        <translation>オプションのヘルプを開きます</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>The arrow keys switch between the pages</source>
        <translation>矢印キーでページを切り替えます</translation>
    </message>
    <message>
        <source>The basic keypad only</source>
        <translation>基本のキーのみ</translation>
    </message>
    <message>
        <source>All keys, the pocket and the custom buttons</source>
        <translation>すべてのキー、結果リスト、カスタムボタン</translation>
    </message>
    <message>
        <source>Keeps the calculator above other windows</source>
        <translation>電卓をほかのウィンドウより手前に表示します</translation>
    </message>
    <message>
        <source>Custom buttons</source>
        <translation>カスタムボタン</translation>
    </message>
    <message>
        <source>One row per custom button: its caption, hint and formula</source>
        <translation>カスタムボタンごとに 1 行: ラベル、ヒント、数式</translation>
    </message>
    <message>
        <source>Clears the custom button selected in the list</source>
        <translation>一覧で選択したカスタムボタンを未設定に戻します</translation>
    </message>
    <message>
        <source>Changes the caption, formula and hint of the custom button selected in the list</source>
        <translation>一覧で選択したカスタムボタンのラベル、数式、ヒントを変更します</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Customizing buttons</source>
        <translation>ボタンのカスタマイズ</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Select row</source>
        <translation>行を選択してください</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>ウィンドウのサイズ</translation>
    </message>
    <message>
        <source>Show simple window</source>
        <translation>簡易表示</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>完全表示</translation>
    </message>
    <message>
        <source>Show Zerkel In</source>
        <translation>Zerkel の表示場所</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>タスクバーのみ</translation>
    </message>
    <message>
        <source>System tray only</source>
        <translation>システムトレイのみ</translation>
    </message>
    <message>
        <source>Both Taskbar and System Tray</source>
        <translation>タスクバーとシステムトレイ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>表示しない</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Do You want fill this button</source>
        <translation>このボタンに数式を設定しますか？</translation>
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
        <translation>値</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show simple desk</source>
        <translation>簡易表示</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>完全表示</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Zerkel について</translation>
    </message>
    <message>
        <source>Pocket and settings</source>
        <translation>結果リストと設定</translation>
    </message>
    <message>
        <source>Clear pocket</source>
        <translation>結果リストをクリア</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Display panel</source>
        <translation>表示パネル</translation>
    </message>
    <message>
        <source>Display: the number being typed or the last result</source>
        <translation>表示: 入力中の数値、または直前の結果</translation>
    </message>
    <message>
        <source>Memory: the number in the memory</source>
        <translation>メモリ: メモリの数値</translation>
    </message>
    <message>
        <source>The first number of the operation under way</source>
        <translation>実行中の演算の 1 つ目の数値</translation>
    </message>
    <message>
        <source>The operation under way</source>
        <translation>実行中の演算</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>History: the calculation so far</source>
        <translation>履歴: ここまでの計算</translation>
    </message>
    <message>
        <source>Pocket</source>
        <translation>結果リスト</translation>
    </message>
    <message>
        <source>Results filed by equals, newest first, each with the calculation that gave it</source>
        <translation>「=」で保存された結果 (新しい順)。それぞれ、その結果を求めた計算が付いています</translation>
    </message>
    <message>
        <source>Number base</source>
        <translation>基数</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10 進数</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8 進数</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2 進数</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>角度の単位</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>グラジアン</translation>
    </message>
</context>
<context>
    <name>TWindowDisplay</name>
    <message>
        <source>Divide by zero</source>
        <translation>0 で割ることはできません</translation>
    </message>
</context>
<context>
    <name>license::LicenseWindow</name>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>ライセンス本文</translation>
    </message>
    <message>
        <source>The license text is not installed with the program. The GNU General Public License is published at https://www.gnu.org/licenses/</source>
        <translation>ライセンス本文はプログラムと一緒にインストールされていません。GNU General Public License は https://www.gnu.org/licenses/ で公開されています</translation>
    </message>
</context>
</TS>
