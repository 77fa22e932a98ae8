# SPDX-License-Identifier: GPL-3.0-or-later
"""The 32 objects of glyph set B, each 16 x 16 source pixels (2 x 2 cells,
32 x 16 screen pixels).

The lessons put objects side by side and one above the other, on white
(Count's and Add's object areas are white and object 31, the eraser, is
plain white), so every object stands on white with a white margin and bold
black outlines.  Objects 24 and 26, the menu's markers, stand on the black
board instead.  Legend: '-' white, '#' '.' black, 'c' cyan, 'm' magenta,
'w' white.

Count counts 8, 16, 10, 18, 13, 21 and flashes each with its partner (8 and
16, 10 and 18, 13 and 21 are one thing changed: caterpillar and butterfly,
egg and chick, bud and flower); its rounds end in 1, 17 or 29.  Match sets
figures of one group side by side: the first groups hold things that differ
at a glance, the later ones look alike at first sight (four animal faces,
three houses, small creatures).
"""

OBJECTS = {}

# 0: a beach ball
OBJECTS[0] = """
----------------
------####------
-----#mwwc#-----
----#mmwwcc#----
----#wmwwcc#----
---#mwmwwccc#---
---#mmmwwccc#---
---#mmmwwccc#---
---#mmmwwccc#---
---#mmmwwccc#---
---#mmmwwccc#---
----#mmwwcc#----
----#mmwwcc#----
-----#mwwc#-----
------####------
----------------
"""

# 1: a happy star (end of a Count round)
OBJECTS[1] = """
----------------
-------##-------
------#cc#------
------#cc#------
-----#cccc#-----
-#####cccccc####
-#cccccccccccc#-
--#cc#cccc#cc#--
---#c#cccc#c#---
----#cccccc#----
----#c#cc#c#----
---#ccc##ccc#---
---#ccc##ccc#---
--#cc##--##cc#--
--###------###--
----------------
"""

# 2: a fish
OBJECTS[2] = """
----------------
----------------
-------#--------
-----##c#------#
--########----##
-#mmmmmmmm#--#c#
-#ww#mcmmmm##cc#
#mw#mcmmmmm#ccc#
#mmmmcmmmmm#ccc#
-##mmmcmmmm##cc#
-#mmmmmmmm#--#c#
--###mm###----##
-----##--------#
----------------
----------------
----------------
"""

# 3: a ladybird
OBJECTS[3] = """
----------------
----#------#----
-----#----#-----
------####------
-----#wmmw#-----
----#mmmmmm#----
---#mm#mm#mm#---
---#m##mm##m#---
--#mmmm##mmmm#--
--#m##m##m##m#--
--#m##m##m##m#--
--#mmmm##mmmm#--
---#mmm##mmm#---
----##m##m##----
------####------
----------------
"""

# 4: a cat's face
OBJECTS[4] = """
----------------
--#----------#--
--##--------##--
--#m#------#m#--
--#mm######mm#--
--#wwwwwwwwww#--
-#wwwwwwwwwwww#-
-#ww##wwww##ww#-
-#ww##wwww##ww#-
-#wwwwwmmwwwww#-
#wwwwww##wwwwww#
-#wwww#ww#wwww#-
--#wwww##wwww#--
---##wwwwww##---
-----######-----
----------------
"""

# 5: a car
OBJECTS[5] = """
----------------
----------------
----------------
-----#######----
----#w#wwww#----
---#ww#wwwww#---
--###########---
-#ccccccccccc##-
#mcccccccccccww#
#cccccccccccccc#
#cc###cccc###cc#
-##www####www##-
---#w#----#w#---
----#------#----
----------------
----------------
"""

# 6: a teddy bear (spare)
OBJECTS[6] = """
----------------
---###----###---
--#mm#####mm#---
--#m#wwwwww#m#--
---#wwwwwwwww#--
---#ww#ww#www#--
---#wwwwwwwww#--
---#www##wwww#--
----#wwmmww#----
---##########---
--#wwwwwwwwww#--
--#w#wwwwww#w#--
--##wwwwwwww##--
---#ww####ww#---
---####--####---
----------------
"""

# 7: an apple
OBJECTS[7] = """
----------------
--------#-------
-------#--##----
-------#-#cc#---
---####-#cc#----
--#mmmm##mm##---
-#mwmmmmmmmmm#--
-#wmmmmmmmmmm#--
-#mmmmmmmmmmm#--
-#mmmmmmmmmmm#--
-#mmmmmmmmmmm#--
--#mmmmmmmmm#---
--#mmmmmmmmm#---
---##mm#mm##----
-----##-##------
----------------
"""

# 8: a caterpillar (turns into 16, the butterfly)
OBJECTS[8] = """
----------------
----------#--#--
-----------##---
----------####--
---------#cccc#-
----##---#cw#c#-
-###cc####cw#c#-
-#c#cc#c#cccccc#
#cc#cc#c#ccccmc#
#cc#c#ccc#c##c#-
#cc#cc#cc#cccc#-
-#c####c#-####--
-##----##-------
----------------
----------------
----------------
"""

