# Resources of the kit's tests: a board, stones, a menu bar, a dialog, a sound.
string 1 "Kit Test"
string 3 "KITTEST"
string 20 "Hello"
string 21 "Second"
string 40005 "File"
string 40010 "Help"

bitmap 1300 240 268 rect #406080 label "board"
bitmap 1400 20 20 disc #c03030 key #00ff00
bitmap 1401 20 20 disc #3030c0 key #00ff00
bitmap 1402 20 20 rect #e0e040
bitmap 1403 20 20 rect #40e0e0
bitmap 1500 16 16 rect #00ff00

menu 104
popup "File"
item 40013 "New Game"
separator
item 40005 "Settings..." grayed
popup "Help"
item 40019 "About..."
end
menubar 102 104 enabled 40011 40005 40016 40010
menubar 103 104 disabled 40011 40005 40016 40010

dialog 115 10 40 140 80 "Confirm"
static 100 5 5 130 30 "Start a new game? The statistics are cleared."
button 1 10 50 50 16 "OK" default
button 2 80 50 50 16 "Cancel"
end

wave 5 880 40
