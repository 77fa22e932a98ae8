; SPDX-License-Identifier: GPL-3.0-or-later
; The emulator's side of the comparison: a DOS program that does what an
; idle menu does. It sets CGA graphics mode 4, fills the screen with one
; colour, creates READY.FLG in the current folder to say that its screen is
; up, and then polls the keyboard for ever, taking and dropping any key.
;
;   nasm -f bin -o MENUPOLL.COM menu_poll.asm

        org 100h

start:
        mov ax, 0004h           ; BIOS: set video mode 4 (320 x 200, four colours)
        int 10h

        mov ax, 0B800h          ; fill display memory with colour 1
        mov es, ax
        xor di, di
        mov cx, 2000h
        mov ax, 5555h
        cld
        rep stosw

        mov ah, 3Ch             ; DOS: create READY.FLG, then close it
        xor cx, cx
        mov dx, ready_name
        int 21h
        jc poll
        mov bx, ax
        mov ah, 3Eh
        int 21h

poll:
        mov ah, 01h             ; BIOS: is a key waiting?
        int 16h
        jz poll
        xor ah, ah              ; take it and carry on
        int 16h
        jmp poll

ready_name db 'READY.FLG', 0