# 9: a smiling moon
OBJECTS[9] = """
----------------
-------####-----
-----##wwww#----
----#wwww##-----
---#wwww#-------
---#www#--------
--#www#---------
--#w#w#---------
--#www#---------
--#ww#w#--------
---#ww##--------
---#wwww#-------
----#wwww##-----
-----##wwww#----
-------####-----
----------------
"""

# 10: an egg, painted (hatches into 18, the chick)
OBJECTS[10] = """
----------------
-------##-------
------#cc#------
-----#cccc#-----
----#cccccc#----
----#cwcccc#----
---#mmmmmmmm#---
---#m#mm#mm#m#--
---#mmmmmmmm#---
---#cccccccc#---
---#cccwcccc#---
---#cccccccc#---
----#cccccc#----
-----#cccc#-----
------####------
----------------
"""

# 11: a bee
OBJECTS[11] = """
----------------
-----###-###----
----#ccc#ccc#---
----#cwc#cwc#---
----#ccc#ccc#---
-#--#ccc#ccc#---
--###c#####c#---
-##w##w##w###---
-##ww#w##w##w#--
-#www#w##w##w##-
-#w#w#w##w##w#--
-####ww##w###---
-----#######----
----------------
----------------
----------------
"""

# 12: a dog's face
OBJECTS[12] = """
----------------
---####--####---
--#mm#####mm#---
--#mm#wwww#mm#--
--#mm#wwwww#m#--
--#m#ww##ww#m#--
---##ww##ww##---
----#wwwwwww#---
----#www##www#--
----#www##www#--
---#wwwwwwwwww#-
---#www#ww#www#-
----#www##www#--
-----#wwmmww#---
------######----
----------------
"""

# 13: a flower bud on its stem (opens into 21)
OBJECTS[13] = """
----------------
------####------
-----#mmmm#-----
----#mmmmmm#----
----#mwmmmm#----
----#mmmmmm#----
----#cmmmmc#----
-----#cccc#-----
------#cc#------
---##--#c#--##--
---#c#-#c#-#c#--
----#c##c##c#---
-----##cc##-----
-------#c#------
------####------
----------------
"""

# 14: a house with a magenta roof
OBJECTS[14] = """
----------------
-------##-------
------#mm#------
-----#mmmm#-----
----#mmmmmm#----
---#mmmmmmmm#---
--############--
---#wwwwwwww#---
---#w##wwwww#---
---#w#c#w##w#---
---#w##ww#m##---
---#wwwww#m##---
---#wwwww#m##---
---##########---
----------------
----------------
"""

# 15: two cherries
OBJECTS[15] = """
----------------
---------##-----
--------#cc#----
-------#cc#-----
-------##-------
------#--#------
-----#----#-----
----#------#----
--####----####--
-#mmmm#--#mmmm#-
#mwmmmm##mwmmmm#
#mmmmmm##mmmmmm#
#mmmmmm##mmmmmm#
-#mmmm#--#mmmm#-
--####----####--
----------------
"""

# 16: a butterfly (grew from 8, the caterpillar)
OBJECTS[16] = """
----------------
-----#----#-----
------#--#------
-###---##---###-
#mmm###cc###mmm#
#mwwmm#cc#mmwwm#
#mwwmm#cc#mmwwm#
-#mmmm#cc#mmmm#-
--#mmm#cc#mmm#--
-#mmmm#cc#mmmm#-
#mmwm##cc##mwmm#
#mmmm#-##-#mmmm#
-####------####-
----------------
----------------
----------------
"""

# 17: a smiling sun (end of a Count round)
OBJECTS[17] = """
-------mm-------
--m----mm----m--
---m--####--m---
-----#wwww#-----
----#wwwwww#----
---#wwwwwwww#---
mm-#w#wwww#w#-mm
mm-#w#wwww#w#-mm
---#wwwwwwww#---
---#m#wwww#m#---
----#w####w#----
-----#wwww#-----
---m--####--m---
--m----mm----m--
-------mm-------
----------------
"""

# 18: a chick in its shell (hatched from 10, the egg)
OBJECTS[18] = """
----------------
-------##-------
-----##ww##-----
----#wwwwww#----
----#w##ww#m#---
----#w##wwmmm#--
----#wwwww#m#---
---#wwwwwwww#---
--#c#cwcc#cc#c#-
--#cccccccccc#--
---#cccccccc#---
---#cccccccc#---
----#cccccc#----
-----######-----
----------------
----------------
"""

# 19: an umbrella (spare)
OBJECTS[19] = """
----------------
-------##-------
-----##mm##-----
----#mmwmmm#----
---#mmwmmmmm#---
--#mmwmmmmmmm#--
-#mmmmmmmmmmmm#-
-##############-
-------##-------
-------##-------
-------##-------
-------##-------
---##--##-------
---###-##-------
-----####-------
----------------
"""

