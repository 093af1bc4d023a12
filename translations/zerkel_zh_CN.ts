<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CalcError</name>
    <message>
        <source>This is not expression</source>
        <translation>这不是表达式</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>语法错误</translation>
    </message>
    <message>
        <source>Except )</source>
        <translation>缺少“)”</translation>
    </message>
    <message>
        <source>Expression too deeply nested</source>
        <translation>表达式嵌套层数过多</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点数除以零</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点溢出</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>整数除以零</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; 不是有效的浮点数</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>无法读取值：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法写入值：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>数据类型无效：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>无法打开剪贴板</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desk, scientific and programmer&apos;s calculator that keeps each result in a pocket.</source>
        <translation>标准、科学和程序员计算器，每个结果都保存在结果列表中。</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Print the name and version and end.</source>
        <translation>显示名称和版本并退出。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>请尝试执行“%1 --help”。</translation>
    </message>
</context>
<context>
    <name>CustomButtons</name>
    <message>
        <source>Custom button %1</source>
        <translation>自定义按钮 %1</translation>
    </message>
    <message>
        <source>, not programmed yet: pressing it offers to fill it</source>
        <translation>，尚未设置：按下后会询问是否为其设置公式</translation>
    </message>
    <message>
        <source>formula </source>
        <translation>公式 </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Hint%1</source>
        <translation>提示%1</translation>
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
        <translation>询问</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Unable to activate help</source>
        <translation>无法打开帮助</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zerkel Help</source>
        <translation>Zerkel 帮助</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>帮助主题</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Shows the list of topics</source>
        <translation>显示主题列表</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Goes back to the topic shown before</source>
        <translation>返回之前显示的主题</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Goes forward again to the topic left with Back</source>
        <translation>再次前进到用“后退”离开的主题</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Complex expression</source>
        <translation>输入表达式</translation>
    </message>
    <message>
        <source>Opens a dialog to type a whole expression and calculate it</source>
        <translation>打开对话框，输入并计算整个表达式</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Removes the last digit typed</source>
        <translation>删除最后输入的数字</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>C: clears the number and the operation under way</source>
        <translation>C：清除当前数和进行中的运算</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>清除存储器</translation>
    </message>
    <message>
        <source>MC: sets the memory to 0</source>
        <translation>MC：将存储器清零</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>除</translation>
    </message>
    <message>
        <source>/: divides by the next number</source>
        <translation>/：除以下一个数</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square root of the number on the display</source>
        <translation>显示区中数的平方根</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>读取存储器</translation>
    </message>
    <message>
        <source>MR: shows the number in the memory</source>
        <translation>MR：显示存储器中的数</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>乘</translation>
    </message>
    <message>
        <source>*: multiplies by the next number</source>
        <translation>*：乘以下一个数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>%: the next number as a percentage of this one</source>
        <translation>%：把下一个数作为此数的百分比</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>存入存储器</translation>
    </message>
    <message>
        <source>MS: puts the number on the display into the memory</source>
        <translation>MS：将显示区中的数存入存储器</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减</translation>
    </message>
    <message>
        <source>-: subtracts the next number</source>
        <translation>-：减去下一个数</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <source>1/X: one divided by the number on the display</source>
        <translation>1/X：1 除以显示区中的数</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>存储器累加</translation>
    </message>
    <message>
        <source>M+: adds the number on the display to the memory</source>
        <translation>M+：将显示区中的数加到存储器</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>改变符号</translation>
    </message>
    <message>
        <source>+/-: changes the sign of the number on the display</source>
        <translation>+/-：改变显示区中数的符号</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Starts the fraction of the number being typed</source>
        <translation>开始输入当前数的小数部分</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加</translation>
    </message>
    <message>
        <source>+: adds the next number</source>
        <translation>+：加上下一个数</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>=: completes the calculation and files the result in the pocket</source>
        <translation>=：完成计算并将结果存入结果列表</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hexadecimal digit A</source>
        <translation>十六进制数字 A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Hexadecimal digit B</source>
        <translation>十六进制数字 B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Hexadecimal digit C</source>
        <translation>十六进制数字 C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hexadecimal digit D</source>
        <translation>十六进制数字 D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Hexadecimal digit E</source>
        <translation>十六进制数字 E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Hexadecimal digit F</source>
        <translation>十六进制数字 F</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Remainder of the division by the next number, both rounded to integers</source>
        <translation>除以下一个数的余数，两个数都先取整</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Bitwise OR with the next number</source>
        <translation>与下一个数按位或</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Bitwise AND with the next number</source>
        <translation>与下一个数按位与</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Bitwise exclusive OR with the next number</source>
        <translation>与下一个数按位异或</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Rounds the number on the display to the nearest integer</source>
        <translation>将显示区中的数舍入为最接近的整数</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>阶乘</translation>
    </message>
    <message>
        <source>!: factorial of the number on the display</source>
        <translation>!：显示区中数的阶乘</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>sin: in the angle unit chosen below</source>
        <translation>sin：使用下方所选的角度单位</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>cos: in the angle unit chosen below</source>
        <translation>cos：使用下方所选的角度单位</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>tan: in the angle unit chosen below</source>
        <translation>tan：使用下方所选的角度单位</translation>
    </message>
    <message>
        <source>ctan</source>
        <translation>ctan</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>余切</translation>
    </message>
    <message>
        <source>ctan: in the angle unit chosen below</source>
        <translation>ctan：使用下方所选的角度单位</translation>
    </message>
    <message>
        <source>lg</source>
        <translation>lg</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>常用对数</translation>
    </message>
    <message>
        <source>lg: logarithm to the base 10</source>
        <translation>lg：以 10 为底的对数</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>ln: logarithm to the base e</source>
        <translation>ln：以 e 为底的对数</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e 的 x 次方</translation>
    </message>
    <message>
        <source>e^x: e raised to the number on the display</source>
        <translation>e^x：e 的（显示区中的数）次方</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x 的 y 次方</translation>
    </message>
    <message>
        <source>x^y: this number raised to the power of the next number</source>
        <translation>x^y：此数的（下一个数）次方</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y 的 x 次方</translation>
    </message>
    <message>
        <source>y^x: the next number raised to the power of this one</source>
        <translation>y^x：下一个数的（此数）次方</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>x^2: the number on the display squared</source>
        <translation>x^2：显示区中数的平方</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方</translation>
    </message>
    <message>
        <source>x^3: the number on the display cubed</source>
        <translation>x^3：显示区中数的立方</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>左括号</translation>
    </message>
    <message>
        <source>(: starts a part that is calculated first</source>
        <translation>(：开始一个优先计算的部分</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>arcsin: angle in the unit chosen below</source>
        <translation>arcsin：以下方所选单位表示的角度</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>反余弦</translation>
    </message>
    <message>
        <source>arccos: angle in the unit chosen below</source>
        <translation>arccos：以下方所选单位表示的角度</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>反正切</translation>
    </message>
    <message>
        <source>arctan: angle in the unit chosen below</source>
        <translation>arctan：以下方所选单位表示的角度</translation>
    </message>
    <message>
        <source>arcct</source>
        <translation>arcct</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>反余切</translation>
    </message>
    <message>
        <source>arcct: angle in the unit chosen below</source>
        <translation>arcct：以下方所选单位表示的角度</translation>
    </message>
    <message>
        <source>Logarithm to a base</source>
        <translation>指定底数的对数</translation>
    </message>
    <message>
        <source>log: logarithm of the next number to the base of this one</source>
        <translation>log：以此数为底、下一个数的对数</translation>
    </message>
    <message>
        <source>Logarithm of x to the base y</source>
        <translation>以 y 为底 x 的对数</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>绝对值</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>Hyperbolic sine</source>
        <translation>双曲正弦</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>Hyperbolic cosine</source>
        <translation>双曲余弦</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>Hyperbolic tangent</source>
        <translation>双曲正切</translation>
    </message>
    <message>
        <source>ctanh</source>
        <translation>ctanh</translation>
    </message>
    <message>
        <source>Hyperbolic cotangent</source>
        <translation>双曲余切</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>圆周率</translation>
    </message>
    <message>
        <source>PI: puts 3,14159265359 on the display</source>
        <translation>PI：在显示区显示 3,14159265359</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>右括号</translation>
    </message>
    <message>
        <source>): ends the part begun by the open parenthesis</source>
        <translation>)：结束由左括号开始的部分</translation>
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
        <translation>在 Wayland 上不可用：由桌面环境自行决定哪些窗口保持在最前。</translation>
    </message>
    <message>
        <source>Not available on Wayland: the desktop alone decides which windows the taskbar shows.</source>
        <translation>在 Wayland 上不可用：由桌面环境自行决定任务栏显示哪些窗口。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zerkel is already running with the files in %1. This copy ends without changing them.</source>
        <translation>Zerkel 已在使用 %1 中的文件运行。此副本将退出，不会更改这些文件。</translation>
    </message>
    <message>
        <source>Zerkel cannot make sure that no other copy uses the files in %1: the lock file %2 cannot be used (%3), and there is no session bus. This copy ends without changing them.</source>
        <translation>Zerkel 无法确认没有其他副本在使用 %1 中的文件：锁文件 %2 无法使用（%3），且没有会话总线。此副本将退出，不会更改这些文件。</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>关于 Zerkel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Zerkel developers</source>
        <translation>Copyright © 2026 Zerkel 开发者</translation>
    </message>
    <message>
        <source>This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>本程序不提供任何担保。本程序是自由软件：您可以依据 GNU 通用公共许可证第 3 版或（由您选择）任何更高版本的条款重新分发和/或修改它。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Read the license</source>
        <translation>阅读许可证</translation>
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
        <translation>输入表达式</translation>
    </message>
    <message>
        <source>An expression with numbers, + - * / ^ %, parentheses and functions; OK puts its value on the display</source>
        <translation>由数字、+ - * / ^ %、括号和函数组成的表达式；按“确定”后其值显示在显示区</translation>
    </message>
    <message>
        <source>Calculates the expression</source>
        <translation>计算表达式</translation>
    </message>
    <message>
        <source>Opens the help on the mathematical functions</source>
        <translation>打开有关数学函数的帮助</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&lt; For example: %1 &gt;</source>
        <extracomment>The example expression, between angle brackets, below the field.</extracomment>
        <translation>&lt; 例如：%1 &gt;</translation>
    </message>
