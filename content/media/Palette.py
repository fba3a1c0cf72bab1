"""The front end's colours, shared by the media scripts and written as 0..1 values into the
screens' templates: night-blue grounds, a steel blue for buttons, brass for the logo and titles,
ivory for words, a signal red for the reticle's dot and for failure, a field green for success.
"""

NIGHT = (12, 16, 24)        # screen backgrounds
PANEL = (26, 33, 46)        # boxes on a screen
STEEL = (48, 68, 96)        # buttons
BRASS = (214, 172, 84)      # the logo, titles, the selected stage's name
IVORY = (238, 232, 216)     # words
SIGNAL = (206, 62, 48)      # the reticle's dot, failure
FIELD = (74, 140, 84)       # success