# 20: a bear's face
OBJECTS[20] = """
----------------
--####----####--
-#mmmm####mmmm#-
-#mm#wwwwwww#m#-
--##wwwwwwwww#--
--#wwwwwwwwwww#-
-#www##www##www#
-#www##www##www#
-#wwwwwwwwwwwww#
-#wwww#mmm#wwww#
-#wwww#####wwww#
-#wwwwww#wwwwww#
--#wwww###wwww#-
---##wwwwwwww#--
-----#######----
----------------
"""

# 21: an open flower (grew from 13, the bud)
OBJECTS[21] = """
----------------
-----##--##-----
----#ww##ww#----
--##wwwwwwww##--
-#wwww####wwww#-
-#www#mmmm#www#-
--##w#mwmm#w##--
-#www#mmmm#www#-
-#wwww####wwww#-
--##wwwwwwww##--
----#ww##ww#----
---##-#cc#-##---
---#c##cc##c#---
----#ccccc##----
------#cc#------
------####------
"""

# 22: a house with a cyan roof and two windows
OBJECTS[22] = """
----------------
-------##-------
------#cc#------
-----#cccc#-----
----#cccccc#----
---#cccccccc#---
--############--
---#wwwwwwww#---
---#w##ww##w#---
---#w#c##c#w#---
---#w##ww##w#---
---#www##www#---
---#www#m#ww#---
---##########---
----------------
----------------
"""

# 23: a strawberry
OBJECTS[23] = """
----------------
------#cc#------
----##cccc##----
---#ccm##mcc#---
---#mmmmmmmm#---
--#mmwmmmwmmm#--
--#wmmmwmmmwm#--
--#mmwmmmwmmm#--
---#mmmwmmmm#---
---#mwmmmwmm#---
----#mmmwmm#----
----#mwmmmm#----
-----#mmmm#-----
------####------
----------------
----------------
"""

# 24: the menu's marker of an item that is not chosen: a small berry, dim
OBJECTS[24] = """
................
................
................
................
................
.........c......
.......cc.......
......mmmm......
.....mmmmmm.....
.....mmmmmm.....
......mmmm......
................
................
................
................
................
"""

# 25: a duck
OBJECTS[25] = """
----------------
----------------
----------##----
---------#ww#---
--------#wwww#--
--------#ww#w#mm
--------#wwww#mm
--------#wwww#--
-#-#######ww#---
-##wwwwwwww##---
--#wwww####w#---
--#wwwwwwwww#---
--#wwwwwwwww#---
---#########----
-cccccccccccccc-
----------------
"""

# 26: the menu's marker of the chosen item: a bright hand pointing at it
OBJECTS[26] = """
................
................
.....wwww.......
....wwwwwwwwwww.
..ccwwwwwwwwwwww
.cccwwwwwwwwwww.
.cccwwwww#......
.cccwwwwwwwww...
.cccwwwww#......
.cccwwwwwwwww...
.cccwwwww#......
.cccwwwwwwww....
..ccwwwwww......
.....wwww.......
................
................
"""

# 27: a snail
OBJECTS[27] = """
----------------
----------------
----#-#---------
----#-#---------
----####--####--
---#cccc##mmmm#-
---#c#cc#mm##mm#
---#cccc#m#mm#m#
----#ccc#m#m##m#
----#ccc#m##mmm#
----#cccc#mmmm#-
---#ccccccc####-
--#cccccccccccc#
---############-
----------------
----------------
"""

# 28: a rabbit's face
OBJECTS[28] = """
--###----###----
-#wmw#--#wmw#---
-#wmw#--#wmw#---
-#wmw#--#wmw#---
-#wmw#--#wmw#---
--#mw#--#wm#----
--#ww####ww#----
-#wwwwwwwwwww#--
-#wwwwwwwwwww#--
-#ww##www##ww#--
-#wwwwwwwwwww#--
-#mwwww#wwwwm#--
-#wwww#w#wwww#--
--#wwwwwwwww#---
---#########----
----------------
"""

# 29: a heart (end of a Count round)
OBJECTS[29] = """
----------------
---####--####---
--#mmmm##mmmm#--
-#mwwmmmmmmmmm#-
-#mwmmmmmmmmmm#-
-#mmmmmmmmmmmm#-
-#mmmmmmmmmmmm#-
--#mmmmmmmmmm#--
---#mmmmmmmm#---
----#mmmmmm#----
-----#mmmm#-----
------#mm#------
-------##-------
----------------
----------------
----------------
"""

# 30: a house with a chimney and smoke
OBJECTS[30] = """
-----------ww---
----------w--w--
-----------ww---
-------##-##----
------#mm##m#---
-----#mmmm#m#---
----#mmmmmm##---
---#mmmmmmmm#---
--############--
---#wwwwwwww#---
---#w##wwwww#---
---#w#c#w##w#---
---#w##ww#m##---
---#wwwww#m##---
---##########---
----------------
"""

# 31: the eraser, plain white like the object areas behind it
OBJECTS[31] = '\n'.join(['-' * 16] * 16)
