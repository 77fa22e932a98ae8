# SPDX-License-Identifier: GPL-3.0-or-later
"""The drawings of glyph set A, the backdrop cells of the scenes.

Each drawing is an ASCII map of 8 x 8 source pixels per cell (shown two
screen pixels wide each); larger drawings are cut into cells row by row.
Legend: '.' '#' black, 'c' cyan, 'm' magenta, 'w' '-' white.

Cells are handed out in the order of DRAWINGS, skipping cells 112..115
(they hold the plus and equals signs); the scene maps refer to cells by the
names given here (a block "sun" of 2 x 3 cells gives sun_00 .. sun_12,
column then row).
"""

# name, columns, rows, drawing
DRAWINGS = []


def draw(name, cols, rows, art):
    DRAWINGS.append((name, cols, rows, art))


# --- plain fills ---------------------------------------------------------
draw('black', 1, 1, '\n'.join(['........'] * 8))
draw('cyan', 1, 1, '\n'.join(['cccccccc'] * 8))
draw('magenta', 1, 1, '\n'.join(['mmmmmmmm'] * 8))
draw('white', 1, 1, '\n'.join(['wwwwwwww'] * 8))

# --- the garden: sky, sun, clouds, birds, grass, flowers -----------------
draw('sun', 2, 3, """
cmcccccmmcccccmc
ccmccccccccccmcc
cccccc####cccccc
cccc##wwww##cccc
cccc#wwwwww#cccc
ccc#wwwwwwww#ccc
ccc#wwwwwwww#ccc
cc#wwwwwwwwww#cc
cc#ww#wwww#ww#cc
cc#ww#wwww#ww#cc
cc#ww#wwww#ww#cc
mc#wwwwwwwwww#cm
mc#mmwwwwwwmm#cm
cc#wwwwwwwwww#cc
cc#ww#wwww#ww#cc
cc#www####www#cc
cc#wwwwwwwwww#cc
ccc#wwwwwwww#ccc
ccc#wwwwwwww#ccc
cccc#wwwwww#cccc
cccc##wwww##cccc
cccccc####cccccc
ccmccccccccccmcc
cmcccccmmcccccmc
""")

# The sun's right eye closed in a happy wink (replaces sun_11).
draw('sun_wink', 1, 1, """
ww#ww#cc
w#w#w#cc
wwwww#cc
wwwww#cm
wwwmm#cm
wwwww#cc
ww#ww#cc
##www#cc
""")

draw('cloud', 3, 2, """
cccccccccccccccccccccccc
cccccccccc####cccccccccc
ccccccccc#wwww#ccccccccc
ccccc###c#wwwww#c##ccccc
cccc#www#wwwwwww#ww#cccc
ccc#wwwwwwwwwwwwwwww#ccc
ccc#wwwwwwwwwwwwwwww#ccc
cc##wwwwwwwwwwwwwwww##cc
c#wwwwwwwwwwwwwwwwwwww#c
c#wwwwwwwwwwwwwwwwwwww#c
c#wwwwwwwwwwwwwwwwwwww#c
c#wwwwwwwwwwwwwwwwwwww#c
cc#wwwwwwwwwwwwwwwwww#cc
ccc##wwwwwwwwwwwwww##ccc
ccccc##############ccccc
cccccccccccccccccccccccc
""")

# A bird far off, wings up and wings down: the menu flaps them.
draw('bird_up', 1, 1, """
cccccccc
cccccccc
c##cc##c
#cc##cc#
cccccccc
cccccccc
cccccccc
cccccccc
""")
draw('bird_down', 1, 1, """
cccccccc
cccccccc
cccccccc
ccc##ccc
c##cc##c
#cccccc#
cccccccc
cccccccc
""")