</context>
<context>
    <name>TFormForFillCustomButton</name>
    <message>
        <source>The text shown on the button</source>
        <translation>按钮上显示的文字</translation>
    </message>
    <message>
        <source>What the button calculates; the letter X stands for the number on the display</source>
        <translation>按钮计算的内容；字母 X 代表显示区中的数</translation>
    </message>
    <message>
        <source>The hint shown when the mouse rests on the button</source>
        <translation>鼠标停留在按钮上时显示的提示</translation>
    </message>
    <message>
        <source>Opens the help on customizing buttons</source>
        <translation>打开有关自定义按钮的帮助</translation>
    </message>
    <message>
        <source>Fill all fields</source>
        <translation>请填写所有字段</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>TFormForPreferences</name>
    <message>
        <source>Puts the settings into effect and keeps the dialog open</source>
        <translation>应用设置，对话框保持打开</translation>
    </message>
    <message>
        <source>Opens the help on the options</source>
        <translation>打开有关选项的帮助</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>The arrow keys switch between the pages</source>
        <translation>用方向键在页面之间切换</translation>
    </message>
    <message>
        <source>The basic keypad only</source>
        <translation>仅显示基本键盘</translation>
    </message>
    <message>
        <source>All keys, the pocket and the custom buttons</source>
        <translation>所有按键、结果列表和自定义按钮</translation>
    </message>
    <message>
        <source>Keeps the calculator above other windows</source>
        <translation>使计算器保持在其他窗口之上</translation>
    </message>
    <message>
        <source>Custom buttons</source>
        <translation>自定义按钮</translation>
    </message>
    <message>
        <source>One row per custom button: its caption, hint and formula</source>
        <translation>每个自定义按钮一行：标题、提示和公式</translation>
    </message>
    <message>
        <source>Clears the custom button selected in the list</source>
        <translation>清空列表中选中的自定义按钮</translation>
    </message>
    <message>
        <source>Changes the caption, formula and hint of the custom button selected in the list</source>
        <translation>更改列表中选中的自定义按钮的标题、公式和提示</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Customizing buttons</source>
        <translation>自定义按钮</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Select row</source>
        <translation>请选择一行</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Show simple window</source>
        <translation>简易视图</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>完整视图</translation>
    </message>
    <message>
        <source>Show Zerkel In</source>
        <translation>Zerkel 显示位置</translation>
    </message>
    <message>
        <source>Taskbar only</source>
        <translation>仅任务栏</translation>
    </message>
    <message>
        <source>System tray only</source>
        <translation>仅系统托盘</translation>
    </message>
    <message>
        <source>Both Taskbar and System Tray</source>
        <translation>任务栏和系统托盘</translation>
    </message>
    <message>
        <source>None</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>总在最前</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Do You want fill this button</source>
        <translation>要为此按钮设置公式吗？</translation>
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
        <translation>值</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Zerkel</source>
        <translation>Zerkel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Show simple desk</source>
        <translation>简易视图</translation>
    </message>
    <message>
        <source>Show full window</source>
        <translation>完整视图</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于 Zerkel</translation>
    </message>
    <message>
        <source>Pocket and settings</source>
        <translation>结果列表和设置</translation>
    </message>
    <message>
        <source>Clear pocket</source>
        <translation>清空结果列表</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Display panel</source>
        <translation>显示面板</translation>
    </message>
    <message>
        <source>Display: the number being typed or the last result</source>
        <translation>显示区：正在输入的数或上一个结果</translation>
    </message>
    <message>
        <source>Memory: the number in the memory</source>
        <translation>存储器：存储器中的数</translation>
    </message>
    <message>
        <source>The first number of the operation under way</source>
        <translation>进行中的运算的第一个数</translation>
    </message>
    <message>
        <source>The operation under way</source>
        <translation>进行中的运算</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>History: the calculation so far</source>
        <translation>历史：到目前为止的计算</translation>
    </message>
    <message>
        <source>Pocket</source>
        <translation>结果列表</translation>
    </message>
    <message>
        <source>Results filed by equals, newest first, each with the calculation that gave it</source>
        <translation>按“=”保存的结果，最新的在前，每个结果都附有得出它的算式</translation>
    </message>
    <message>
        <source>Number base</source>
        <translation>进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>角度单位</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>Grads</source>
        <translation>百分度</translation>
    </message>
</context>
<context>
    <name>TWindowDisplay</name>
    <message>
        <source>Divide by zero</source>
        <translation>不能除以零</translation>
    </message>
</context>
<context>
    <name>license::LicenseWindow</name>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>License text</source>
        <translation>许可证文本</translation>
    </message>
    <message>
        <source>The license text is not installed with the program. The GNU General Public License is published at https://www.gnu.org/licenses/</source>
        <translation>许可证文本未随程序一起安装。GNU 通用公共许可证发布于 https://www.gnu.org/licenses/</translation>
    </message>
</context>
</TS>
