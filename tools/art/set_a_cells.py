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
c#cc#cc#
c#c#c#c#
#c#c#c#c
#c#cc#cc
c#c#c#c#
c#c#c#cc
#c#c#c#c
#cc#c#c#
""")
draw('grass_top', 1, 1, """
cccccccc
cccccccc
c#ccc#cc
#c#c#c#c
#c#c#c#c
c#c#c#c#
c#c#c#cc
#c#c#c#c
""")
# Flowers in the grass, two kinds, each leaning left and right.
draw('flower_m_l', 1, 1, """
cmmmcccc
mmwmmccc
cmmmcccc
ccc#cccc
c#c#cccc
cc##c#c#
ccc#cc#c
ccc#cccc
""")
draw('flower_m_r', 1, 1, """
ccmmmccc
cmmwmmcc
ccmmmccc
ccc#cccc
c#c#cccc
cc##c#c#
ccc#cc#c
ccc#cccc
""")
draw('flower_w_l', 1, 1, """
ccccwwwc
cccwwmww
ccccwwwc
cccc#ccc
ccc#c#c#
c#c#c##c
cc#cc#cc
ccccc#cc
""")
draw('flower_w_r', 1, 1, """
cccccwww
ccccwwmw
cccccwww
ccccc#cc
ccc#c#c#
c#c#c##c
cc#cc#cc
ccccc#cc
""")

# --- the bramble bush with its berries, and a hedgehog -------------------
draw('bush', 3, 3, """
cccccccccccccccccccccccc
cccccccccccccccccccccccc
cccccccccc#####ccccccccc
cccccc####.cc..##ccccccc
cccc##..cc..ccc..##ccccc
ccc#.cc..#m#.cc...#ccccc
ccc#..c#mmwm#.cc..###ccc
cc#.cc.#mmmm#cc.cc...#cc
cc#..cc.#mm#cc..cc.cc#cc
c#.cc..cc.#c..#m#.cc..#c
c#..cc..cc...#mwm#..cc#c
#.c#m#.cc.cc.#mmm#.cc..#
#.#mwm#.cc..cc#m#cc.cc.#
#.#mmm#cc..cc..cc..cc..#
#..#m#.cc.cc..cc#m#.cc.#
#.cc..cc.cc..cc#mwm#.c.#
#..cc..cc..cc.#mmmm#cc.#
c#.cc..#m#.cc..#mm#.cc#c
c#..cc#mwm#..cc..cc..#cc
cc#..c#mmm#cc..cc...#ccc
ccc##..#m#..cc..cc##cccc
ccccc############ccccccc
cccccccccccccccccccccccc
cccccccccccccccccccccccc
""")

draw('hedgehog', 3, 2, """
cccccccccccccccccccccccc
ccccccc#cc#cc#cccccccccc
cccc#cc#m##m##m#c#cccccc
cccc#m#mmmmmmmmm#mcccccc
ccc#mmmm#mmmm#mmmm#ccccc
cc#m#mmmmmm#mmmmm#m#cccc
c#mmmmm#mmmmmm#mmm###ccc
c#m#mmmmmm#mmm##wwwww#cc
#mmmmm#mmmmmm#wwwwwwww#c
#m#mmmmmm#mmm#www##wwww#
#mmmm#mmmmmmm#ww##wwww##
#m#mmmmm#mmm#wwwwwwww###
c#mmmmmmmmmm#wmm#wwww##c
cc############wwww###ccc
ccc#ww#cccc#ww####cccccc
cccc##cccccc##cccccccccc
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
cccccc##
#ccccccc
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
##cccccc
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