draw('butterfly_open', 1, 1, """
c#cccc#c
cc#cc#cc
mmm##mmm
mwm##mwm
mmm##mmm
cmm##mmc
cmm##mmc
cccccccc
""")
draw('butterfly_shut', 1, 1, """
cccccccc
c#cccc#c
cc#cc#cc
ccm##mcc
cmm##mmc
ccm##mcc
ccm##mcc
cccccccc
""")

draw('grass', 1, 1, """
cccccccc
c#c#cccc
cc#ccccc
cccccccc
ccccc#c#
cccccc#c
cccccccc
cccccccc
""")
draw('grass_top', 1, 1, """
cccccccc
cccccccc
c#ccc#cc
########
cccccccc
cccc#c#c
ccccc#cc
cccccccc
""")
# Flowers in the grass, two kinds, each leaning left and right.
draw('flower_m_l', 1, 1, """
cmmmcccc
mmwmmccc
mwwwmccc
mmwmmccc
cmmmcccc
cc#ccccc
c##c#c#c
ccc#cc#c
""")
draw('flower_m_r', 1, 1, """
ccmmmccc
cmmwmmcc
cmwwwmcc
cmmwmmcc
ccmmmccc
cccc#ccc
cc#c##cc
ccc#cccc
""")
draw('flower_w_l', 1, 1, """
cwwwcccc
wwmwwccc
wmmmwccc
wwmwwccc
cwwwcccc
cc#ccccc
c##c#c#c
ccc#cc#c
""")
draw('flower_w_r', 1, 1, """
ccwwwccc
cwwmwwcc
cwmmmwcc
cwwmwwcc
ccwwwccc
cccc#ccc
cc#c##cc
ccc#cccc
""")

# An apple tree, and a kite with its tail, for the menu's sides.
draw('tree', 3, 3, """
ccccccccc######ccccccccc
ccccccc##########ccccccc
ccccc##cc##ccc#####ccccc
cccc#cc#c##c#ccmmcc#cccc
ccc##c#cc##cc#mwmm#c#ccc
cc############mmmm####cc
cc#cccmmccc####mmc##c#cc
c#cc#mwmm#cc##cc#c##c##c
c#c#cmmmmc#c##c#cc##cc#c
c#####mm###############c
c#####ccc##ccc####ccc##c
#cc##cc#c##c#cc##ccmm###
##c##c#cc#mmc#c##cmwmm##
#########mwmm#####mmmm##
###ccc##cmmmm##ccc#mmcc#
##cmmc##c#mm##cc#c##c#c#
##mwmm##cc#c##c#cc##cc##
c#mmmm#########mm######c
c##mm#ccmm#cccmwmmccc##c
cc###ccmwmmc#cmmmmc#c#cc
ccc##c#mmmmcc#cmmc#c#ccc
cccc#####m##########cccc
ccccccccc#www#cccccccccc
ccccccccc#w#w#cccccccccc
""")
draw('trunk', 1, 1, """
c#www#cc
c#w#w#cc
c#www#cc
c#ww##cc
c#www#cc
c##ww#cc
c#www#cc
c#w#w#cc
""")
draw('kite', 1, 2, """
ccc##ccc
cc#mw#cc
c#mmww#c
c#mmww#c
#mmmwww#
########
#wwwmmm#
c#wwmm#c
c#wwmm#c
cc#wm#cc
ccc##ccc
cccc#ccc
ccccc#cc
cccc#mmc
ccccc#cc
cccc#ccc
""")
draw('kite_tail', 1, 1, """
ccc#cccc
cccc#ccc
cmm#cccc
cccc#ccc
ccccc#cc
cccc#mmc
ccc#cccc
cccccccc
""")

# --- the bramble bush with its berries, and a hedgehog -------------------
draw('bush', 3, 3, """
cccccccccccccccccccccccc
cccccccccc####cccccccccc
cccccccc###ccc##cccccccc
ccccccc#c##c#cc##ccccccc
cccccc#cc##cc#mm##cccccc
cccc#########mwmm###cccc
ccc#cc##ccc##mmmmc###ccc
cc#c#c##c#cc##mm#c##c#cc
c#c#cc#mmc#c##c#cc##cc#c
c#####mwmm#############c
c#####mmmm#ccc####mmc##c
c#c##ccmm##c#cc##mwmm##c
c#c##c#cc##cc#c##mmmm##c
c##########mm#####mm###c
c##cmm##ccmwmm#ccc##cc#c
c#cmwmm#c#mmmmcc#mm#c##c
cc##mmm#cc#mm#c#mwmm##cc
cccc############m###cccc
ccccccc##########ccccccc
########################
cccccccccccccccccccccccc
cccc#c#ccccc#c#ccccc#c#c
ccccc#ccccccc#ccccccc#cc
cccccccccccccccccccccccc
""")

draw('hedgehog', 3, 3, """
cccccccccccccccccccccccc
cccccccccccccccccccccccc
cccccccccccccccccccccccc
cccccccccccccccccccccccc
ccccc#ccc#ccc#cccccccccc
cccc#m#c#m#c#m#c#ccccccc
ccc#mmm#mmm#mmm#m#cccccc
cc#mm#mmmm#mmmm#mm#ccccc
c#m#mmm#mmmmm#mmmm##cccc
c#mmmm#mmm#mmmmm#www#ccc
#mm#mmmmm#mmmm#wwwwww#cc
#mmmm#mmmmmm#www##wwww#c
#m#mmmm#mmm#wwww##wwwww#
#mmmm#mmmmm#wwwwwwwwww##
#m#mmmmm#mm#wmmwwwwww###
c#mmmmmmmmm#wwwww#wwww#c
cc##########wwwwww####cc
cccc#ww#cccc######cccccc
ccccc##cccccc#ww#ccccccc
########################
cccccccccccccccccccccccc
cccc#c#ccccc#c#ccccc#c#c
ccccc#ccccccc#ccccccc#cc
cccccccccccccccccccccccc
""")

# --- the board frame (magenta, on the sky) around the menu ----------------
draw('frame_tl', 1, 1, """
cccccccc
cccccccc
cccccccc
cccccccc
cccccc##
cccc##mm
ccc#mmmm
ccc#mm##
""")
draw('frame_t', 1, 1, """
cccccccc
cccccccc
cccccccc
cccccccc
########
mmmmmmmm
mmmmmmmm
########
""")
draw('frame_tr', 1, 1, """
cccccccc
cccccccc
cccccccc
cccccccc
##cccccc
mm##cccc
mmmm#ccc
##mm#ccc
""")
draw('frame_l', 1, 1, """
ccc#mm#.
ccc#mm#.
ccc#mm#.
ccc#mm#.
ccc#mm#.
ccc#mm#.
ccc#mm#.
ccc#mm#.
""")
draw('frame_r', 1, 1, """
.#mm#ccc
.#mm#ccc
.#mm#ccc
.#mm#ccc
.#mm#ccc
.#mm#ccc
.#mm#ccc
.#mm#ccc
""")
draw('frame_bl', 1, 1, """
ccc#mm##
ccc#mmmm
cccc##mm
########
cccccccc
cccc#c#c
ccccc#cc
cccccccc
""")
draw('frame_b', 1, 1, """
########
mmmmmmmm
mmmmmmmm
########
cccccccc
cccc#c#c
ccccc#cc
cccccccc
""")
draw('frame_br', 1, 1, """
##mm#ccc
mmmm#ccc
mm##cccc
########
cccccccc
cccc#c#c
ccccc#cc
cccccccc
""")

# --- the bramble vine border of the lesson boards (on black) --------------
draw('vine_t', 1, 1, """
..cc....
.cccc...
..cc.c..
cccccccc
....mcm.
....mwmm
.....mm.
........
""")
draw('vine_t2', 1, 1, """
.....cc.
....cccc
.....cc.
cccccccc
.mcm....
.mwmm...
..mm....
........
""")
draw('vine_b', 1, 1, """
........
..cc....
.cccc...
..cc.c..
cccccccc
....mcm.
....mwmm
.....mm.
""")
draw('vine_l', 1, 1, """
..cc....
.cccc...
..ccc...
...cc...
.mcmc...
.mwmm...
..mmc...
...cc...
""")
draw('vine_r', 1, 1, """
....cc..
...cccc.
...ccc..
...cc...
...cmcm.
...mmwm.
...cmm..
...cc...
""")
draw('vine_tl', 1, 1, """
.mcm....
mwmm....
.mm.....
..cccccc
..cc....
..cc....
..cc....
..cc....
""")
draw('vine_tr', 1, 1, """
....mcm.
....mwmm
.....mm.
cccccc..
....cc..
....cc..
....cc..
....cc..
""")
draw('vine_bl', 1, 1, """
...cc...
..cc....
..cc....
..cc....
..cccccc
.mcm....
.mwmm...
..mm....
""")
draw('vine_br', 1, 1, """
...cc...
....cc..
....cc..
....cc..
cccccc..
....mcm.
....mwmm
.....mm.
""")

# --- the mount around a picture place or a window (on black) -------------
draw('mount_tl', 1, 1, """
........
........
........
........
.....mmm
....mmmm
....mm..
....mm..
""")
draw('mount_t', 1, 1, """
........
........
........
........
mmmmmmmm
mmmmmmmm
........
........
""")
draw('mount_tr', 1, 1, """
........
........
........
........
mmm.....
mmmm....
..mm....
..mm....
""")
draw('mount_l', 1, 1, """
....mm..
....mm..
....mm..
....mm..
....mm..
....mm..
....mm..
....mm..
""")
draw('mount_r', 1, 1, """
..mm....
..mm....
..mm....
..mm....
..mm....
..mm....
..mm....
..mm....
""")
draw('mount_bl', 1, 1, """
....mm..
....mm..
....mmmm
.....mmm
........
........
........
........
""")
draw('mount_b', 1, 1, """
........
........
mmmmmmmm
mmmmmmmm
........
........
........
........
""")
draw('mount_br', 1, 1, """
..mm....
..mm....
mmmm....
mmm.....
........
........
........
........
""")

# --- little drawings on the black board ----------------------------------
draw('star', 1, 1, """
...ww...
...ww...
wwwwwwww
.wwwwww.
..wwww..
.ww..ww.
.w....w.
........
""")
draw('twinkle', 1, 1, """
........
...c....
...c....
.ccwcc..
...c....
...c....
........
........
""")
draw('heart', 1, 1, """
........
.mm..mm.
mmmmmmmm
mwmmmmmm
.mmmmmm.
..mmmm..
...mm...
........
""")
draw('berry', 1, 1, """
...cc...
..cc....
.mmmm...
mwmmmm..
mmmmmm..
mmmmmm..
.mmmm...
........
""")
draw('flower', 1, 2, """
..ww.ww.
.wwwwwww
wwmmmmww
.wmmmmw.
wwmmmmww
.wwwwwww
..ww.ww.
....c...
....c...
..c.c...
..cccc..
...cc.cc
....cccc
....cc..
....c...
....c...
""")
draw('balloon', 1, 2, """
..cccc..
.cccccc.
ccwccccc
cwcccccc
cccccccc
cccccccc
.cccccc.
..cccc..
...cc...
....w...
...w....
...w....
....w...
.....w..
.....w..
....w...
""")
draw('balloon_m', 1, 2, """
..mmmm..
.mmmmmm.
mmwmmmmm
mwmmmmmm
mmmmmmmm
mmmmmmmm
.mmmmmm.
..mmmm..
...mm...
....w...
...w....
...w....
....w...
.....w..
.....w..
....w...
""")
draw('note', 1, 1, """
....www.
....w.ww
....w..w
....w...
..www...
.wwww...
.www....
........
""")
